// The schema's versions: a file written by this version opens after a later migration has been
// added, a failed migration changes nothing, and a file from a newer program is left alone.
#include "HistoryFixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace tolvam::testing {
namespace {

// What a second version might do: a column with a default for the rows already there.
HistoryReason AddSiteColumn(QSqlDatabase& database) {
    return ExecuteAll(database,
                      {QStringLiteral("ALTER TABLE attempts ADD COLUMN site TEXT NOT NULL DEFAULT 'main'")});
}

HistoryReason FailHalfway(QSqlDatabase& database) {
    const HistoryReason done = ExecuteAll(database, {QStringLiteral("CREATE TABLE half_done (x)")});
    return done.IsEmpty() ? Words::Plain(QStringLiteral("the upgrade failed")) : done;
}

// A migration's place in the list is its version: appended after the single existing one, next
// leads to version 2.
std::vector<SchemaMigration> With(SchemaMigration next) {
    std::vector<SchemaMigration> migrations = HistoryMigrations();
    migrations.push_back(std::move(next));
    return migrations;
}

int FileVersion(const FeedbackHistory& history) {
    QSqlDatabase database = QSqlDatabase::database(history.ConnectionName());
    return SchemaVersion(database);
}

class HistorySchemaTest : public HistoryFolder {
protected:
    // A version-1 file with three rows, closed again.
    void WriteVersion1File() {
        auto history = OpenHistory();
        // The tests below count on starting from 1. Once HistoryMigrations() gains an entry, this
        // stops them here and their expected versions need to move.
        ASSERT_EQ(FileVersion(*history), 1);
        for (int n = 1; n <= 3; ++n)
            ASSERT_EQ(history->Record(Attempt(n)), QString());
    }
};

TEST_F(HistorySchemaTest, ANewFileHasTheLatestVersion) {
    auto history = OpenHistory();
    // Each migration raises the version by one, so a new file ends at the length of the list.
    EXPECT_EQ(FileVersion(*history), static_cast<int>(HistoryMigrations().size()));
}

TEST_F(HistorySchemaTest, AVersion1FileIsUpgradedAndKeepsItsRows) {
    WriteVersion1File();
    auto history = OpenHistory(With(AddSiteColumn));
    EXPECT_EQ(FileVersion(*history), 2);
    ASSERT_EQ(history->Count({}), 3);
    // Results come newest first, so the last one is the first row written, unchanged by the added
    // column.
    EXPECT_EQ(history->Attempts({}).last(), Attempt(1));

    QSqlQuery query(QSqlDatabase::database(history->ConnectionName()));
    // DISTINCT folds the three old rows into one value; a second result would mean that some row
    // missed the default.
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT DISTINCT site FROM attempts")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("main"));
    EXPECT_FALSE(query.next());
    // Writing goes on in the upgraded file.
    EXPECT_EQ(history->Record(Attempt(4)), QString());
    EXPECT_EQ(history->Count({}), 4);
}

TEST_F(HistorySchemaTest, AFailedMigrationLeavesTheFileAsItWas) {
    WriteVersion1File();
    {
        // Built directly, because OpenHistory expects the opening to succeed.
        FeedbackHistory history(Path(), With(FailHalfway));
        const FeedbackHistory::OpenResult opened = history.Open();
        EXPECT_EQ(opened.state, FeedbackHistory::OpenState::Unavailable);
        EXPECT_EQ(opened.message, QStringLiteral("the upgrade failed"));
        // A history that could not open answers later writes with the reason it gave at opening.
        EXPECT_EQ(history.Record(Attempt(9)), QStringLiteral("the upgrade failed"));
    }
    // Opening with the ordinary migrations shows that the failed attempt neither advanced the
    // version nor lost a row.
    auto history = OpenHistory();
    EXPECT_EQ(FileVersion(*history), 1);
    EXPECT_EQ(history->Count({}), 3);
    QSqlDatabase database = QSqlDatabase::database(history->ConnectionName());
    // Creating a table is part of a transaction in SQLite, so rolling back the migration removes
    // it again.
    EXPECT_FALSE(database.tables().contains(QStringLiteral("half_done")));
}

// Whether a failed open is tried again is the failure's code, never its words: a migration that fails
// in words that say "locked", with nothing held, is run once and its reason told.
TEST_F(HistorySchemaTest, AFailureThatOnlySaysLockedIsNotTriedAgain) {
    WriteVersion1File();
    int runs = 0;
    FeedbackHistory history(Path(), With([&runs](QSqlDatabase&) {
                                ++runs;
                                return HistoryReason(
                                    Words::Plain(QStringLiteral("the site column is locked")));
                            }));
    const FeedbackHistory::OpenResult opened = history.Open();
    EXPECT_EQ(opened.state, FeedbackHistory::OpenState::Unavailable);
    EXPECT_EQ(opened.message, QStringLiteral("the site column is locked"));
    EXPECT_EQ(runs, 1);
}

TEST_F(HistorySchemaTest, AFileFromANewerProgramIsLeftAlone) {
    {
        auto newer = OpenHistory(With(AddSiteColumn));
        ASSERT_EQ(newer->Record(Attempt(1)), QString());
    }
    {
        // This one knows only version 1, while the file is already at 2.
        FeedbackHistory older(Path());
        const FeedbackHistory::OpenResult opened = older.Open();
        EXPECT_EQ(opened.state, FeedbackHistory::OpenState::Unavailable);
        EXPECT_TRUE(opened.message.contains(QStringLiteral("newer version"))) << opened.message.toStdString();
    }
    // That the file opens normally at version 2 with its row shows that the older program neither
    // set it aside nor changed its version.
    auto newer = OpenHistory(With(AddSiteColumn));
    EXPECT_EQ(FileVersion(*newer), 2);
    EXPECT_EQ(newer->Count({}), 1);
}

} // namespace
} // namespace tolvam::testing
