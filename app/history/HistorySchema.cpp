#include "history/HistorySchema.h"

#include "history/HistoryTexts.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace tolvam {
namespace {

// SQLite's primary result codes for a file another connection holds.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;

HistoryReason ReadSchemaVersion(QSqlDatabase& database, int& version) {
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA user_version")))
        return ErrorReason(query.lastError());
    if (!query.next())
        return ErrorReason(query.lastError());
    version = query.value(0).toInt();
    return {};
}

// Version 1: the attempts, their two indexes and the search index.
const char* const kVersion1[] = {
    "CREATE TABLE attempts ("
    "id INTEGER PRIMARY KEY, "
    "time TEXT NOT NULL, "
    "user_id TEXT NOT NULL, "
    "partner TEXT NOT NULL, "
    "item_number TEXT NOT NULL, "
    "transaction_id TEXT NOT NULL, "
    "title TEXT NOT NULL, "
    "comment TEXT NOT NULL, "
    "outcome TEXT NOT NULL CHECK (outcome IN ('left', 'could not be left', 'refused by the site')), "
    "failure_text TEXT NOT NULL DEFAULT '')",
    // Newest first, for the history window and the command line.
    "CREATE INDEX attempts_by_time ON attempts (time)",
    // "Was this left before?" for every row of a retrieval.
    "CREATE INDEX attempts_by_transaction ON attempts (user_id, item_number, transaction_id, outcome, time)",
    // The search box: every three-character piece of the searched columns, so that a search finds its
    // rows without reading every row. Rows join it when a search needs it, up to the row noted in
    // search_progress, rather than on every write: a write is on the path of a post and stays small.
    "CREATE VIRTUAL TABLE attempts_search USING fts5(partner, item_number, title, comment, "
    "content = 'attempts', content_rowid = 'id', tokenize = 'trigram')",
    "CREATE TABLE search_progress (indexed_through INTEGER NOT NULL)",
    "INSERT INTO search_progress (indexed_through) VALUES (0)",
};

HistoryReason Version1(QSqlDatabase& database) {
    QStringList statements;
    for (const char* statement : kVersion1)
        statements << QLatin1String(statement);
    return ExecuteAll(database, statements);
}

} // namespace

HistoryReason ErrorReason(const QSqlError& error) {
    // The database's own words ("database or disk is full") read best after "could not be written:".
    // Held or not is told by the code, never by those words.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return {Words::Plain(error.databaseText().isEmpty() ? error.text() : error.databaseText()),
            code == kSqliteBusy || code == kSqliteLocked};
}

std::vector<SchemaMigration> HistoryMigrations() {
    return {Version1};
}

HistoryReason ExecuteAll(QSqlDatabase& database, const QStringList& statements) {
    for (const QString& sql : statements) {
        QSqlQuery query(database);
        if (!query.exec(sql))
            return ErrorReason(query.lastError());
    }
    return {};
}

int SchemaVersion(QSqlDatabase& database) {
    int version = -1;
    return ReadSchemaVersion(database, version).IsEmpty() ? version : -1;
}

HistoryReason MigrateSchema(QSqlDatabase& database, const std::vector<SchemaMigration>& migrations) {
    const int latest = static_cast<int>(migrations.size());
    // Read outside a transaction first: an up-to-date file (every start but the first) takes no
    // write lock at all.
    int version = -1;
    if (ReadSchemaVersion(database, version).IsEmpty() && version == latest)
        return {};
    HistoryReason failure = ExecuteAll(database, {QStringLiteral("BEGIN IMMEDIATE")});
    if (!failure.IsEmpty())
        return failure;
    // Another program may have migrated the file between the read and the lock.
    failure = ReadSchemaVersion(database, version);
    if (failure.IsEmpty() && version > latest)
        failure = Words(HistoryTexts::kNewerSchema, {Words::Number(version), Words::Number(latest)});
    for (int step = version; failure.IsEmpty() && step < latest; ++step) {
        failure = migrations[static_cast<std::size_t>(step)](database);
        if (failure.IsEmpty())
            failure = ExecuteAll(database, {QStringLiteral("PRAGMA user_version = %1").arg(step + 1)});
    }
    if (!failure.IsEmpty()) {
        ExecuteAll(database, {QStringLiteral("ROLLBACK")});
        return failure;
    }
    return ExecuteAll(database, {QStringLiteral("COMMIT")});
}

} // namespace tolvam
