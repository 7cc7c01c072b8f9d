// The Debian package as a user gets it: built by CPack from the install rules, unpacked with
// `dpkg-deb -x`, the program started from the unpacked tree, and lintian's verdict.
#include "../support/FirstStart.h"
#include "../support/TestHelpers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// The desktop entry, the metainfo file and the icons are all looked up under this stem, so
// changing it here changes all of those expected paths together.
const QString kAppId = QStringLiteral("example.tolvamere.Tolvamere");

using tolvam::testing::Finished;
using tolvam::testing::ReadFile;

// Building and checking a package takes a while.
Finished RunProgram(const QString& program, const QStringList& arguments, int timeoutMs = 300000) {
    // The qualified name is needed, since a plain RunProgram would find this very function and
    // recurse without end. A caller that gives no timeout gets 300000 ms, five minutes.
    return tolvam::testing::RunProgram(program, arguments, timeoutMs);
}

// The cases share one built and unpacked package through the static members. SetUpTestSuite fills
// them, the cases only read them, and TearDownTestSuite frees them, so a case can run alone or in
// any order.
class DebianPackage : public ::testing::Test {
protected:
    // One package for all cases: building it is the slow part.
    static void SetUpTestSuite() {
        // The directory and the log are allocated before anything can fail, because SetUp
        // dereferences log_ exactly when a step went wrong.
        work_ = new QTemporaryDir;
        log_ = new QString;
        // dpkg ends its answer with a newline, which would otherwise end up inside the file name.
        // With version 1.2.3 on amd64 the name becomes tolvamere_1.2.3_amd64.deb.
        const QString architecture =
            RunProgram(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).output.trimmed();
        const QString name =
            QStringLiteral("tolvamere_%1_%2.deb").arg(QStringLiteral(TOLVAM_VERSION), architecture);
        // The -B option makes CPack write the package into the temporary directory, the place
        // where deb_ expects it.
        const Finished built =
            RunProgram(QStringLiteral(TOLVAM_CPACK_COMMAND),
                       {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                        QStringLiteral(TOLVAM_CPACK_CONFIG), QStringLiteral("-B"), work_->path()});
        *log_ = built.output + built.errors;
        deb_ = new QString(QDir(work_->path()).filePath(name));
        // The exit code alone is not enough: a package built under another version or architecture
        // would leave this name missing. Returning here keeps ready_ false, so each case stops in
        // SetUp and prints the log.
        if (built.exitCode != 0 || !QFileInfo(*deb_).isFile()) {
            *log_ += QStringLiteral("\nno %1").arg(name);
            return;
        }
        // Extracting with -x only unpacks the files: nothing is installed on the machine and no
        // maintainer script runs.
        const Finished unpacked =
            RunProgram(QStringLiteral("dpkg-deb"),
                       {QStringLiteral("-x"), *deb_, work_->filePath(QStringLiteral("root"))});
        *log_ += unpacked.output + unpacked.errors;
        ready_ = unpacked.exitCode == 0;
    }
    static void TearDownTestSuite() {
        // Destroying the QTemporaryDir also deletes the directory on disk, with the package and
        // the unpacked tree in it.
        delete work_;
        delete log_;
        delete deb_;
    }
    // A fatal failure in SetUp makes gtest skip the test body, so the cases can use deb_ and the
    // unpacked tree without checking them again.
    void SetUp() override { ASSERT_TRUE(ready_) << log_->toStdString(); }

    // The path must not begin with a slash: QDir::filePath returns an absolute path unchanged, and
    // the check would then look at the machine's own /usr.
    static QString Unpacked(const QString& relative) {
        return QDir(work_->filePath(QStringLiteral("root"))).filePath(relative);
    }
    // Asked for one field, dpkg-deb prints its bare value and a newline. The exit code is not
    // looked at here, so a failed call shows up as a mismatch in the caller.
    static QString Field(const QString& name) {
        return RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), *deb_, name}).output.trimmed();
    }

    static QTemporaryDir* work_;
    static QString* log_;
    static QString* deb_;
    static bool ready_;
};

QTemporaryDir* DebianPackage::work_ = nullptr;
QString* DebianPackage::log_ = nullptr;
QString* DebianPackage::deb_ = nullptr;
bool DebianPackage::ready_ = false;

