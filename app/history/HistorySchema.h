#pragma once

#include "core/Words.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

class QSqlDatabase;
class QSqlError;

namespace tolvam {

// Why a step of the history failed, as a value: its words (SQLite's own, which are the same in every
// language, or an entry of HistoryTexts), shown in the user's language on the status line and kept in
// English in files; and whether another connection held the file (SQLITE_BUSY or SQLITE_LOCKED), which
// is worth another try. Empty words: no failure.
struct HistoryReason {
    HistoryReason() = default;
    HistoryReason(Words reasonWords, bool heldElsewhere = false) // NOLINT(google-explicit-constructor)
        : words(std::move(reasonWords)), busy(heldElsewhere) {}

    bool IsEmpty() const { return words.IsEmpty(); }

    Words words;
    bool busy = false;
};

// Takes the schema of an open database from one version to the next; returns an empty reason or the
// reason it failed. It runs inside the migration's transaction, so a failure changes nothing.
using SchemaMigration = std::function<HistoryReason(QSqlDatabase& database)>;

// The schema's history: entry i takes a file from version i to version i + 1. The version a file has
// is its PRAGMA user_version (0 for a new file). A new version appends one entry; entries are never
// edited once released.
std::vector<SchemaMigration> HistoryMigrations();

// Brings the database to the last version of migrations, in one immediate transaction (so that two
// programs opening a new file at once do not both build it). Returns an empty reason or the reason.
HistoryReason MigrateSchema(QSqlDatabase& database, const std::vector<SchemaMigration>& migrations);

// The version the database says it has, or -1 when it cannot be read.
int SchemaVersion(QSqlDatabase& database);

// What an error says, for a message (the database's text when it has one), and whether it was a held file.
HistoryReason ErrorReason(const QSqlError& error);

// Runs the statements in order; returns an empty reason or the first failure's reason.
HistoryReason ExecuteAll(QSqlDatabase& database, const QStringList& statements);

} // namespace tolvam
