#include "core/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tolvam;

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