TEST_F(DebianPackage, NamesItselfAndDependsOnWhatTheProgramsLoad) {
    EXPECT_EQ(Field(QStringLiteral("Package")), QStringLiteral("tolvamere"));
    EXPECT_EQ(Field(QStringLiteral("Version")), QStringLiteral(TOLVAM_VERSION));
    // The pattern below wants a whole package name at the start or after a comma: "libc6 (>=
    // 2.34)" matches libc6, while "libc6-dev" does not.
    const QString depends = Field(QStringLiteral("Depends"));
    // From dpkg-shlibdeps, the SQLite driver, which Qt loads as a plug-in, and libsecret, which
    // QtKeychain loads to reach the keyring.
    for (const char* package : {"libc6", "libqt6core6", "libqt6widgets6", "libqt6network6", "libqt6keychain1",
                                "libqt6sql6-sqlite", "libsecret-1-0"})
        EXPECT_TRUE(depends.contains(
            QRegularExpression(QStringLiteral("(^|, )%1( |,|$)").arg(QLatin1String(package)))))
            << package << " in " << depends.toStdString();
}

TEST_F(DebianPackage, CarriesTheProgramLibraryDesktopFilesAndDocumentation) {
    QStringList expected = {QStringLiteral("usr/bin/tolvam"),
                            QStringLiteral("usr/bin/tolvam-cli"),
                            QStringLiteral("usr/share/man/man1/tolvam-cli.1.gz"),
                            QStringLiteral("usr/share/doc/tolvamere/systemd/tolvam-cli-leave.service"),
                            QStringLiteral("usr/share/doc/tolvamere/systemd/tolvam-cli-leave.timer"),
                            QStringLiteral("usr/lib/tolvamere/libquivctl.so"),
                            QStringLiteral("usr/share/applications/%1.desktop").arg(kAppId),
                            QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(kAppId),
                            QStringLiteral("usr/share/icons/hicolor/scalable/apps/%1.svg").arg(kAppId),
                            QStringLiteral("usr/share/man/man1/tolvam.1.gz"),
                            QStringLiteral("usr/share/tolvamere/fb.txt"),
                            QStringLiteral("usr/share/doc/tolvamere/README.md"),
                            QStringLiteral("usr/share/doc/tolvamere/changelog.gz"),
                            QStringLiteral("usr/share/doc/tolvamere/copyright")};
    // The first arg fills both %1 markers and leaves %2 for the second, so size 16 gives the
    // directory 16x16.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        expected << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId);
    // EXPECT rather than ASSERT lets one run list every missing file. Files in the package beyond
    // this list go unnoticed.
    for (const QString& file : expected)
        EXPECT_TRUE(QFileInfo(Unpacked(file)).isFile()) << file.toStdString();
    EXPECT_TRUE(
        ReadFile(Unpacked(QStringLiteral("usr/share/doc/tolvamere/copyright")))
            .startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
}

TEST_F(DebianPackage, TheUnpackedProgramStartsAndFindsItsLibraryAndFiles) {
    // The comment list is seeded only after the control library was loaded (from ../lib/tolvamere), so
    // its arrival shows both; the program must then still be running.
    QTemporaryDir home;
    const FirstStart start = StartForTheFirstTime(Unpacked(QStringLiteral("usr/bin/tolvam")), home);
    EXPECT_TRUE(start.running) << "ended early: " << start.output.toStdString();
    // The running check above does not stop the case, so the seeded list is compared with the
    // packaged one even when the program ended early.
    EXPECT_EQ(ReadFile(start.seeded), ReadFile(Unpacked(QStringLiteral("usr/share/tolvamere/fb.txt"))));
}

TEST_F(DebianPackage, TheUnpackedCommandLineStartsWithoutADisplay) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes as well as DISPLAY: a setting such as "offscreen" would let a program
    // that needs a graphical platform start here too.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(env);
    program.start(Unpacked(QStringLiteral("usr/bin/tolvam-cli")), {QStringLiteral("--help")});
    // This is also false when the program could not be started, and errorString then says why. It
    // has to be fatal, as the exit code means nothing before the process has finished.
    ASSERT_TRUE(program.waitForFinished(10000)) << program.errorString().toStdString();
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(program.readAllStandardOutput().contains("leave"));
}

TEST_F(DebianPackage, LintianFindsNoError) {
    const Finished lintian = RunProgram(QStringLiteral("lintian"), {QStringLiteral("--info"), *deb_});
    const QString report = lintian.output + lintian.errors;
    EXPECT_EQ(lintian.exitCode, 0) << report.toStdString();
    // MultilineOption lets ^ match at the start of each line; without it only a report whose very
    // first line is an error would be caught.
    EXPECT_FALSE(
        report.contains(QRegularExpression(QStringLiteral("^E: "), QRegularExpression::MultilineOption)))
        << report.toStdString();
    // The warnings that remain, each explained in CONTRIBUTING.md, show in the test's output.
    std::cout << report.toStdString();
}

} // namespace
