#include "Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    EXPECT_EQ(s.requestTimeoutSeconds, 60);
    EXPECT_EQ(s.supportAddress, QStringLiteral("help@example.org"));
    EXPECT_EQ(s.passwordFileKey, QByteArray("caf\xe9"));
}
