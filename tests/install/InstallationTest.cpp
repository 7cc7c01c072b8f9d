/*
 * Checks how an installed program finds its shared folder and copies a data file from there to the
 * user's folder. InstalledSharedFolder goes from the bin folder to its sibling share/tolvamere,
 * and SeedDataFile then copies a named file unless the user already has one. Each test builds its
 * own folders in temporary directories.
 */
#include "core/Installation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tolvam;

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The marker text keeps a file that cannot be opened from comparing equal to an empty one.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

TEST(Installation, SharedFolderOnlyBesideAnInstalledBinFolder) {
    QTemporaryDir prefix;
    QDir(prefix.path()).mkpath(QStringLiteral("bin"));
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    EXPECT_TRUE(InstalledSharedFolder(bin).isEmpty()) << "a build or copied folder is not installed";
    QDir(prefix.path()).mkpath(QStringLiteral("share/tolvamere"));
    // The expected path is canonical, as the result has symbolic links resolved.
    EXPECT_EQ(InstalledSharedFolder(bin),
              QDir(prefix.filePath(QStringLiteral("share/tolvamere"))).canonicalPath());
    EXPECT_TRUE(InstalledSharedFolder(QString()).isEmpty());
}

TEST(Installation, SeedsAMissingFileAndNeverReplacesTheUsersOwn) {
    QTemporaryDir shared, data;
    const QByteArray shipped("Great buyer!~Fast payment.\r\n");
    WriteFile(shared.filePath(QStringLiteral("fb.txt")), shipped);

    EXPECT_TRUE(SeedDataFile(shared.path(), data.path(), QStringLiteral("fb.txt")));
    EXPECT_EQ(ReadFile(data.filePath(QStringLiteral("fb.txt"))), shipped);

    const QByteArray own("My own words\r\n");
    WriteFile(data.filePath(QStringLiteral("fb.txt")), own);
    // True although nothing is copied: the result says that the file is there, not that it was
    // written.
    EXPECT_TRUE(SeedDataFile(shared.path(), data.path(), QStringLiteral("fb.txt")));
    EXPECT_EQ(ReadFile(data.filePath(QStringLiteral("fb.txt"))), own);
}

TEST(Installation, NothingToSeedLeavesNoFileBehind) {
    QTemporaryDir shared, data;
    // First no shared folder at all, then a shared folder without the file.
    EXPECT_FALSE(SeedDataFile(QString(), data.path(), QStringLiteral("fb.txt")));
    EXPECT_FALSE(SeedDataFile(shared.path(), data.path(), QStringLiteral("fb.txt")));
    EXPECT_TRUE(
        QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}
