#include "net/ResponseCache.h"
#include "TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tolvam;
using tolvam::testing::ReadFile;

namespace {

class Cache : public ::testing::Test {
protected:
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files); }

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("cache.htm"));
    ResponseCache cache{path};
};

TEST_F(Cache, ContentHandedOverQuicklyEndsAsTheLatestWholeAndNoTemporaryFileStays) {
    for (int i = 0; i < 200; ++i)
        cache.Replace(QByteArray(10 + (i * 37) % 3000, char('a' + i % 26)));
    cache.Replace(QByteArray("last"));
    cache.Finish();
    EXPECT_EQ(ReadFile(path), QByteArray("last"));
    EXPECT_EQ(Files(), QStringList({QStringLiteral("cache.htm")}));
}

TEST_F(Cache, RemoveDeletesTheFileBeforeReturningAndDropsWhatWasNotWrittenYet) {
    cache.Replace(QByteArray(100000, 'x'));
    cache.Replace(QByteArray("waiting"));
    cache.Remove();
    EXPECT_FALSE(QFile::exists(path));
    cache.Finish();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(Files().isEmpty());
    cache.Replace(QByteArray("again"));
    cache.Finish();
    EXPECT_EQ(ReadFile(path), QByteArray("again"));
}

TEST_F(Cache, TheWriterIsDoneWhenTheCacheGoes) {
    {
        ResponseCache other(dir.filePath(QStringLiteral("other.htm")));
        other.Replace(QByteArray(200000, 'o'));
    }
    EXPECT_EQ(ReadFile(dir.filePath(QStringLiteral("other.htm"))).size(), 200000);
}

} // namespace
