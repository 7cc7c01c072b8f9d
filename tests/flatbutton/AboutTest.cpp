/*
 * Checks how values are read from a registry-style store file, how a system information program is
 * found and started from them, and how the About box triggers that search. Fixture tests write a
 * temporary store through registry::SetValue, then read it back with GetKeyValue or let
 * StartSysInfo consult it. A scripted environment records starts and messages in lists, so a test
 * prepares the store, the search path and the start result first and inspects the lists
 * afterwards. The closing tests drive a real frmAbout, once on its own with that environment
 * installed globally and once as the modal window behind HoverControl::About.
 */
#include "HoverControl.h"
#include "KeyStore.h"
#include "Printers.h"
#include "SysInfo.h"
#include "frmAbout.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace quivctl;

namespace {

const QString kRoot = QStringLiteral("HKEY_LOCAL_MACHINE");
// PATH under this key names the program itself, while MSINFO under the next key names only the
// folder that should hold it.
const QString kMsInfo = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kLocation = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

class KeyStoreFile : public ::testing::Test {
protected:
    // Naming the file does not create it, so a test that never calls Set runs against a store that
    // does not exist.
    QString Store() const { return dir.filePath(QStringLiteral("registry.ini")); }
    void Set(const QString& key, const QString& name, const registry::Value& value) {
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(registry::SetValue(Store(), kRoot, key, name, value));
    }
    // Kept in the base class so that it exists before the members of derived fixtures are built.
    // The folder and its files are deleted when the fixture is destroyed.
    QTemporaryDir dir;
};

using GetKeyValueTest = KeyStoreFile;

TEST_F(GetKeyValueTest, StringsAndNumbersBecomeText) {
    // Numbers are read as bytes, lowest first. 0x00001F00 is 00 1F 00 00; one trailing zero goes,
    // as with strings, and the remaining bytes are written from last to first in unpadded hex: 0,
    // 1F, 0, hence 01F0. Zero leaves three zero bytes and so three digits. Different numbers can
    // therefore give the same text.
    const struct {
        registry::Value value;
        QString text;
    } cases[] = {
        {registry::StringValue(QStringLiteral("C:\\Tools\\msinfo32.exe")),
         QStringLiteral("C:\\Tools\\msinfo32.exe")},
        {{registry::kTypeString, QByteArray("abc")}, QStringLiteral("abc")}, // no terminating zero: all bytes
        {{registry::kTypeString, QByteArray("ab\0\0", 4)},
         QStringLiteral("ab") + QChar(0)}, // only the last zero goes
        {{registry::kTypeString, QByteArray("\xe9t\xe9", 3)},
         QStringLiteral("\u00e9t\u00e9")}, // single-byte text
        {registry::DwordValue(0x12345678), QStringLiteral("&h12345678")},
        {registry::DwordValue(0x0A0B0C0D), QStringLiteral("&hABCD")}, // bytes without leading zeros
        {registry::DwordValue(0x00001F00), QStringLiteral("&h01F0")}, // the zero last byte is dropped first
        {registry::DwordValue(0), QStringLiteral("&h000")},
    };
    for (const auto& c : cases) {
        Set(kMsInfo, QStringLiteral("PATH"), c.value);
        // A start value that no case expects shows that the call really replaced the text.
        QString text = QStringLiteral("before");
        EXPECT_TRUE(GetKeyValue(Store(), kRoot, kMsInfo, QStringLiteral("PATH"), text));
        EXPECT_EQ(text, c.text) << registry::EncodeValue(c.value).toStdString();
    }
}

// There are three outcomes: a readable type replaces the text, a value of another type succeeds
// but leaves it alone, and a failed lookup returns false and clears it.
TEST_F(GetKeyValueTest, OtherTypesLeaveTheTextAndFailuresEmptyIt) {
    Set(kMsInfo, QStringLiteral("Blob"), {registry::kTypeBinary, QByteArray("\1\2", 2)});
    // The terminating zero that StringValue adds brings 1024 characters to 1025 bytes, one too
    // many.
    Set(kMsInfo, QStringLiteral("Huge"), registry::StringValue(QString(1024, QLatin1Char('x'))));
    QString text = QStringLiteral("kept");
    EXPECT_TRUE(GetKeyValue(Store(), kRoot, kMsInfo, QStringLiteral("Blob"), text));
    EXPECT_EQ(text, QStringLiteral("kept"));
    // Names are compared without regard to case.
    EXPECT_TRUE(GetKeyValue(Store(), kRoot, kMsInfo.toLower(), QStringLiteral("blob"), text));

    const struct {
        QString key, name;
    } failures[] = {
        {QStringLiteral("SOFTWARE\\Nowhere"), QStringLiteral("PATH")},
        {kMsInfo, QStringLiteral("Missing")},
        {kMsInfo, QStringLiteral("Huge")}, // 1025 bytes do not fit the 1024-byte buffer
    };
    for (const auto& f : failures) {
        // Filled again on each pass, because the previous failure emptied it and an untouched text
        // would otherwise pass.
        text = QStringLiteral("kept");
        EXPECT_FALSE(GetKeyValue(Store(), kRoot, f.key, f.name, text)) << f.name.toStdString();
        EXPECT_TRUE(text.isEmpty());
    }
}

TEST(KeyStoreValues, EncodeAndDecodeAgree) {
    // The values cover text containing a comma, a number with its top bit set, a string without a
    // terminating zero, and a further type whose data begins with a zero byte. Type and bytes must
    // both survive.
    for (const registry::Value& value :
         {registry::StringValue(QStringLiteral("a,b")), registry::DwordValue(0xDEADBEEF),
          registry::Value{registry::kTypeString, QByteArray("no zero")},
          registry::Value{7, QByteArray("\0\1", 2)}}) {
        const std::optional<registry::Value> decoded = registry::DecodeValue(registry::EncodeValue(value));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->type, value.type);
        EXPECT_EQ(decoded->data, value.data);
    }
    // Each input fails for its own reason: nine digits where a 32-bit number has at most eight,
    // digits that are not hexadecimal, and no type prefix.
    EXPECT_FALSE(registry::DecodeValue(QStringLiteral("dword:123456789")));
    EXPECT_FALSE(registry::DecodeValue(QStringLiteral("hex(1):zz")));
    EXPECT_FALSE(registry::DecodeValue(QStringLiteral("plain text")));
}

