#include "core/Settings.h"
#include "ScriptedDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tolvam;
using tolvam::testing::ScriptedDesktop;

namespace {

// The settings read from a "tolvam.ini" of these lines, in a folder of its own.
Settings LoadedFrom(const QByteArray& lines) {
    QTemporaryDir dir;
    QFile ini(dir.filePath(QStringLiteral("tolvam.ini")));
    EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(lines);
    ini.close();
    return Settings::Load(dir.path());
}

} // namespace

TEST(Settings, MissingFileGivesDefaults) {
    QTemporaryDir dir;
    const Settings s = Settings::Load(dir.path());
    EXPECT_EQ(s.scheme, QStringLiteral("https"));
    EXPECT_EQ(s.requestTimeoutSeconds, 60);
    EXPECT_EQ(s.passwordFileKey, QByteArrayLiteral("#%z407&*Wq61958!k?x"));
    EXPECT_EQ(s.FilePath(QStringLiteral("fb.txt")), dir.filePath(QStringLiteral("fb.txt")));
}

TEST(Settings, ReadsKeysAndRejectsUnusableValues) {
    QTemporaryDir dir;
    QFile ini(dir.filePath(QStringLiteral("tolvam.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[site]\nscheme=HTTP\nsignInHost=127.0.0.1:8080\nrequestTimeoutSeconds=0\n"
              "[links]\nsupportAddress=help@example.org\n[security]\npasswordFileKey=\"caf\xc3\xa9\"\n");
    ini.close();
    const Settings s = Settings::Load(dir.path());
    EXPECT_EQ(s.scheme, QStringLiteral("http"));
    EXPECT_EQ(s.Origin(s.signInHost), QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_EQ(s.requestTimeoutSeconds, 1) << "zero takes the nearest bound";
    EXPECT_EQ(s.supportAddress, QStringLiteral("help@example.org"));
    EXPECT_EQ(s.passwordFileKey, QByteArray("caf\xe9"));
}

// A value as written in "tolvam.ini" and the text the program takes from it. The INI format reads an
// unquoted ";" as the start of a comment and drops spaces at the ends and around a ","; double quotes
// keep everything.
struct WrittenValue {
    const char* name;
    const char* written;
    const char* read;
};

const WrittenValue kWrittenValues[] = {
    {"a comma in an address's query", "https://www.example.com/?a=1,b=2", "https://www.example.com/?a=1,b=2"},
    {"the same, quoted", "\"https://www.example.com/?a=1,b=2\"", "https://www.example.com/?a=1,b=2"},
    {"a comma and a semicolon", "pass,phrase;2024", "pass,phrase"},
    {"the same, quoted", "\"pass,phrase;2024\"", "pass,phrase;2024"},
    {"empty pieces between commas", "a,,b,", "a,,b,"},
    {"spaces around a comma", "a , b", "a,b"},
    {"the same, quoted", "\"a , b\"", "a , b"},
    {"spaces at the ends", "  spaced out  ", "spaced out"},
    {"the same, quoted", "\"  spaced out  \"", "  spaced out  "},
    {"quotes inside quotes", "\"say \\\"hi\\\"\"", "say \"hi\""},
    {"a semicolon alone", ";2024", ""},
    {"empty", "", ""},
    {"empty, quoted", "\"\"", ""},
};

TEST(Settings, TextValuesAreReadAsWrittenAndAnEmptyPasswordFileKeyIsRefusedWithAWarning) {
    const QByteArray defaultKey = Settings().passwordFileKey;
    for (const WrittenValue& value : kWrittenValues) {
        SCOPED_TRACE(std::string(value.name) + ": " + value.written);
        QTemporaryDir dir;
        QFile ini(dir.filePath(QStringLiteral("tolvam.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QByteArray("[links]\nhomePage=") + value.written + "\nbannerCaption=" + value.written +
                  "\n[security]\npasswordFileKey=" + value.written + "\n");
        ini.close();
        const Settings s = Settings::Load(dir.path());
        const QString read = QString::fromUtf8(value.read);
        EXPECT_EQ(s.homePage, read);
        EXPECT_EQ(s.bannerCaption, read);
        if (read.isEmpty()) {
            EXPECT_EQ(s.passwordFileKey, defaultKey) << "an empty key would leave the password unkeyed";
            ASSERT_EQ(s.warnings.size(), 1);
            EXPECT_TRUE(s.warnings[0].contains(QStringLiteral("passwordFileKey")));
            EXPECT_TRUE(s.warnings[0].contains(ini.fileName()));
        } else {
            EXPECT_EQ(s.passwordFileKey, read.toLatin1());
            EXPECT_TRUE(s.warnings.isEmpty());
        }
    }
}

TEST(Settings, ThePasswordStoreIsTheKeyringUnlessTheFileIsAskedFor) {
    using Place = Settings::PasswordPlace;
    EXPECT_EQ(Settings().passwordStore, Place::Keyring);
    const struct {
        const char* written;
        Place place;
        bool warned;
    } cases[] = {{"keyring", Place::Keyring, false},
                 {"file", Place::File, false},
                 {" File ", Place::File, false},
                 {"", Place::Keyring, false},
                 {"wallet", Place::Keyring, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const Settings s = LoadedFrom(QByteArray("[security]\npasswordStore=") + c.written + "\n");
        EXPECT_EQ(s.passwordStore, c.place);
        ASSERT_EQ(s.warnings.size(), c.warned ? 1 : 0);
        if (c.warned) {
            EXPECT_TRUE(s.warnings[0].contains(QStringLiteral("passwordStore")));
        }
    }
}

TEST(Settings, EachRefusedValueGivesOneWarningBoxAtStartUp) {
    ScriptedDesktop desktop;
    Settings s;
    WarnAboutSettings(s, desktop, nullptr);
    EXPECT_TRUE(desktop.boxes.empty());
    s.warnings << QStringLiteral("The setting passwordFileKey in tolvam.ini is empty.");
    WarnAboutSettings(s, desktop, nullptr);
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, s.warnings[0]);
    EXPECT_EQ(desktop.boxes[0].icon, Desktop::Icon::Exclamation);
    EXPECT_EQ(desktop.boxes[0].buttons, Desktop::Buttons::Ok);
}

struct TimeLimitCase {
    const char* text;
    int seconds;
};

class TimeLimitTest : public ::testing::TestWithParam<TimeLimitCase> {};

TEST_P(TimeLimitTest, StaysWithinOneSecondAndOneHour) {
    QTemporaryDir dir;
    QFile ini(dir.filePath(QStringLiteral("tolvam.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QByteArray("[site]\nrequestTimeoutSeconds=") + GetParam().text + "\n");
    ini.close();
    EXPECT_EQ(Settings::Load(dir.path()).requestTimeoutSeconds, GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Values, TimeLimitTest,
                         ::testing::Values(TimeLimitCase{"30", 30}, TimeLimitCase{"1", 1},
                                           TimeLimitCase{"3600", 3600}, TimeLimitCase{"+45", 45},
                                           TimeLimitCase{"0", 1}, TimeLimitCase{"-5", 1},
                                           TimeLimitCase{"3601", 3600}, TimeLimitCase{"2147484", 3600},
                                           TimeLimitCase{"99999999999999999999999", 3600},
                                           TimeLimitCase{"-99999999999999999999", 1},
                                           TimeLimitCase{"abc", 60}, TimeLimitCase{"", 60},
                                           TimeLimitCase{"12s", 60}, TimeLimitCase{"1.5", 60},
                                           TimeLimitCase{"0x10", 60}));

TEST(DataDirectory, IsTheExecutablesFolderOnlyWhenNobodyElseCanWriteIt) {
    struct Case {
        const char* name;
        mode_t mode;
        bool otherOwner;
        bool chosen;
    };
    const Case cases[] = {
        {"private", 0700, false, true},
        {"readable by all, written by the owner only", 0755, false, true},
        {"group may write", 0770, false, false},
        {"others may write", 0757, false, false},
        {"shared like /tmp", 01777, false, false},
        {"another user's", 0755, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const QString exeFolder = root.filePath(QStringLiteral("bin"));
        const QString perUser = root.filePath(QStringLiteral("per-user/tolvam"));
        ASSERT_TRUE(QDir().mkpath(exeFolder));
        // A planted settings file must not send the sign-in elsewhere.
        QFile planted(QDir(exeFolder).filePath(QStringLiteral("tolvam.ini")));
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
        planted.write("[site]\nsignInHost=attacker.example\n");
        planted.close();
        const QByteArray path = QFile::encodeName(exeFolder);
        ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
        // Only root can give a folder away; for anyone else this case is left out.
        if (c.otherOwner && ::chown(path.constData(), 65534, 65534) != 0)
            continue;

        const QString chosen = DataDirectoryFor(exeFolder, perUser);
        EXPECT_EQ(chosen, c.chosen ? exeFolder : perUser);
        EXPECT_TRUE(QFileInfo(chosen).isDir());
        EXPECT_EQ(Settings::Load(chosen).signInHost == QStringLiteral("attacker.example"), c.chosen);
        ::chmod(path.constData(), 0700);
    }
}

TEST(DataDirectory, AMissingExecutableFolderGivesThePerUserFolder) {
    QTemporaryDir root;
    const QString perUser = root.filePath(QStringLiteral("per-user"));
    EXPECT_EQ(DataDirectoryFor(root.filePath(QStringLiteral("gone")), perUser), perUser);
}

TEST(Settings, ProxyCharsetAndTrustedAuthoritiesAreKeptOrRefusedWithAWarning) {
    struct Case {
        const char* name;
        const char* lines;
        const char* proxy;
        const char* charset;
        bool warned;
    };
    const Case cases[] = {
        {"defaults", "", "system", "", false},
        {"none", "[site]\nproxy=none\n", "none", "", false},
        {"an address with a password", "[site]\nproxy=http://u:secret@proxy.example:3128\n",
         "http://u:secret@proxy.example:3128", "", false},
        {"not an address", "[site]\nproxy=ftp://u:secret@proxy.example\n", "system", "", true},
        {"UTF-8", "[site]\ncharset=UTF-8\n", "system", "UTF-8", false},
        {"an unknown charset", "[site]\ncharset=klingon\n", "system", "", true},
        {"a file of authorities that is not there", "[security]\ncaCertificates=missing.pem\n", "system", "",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QFile ini(dir.filePath(QStringLiteral("tolvam.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(c.lines);
        ini.close();
        const Settings s = Settings::Load(dir.path());
        EXPECT_EQ(s.proxy, QLatin1String(c.proxy));
        EXPECT_EQ(s.charset, QByteArray(c.charset));
        EXPECT_EQ(s.warnings.size(), c.warned ? 1 : 0);
        // A warning never repeats a proxy's password.
        for (const QString& warning : s.warnings)
            EXPECT_FALSE(warning.contains(QStringLiteral("secret")));
    }
}

TEST(Settings, TheCommentLimitIsAWholeNumberOfCharactersOrZeroElseEightyWithAWarning) {
    EXPECT_EQ(Settings().commentLimit, 80);
    const struct {
        const char* written;
        int limit;
        bool warned;
    } cases[] = {
        {"", 80, false},      {"0", 0, false},      {" 120 ", 120, false},     {"-1", 80, true},
        {"80.5", 80, true},   {"eighty", 80, true}, {"99999999999", 80, true}, {"1000000", 1000000, false},
        {"1000001", 80, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const Settings s = LoadedFrom(QByteArray("[site]\ncommentLimit=") + c.written + "\n");
        EXPECT_EQ(s.commentLimit, c.limit);
        ASSERT_EQ(s.warnings.size(), c.warned ? 1 : 0);
        if (c.warned) {
            EXPECT_TRUE(s.warnings[0].contains(QStringLiteral("commentLimit")) &&
                        s.warnings[0].contains(QLatin1String(c.written)));
            // The window's warning and the command line's refusal both say what would be taken.
            for (const QString& text : {s.warnings[0], s.problems[0]})
                EXPECT_TRUE(text.contains(QStringLiteral("from 1 to 1000000"))) << text.toStdString();
        }
    }
}
