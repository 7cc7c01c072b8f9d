#pragma once

#include "core/Words.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The history file on disk, apart from what is in it.
namespace tolvam::HistoryFile {

// The files SQLite keeps beside the database while it is open ("-wal", "-shm") or after a crash
// ("-journal"); they belong to it and travel with it.
QStringList CompanionFiles(const QString& databasePath);

// Whether the file can be handed to SQLite: missing or empty (a new database), or starting with the
// SQLite header. Checked before SQLite opens it, because SQLite would take a journal left beside a
// file it cannot read as its own and delete it on closing.
bool MayBeDatabase(const QString& databasePath);

// Makes sure the folder exists and the database file is readable and writable by its owner only,
// creating it empty (a new database) when missing; the companion files that exist are narrowed too.
// SQLite gives the companions it creates the database file's mode. Returns no words or the reason.
Words PreparePrivate(const QString& databasePath);

// Renames the database and its companions to a name beside it that carries the time
// ("history.sqlite.broken-20240501T123456Z"), never over an existing file. Returns the new name of
// the database, or an empty text when it could not be renamed.
QString SetAside(const QString& databasePath, const QDateTime& now);

} // namespace tolvam::HistoryFile