// Records what StartSysInfo would start and show.
class ScriptedSysInfo : public SysInfoEnvironment {
public:
    explicit ScriptedSysInfo(QString store) : store_(std::move(store)) {}
    QString KeyStoreFile() const override { return store_; }
    QStringList ProgramSearchPath() const override { return path; }
    // The request is recorded even when startSucceeds is false, so an attempt can be told from no
    // attempt.
    bool StartProgram(const QString& program) override {
        started << program;
        return startSucceeds;
    }
    // Title and text are joined as "title: text", so one string comparison checks both. The parent
    // widget is ignored.
    void ShowMessage(QWidget*, const QString& text, const QString& title) override {
        messages << title + QStringLiteral(": ") + text;
    }
    QStringList path;
    bool startSucceeds = true;
    QStringList started;
    QStringList messages;

private:
    QString store_;
};

class StartSysInfoTest : public KeyStoreFile {
protected:
    // Creates an empty executable file below the temporary folder and returns its full path, which
    // tests compare with the recorded start. Empty is enough because nothing is really run.
    QString MakeFile(const QString& folder, const QString& name) {
        // mkpath also succeeds for an existing folder, so several files can go into the same one.
        QDir(dir.path()).mkpath(folder);
        const QString path = QDir(dir.filePath(folder)).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    }
    // Built after the base class, so Store() can already use dir.
    ScriptedSysInfo env{Store()};
};

TEST_F(StartSysInfoTest, WithNothingRecordedAndNothingOnPathItSaysSo) {
    StartSysInfo(nullptr, env);
    EXPECT_TRUE(env.started.isEmpty());
    EXPECT_EQ(env.messages, QStringList{QStringLiteral("Quiverly: ") + kUnavailable});
}

// PATH wins over MSINFO. The test creates no such program, so the recorded text goes to
// StartProgram as it stands.
TEST_F(StartSysInfoTest, TheRecordedProgramIsStarted) {
    Set(kMsInfo, QStringLiteral("PATH"), registry::StringValue(QStringLiteral("/opt/info/sysinfo")));
    Set(kLocation, QStringLiteral("MSINFO"), registry::StringValue(dir.path()));
    StartSysInfo(nullptr, env);
    EXPECT_EQ(env.started, QStringList{QStringLiteral("/opt/info/sysinfo")});
    EXPECT_TRUE(env.messages.isEmpty());
}

