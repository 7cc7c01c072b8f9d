#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QSqlDatabase;
class QSqlError;

namespace tolvam {

// Takes the schema of an open database from one version to the next; returns an empty text or the
// reason it failed. It runs inside the migration's transaction, so a failure changes nothing.
using SchemaMigration = std::function<QString(QSqlDatabase& database)>;

// The schema's history: entry i takes a file from version i to version i + 1. The version a file has
// is its PRAGMA user_version (0 for a new file). A new version appends one entry; entries are never
// edited once released.
std::vector<SchemaMigration> HistoryMigrations();

// Brings the database to the last version of migrations, in one immediate transaction (so that two
// programs opening a new file at once do not both build it). Returns an empty text or the reason.
QString MigrateSchema(QSqlDatabase& database, const std::vector<SchemaMigration>& migrations);

// The version the database says it has, or -1 when it cannot be read.
int SchemaVersion(QSqlDatabase& database);

// What an error says, for a message: the database's text when it has one.
QString ErrorReason(const QSqlError& error);

// Runs the statements in order; returns an empty text or the first failure's reason.
QString ExecuteAll(QSqlDatabase& database, const QStringList& statements);

} // namespace tolvam
