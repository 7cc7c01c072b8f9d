// Installs the build into a temporary prefix and starts the installed program from there, as a user
// who installed it would: its data must land in the per-user folder, seeded with the comment list.
#include "../support/FirstStart.h"
#include "../support/TestHelpers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The desktop file, the metainfo file and the icons are all named after this ID, so one change
// here moves every path the tests expect.
const QString kAppId = QStringLiteral("example.tolvamere.Tolvamere");

using tolvam::testing::Channels;
using tolvam::testing::Finished;
using tolvam::testing::ReadFile;

// Standard output and error as one text, as the tools print them.
Finished RunProgram(const QString& program, const QStringList& arguments) {
    return tolvam::testing::RunProgram(program, arguments, 120000, Channels::Merged);
}

// Installs once for the whole suite and keeps the result in static members, because an install per
// test would be slow. The tests share one prefix and should only read from it.
class InstalledProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix_ = new QTemporaryDir;
        const Finished install = RunProgram(QStringLiteral(TOLVAM_CMAKE_COMMAND),
                                            {QStringLiteral("--install"), QStringLiteral(TOLVAM_BUILD_DIR),
                                             QStringLiteral("--prefix"), prefix_->path()});
        // The outcome is only noted here and asserted in SetUp, so that each test fails with the
        // installer's log instead of with a string of missing files.
        installed_ = install.exitCode == 0;
        installLog_ = new QString(install.output);
    }
    // Deleting the QTemporaryDir removes the installed tree from the disk, so this has to wait
    // until the last test has run.
    static void TearDownTestSuite() {
        delete prefix_;
        delete installLog_;
    }
    void SetUp() override { ASSERT_TRUE(installed_) << installLog_->toStdString(); }

    static QString Installed(const QString& relative) { return QDir(prefix_->path()).filePath(relative); }

    static QTemporaryDir* prefix_;
    static QString* installLog_;
    static bool installed_;
};

QTemporaryDir* InstalledProgram::prefix_ = nullptr;
QString* InstalledProgram::installLog_ = nullptr;
bool InstalledProgram::installed_ = false;

TEST_F(InstalledProgram, LaysOutProgramLibraryDesktopFilesAndCommentList) {
    QStringList expected = {QStringLiteral("bin/tolvam"),
                            QStringLiteral("lib/tolvamere/libquivctl.so"),
                            QStringLiteral("share/applications/%1.desktop").arg(kAppId),
                            QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId),
                            QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(kAppId),
                            QStringLiteral("share/tolvamere/fb.txt")};
    // Both %1 places take the size and %2 the ID, so 16 gives
    // share/icons/hicolor/16x16/apps/example.tolvamere.Tolvamere.png.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        expected << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId);
    for (const QString& file : expected)
        EXPECT_TRUE(QFileInfo(Installed(file)).isFile()) << file.toStdString();
    EXPECT_TRUE(QFileInfo(Installed(QStringLiteral("bin/tolvam"))).isExecutable());

    const QByteArray shipped =
        ReadFile(QDir(QStringLiteral(TOLVAM_SOURCE_TREE)).filePath(QStringLiteral("app/submission/fb.txt")));
    // If the source list were empty, the byte comparison below would prove nothing.
    EXPECT_FALSE(shipped.isEmpty());
    EXPECT_EQ(ReadFile(Installed(QStringLiteral("share/tolvamere/fb.txt"))), shipped);
}

TEST_F(InstalledProgram, DescriptionsPassTheirValidators) {
    // With --no-net the validator does not try to reach the links in the metainfo, so the result
    // does not depend on a connection.
    const Finished appstream =
        RunProgram(QStringLiteral("appstreamcli"),
                   {QStringLiteral("validate"), QStringLiteral("--no-net"),
                    Installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId))});
    EXPECT_EQ(appstream.exitCode, 0) << appstream.output.toStdString();
    const Finished desktop =
        RunProgram(QStringLiteral("desktop-file-validate"),
                   {Installed(QStringLiteral("share/applications/%1.desktop").arg(kAppId))});
    EXPECT_EQ(desktop.exitCode, 0) << desktop.output.toStdString();
    // The output is searched as well as the exit code. Only the word "error" counts, so hints and
    // warnings from the validator do not fail the test.
    EXPECT_FALSE(desktop.output.contains(QLatin1String("error"))) << desktop.output.toStdString();
}

TEST_F(InstalledProgram, StartsFromThePrefixAndSeedsTheUsersDataFolder) {
    // Seeding comes after the control library was loaded from ../lib/tolvamere.
    QTemporaryDir home;
    // The temporary home stands in for the user's own, so the seeded file does not land in the
    // account that runs the tests.
    const FirstStart start = StartForTheFirstTime(Installed(QStringLiteral("bin/tolvam")), home);
    EXPECT_TRUE(start.running) << "ended early: " << start.output.toStdString();

    EXPECT_EQ(ReadFile(start.seeded), ReadFile(Installed(QStringLiteral("share/tolvamere/fb.txt"))));
    // Hidden files are listed too, so a stray dot file would be noticed. entryList sorts by name,
    // which is why tolvam is expected before tolvam-cli.
    const QStringList besideProgram =
        QDir(Installed(QStringLiteral("bin"))).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(besideProgram, (QStringList{QStringLiteral("tolvam"), QStringLiteral("tolvam-cli")}))
        << "wrote beside the installed program";
}

} // namespace