TEST_F(StartSysInfoTest, TheRecordedFolderCountsOnlyWhenItHoldsTheProgram) {
    // The folder does not exist yet, so the first call ends in a message; the second call succeeds
    // with the same record once the file is there.
    Set(kLocation, QStringLiteral("MSINFO"), registry::StringValue(dir.filePath(QStringLiteral("info"))));
    StartSysInfo(nullptr, env);
    EXPECT_TRUE(env.started.isEmpty());
    EXPECT_EQ(env.messages.size(), 1);

    const QString program = MakeFile(QStringLiteral("info"), QStringLiteral("MSINFO32.EXE"));
    StartSysInfo(nullptr, env);
    EXPECT_EQ(env.started, QStringList{program});
}

TEST_F(StartSysInfoTest, WithoutARecordThePathIsSearched) {
    MakeFile(QStringLiteral("bin"), QStringLiteral("unrelated"));
    const QString program = MakeFile(QStringLiteral("bin"), QStringLiteral("hardinfo"));
    // The first entry is never created and must be passed over; in the second, the unrelated
    // executable must not be picked.
    env.path = QStringList{dir.filePath(QStringLiteral("empty")), dir.filePath(QStringLiteral("bin"))};
    StartSysInfo(nullptr, env);
    EXPECT_EQ(env.started, QStringList{program});
}

// A failed start gives the same message as finding no program at all.
TEST_F(StartSysInfoTest, AProgramThatDoesNotStartIsReported) {
    Set(kMsInfo, QStringLiteral("PATH"), registry::StringValue(QStringLiteral("/nowhere/sysinfo")));
    env.startSucceeds = false;
    StartSysInfo(nullptr, env);
    EXPECT_EQ(env.messages, QStringList{QStringLiteral("Quiverly: ") + kUnavailable});
}

TEST_F(StartSysInfoTest, TheAboutBoxShowsTheLibraryAndItsSystemInfoButtonUsesTheLookups) {
    frmAbout about(nullptr);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Quiverly"));
    EXPECT_EQ(about.lblTitle->text(), QStringLiteral("Quiverly"));
    EXPECT_EQ(about.lblVersion->text(), QStringLiteral("Version 1.0.31"));
    EXPECT_FALSE(about.lblDescription->text().isEmpty());
    EXPECT_FALSE(about.lblDisclaimer->text().isEmpty());
    EXPECT_EQ(about.cmdOK->text(), QStringLiteral("OK"));
    EXPECT_EQ(about.cmdSysInfo->text(), QStringLiteral("&System Info..."));
    // Equal minimum and maximum sizes mean that the user cannot resize the box.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());

    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    // The etched separator: grey, then white one pixel lower.
    const QImage line = about.Line1->grab().toImage();
    EXPECT_EQ(line.pixel(5, 0), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(line.pixel(5, 1), qRgb(0xFF, 0xFF, 0xFF));

    // A button click cannot carry an argument, so the environment is installed globally. It is
    // taken out again right after the click because env dies with the test.
    SetSysInfoEnvironment(&env);
    QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
    SetSysInfoEnvironment(nullptr);
    EXPECT_EQ(env.messages, QStringList{QStringLiteral("Quiverly: ") + kUnavailable});
    EXPECT_TRUE(about.isVisible()); // the About box stays open
    QTest::mouseClick(about.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}

TEST(About, OpensModallyOwnedByTheButtonAndReturnsWhenClosed) {
    QWidget window;
    HoverControl control(&window);
    window.show();
    QString title;
    QWidget* owner = nullptr;
    // Queued before About() blocks, this runs inside the modal event loop and closes the box,
    // which lets About() return. The title and owner are copied out while the box is still open.
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        title = about->windowTitle();
        owner = about->parentWidget();
        about->cmdOK->click();
    });
    control.About();
    EXPECT_EQ(title, QStringLiteral("About Quiverly"));
    EXPECT_EQ(owner, &control);
}

} // namespace
