#pragma once

#include <QString>

// The texts of the feedback history: its file, what the user is told, and the reasons a write fails.
namespace tolvam::HistoryTexts {

// In the data directory, beside the comment list.
inline const QString kFileName = QStringLiteral("history.sqlite");

// One warning box after a start that found the file unreadable: %1 the file, %2 where it went.
inline const QString kSetAside =
    QStringLiteral("The feedback history %1 was not a database it could read. It was renamed to %2 and "
                   "a new history was started.");
// Shown once in a run, on the status line; %1 is the reason (no full stop of its own).
inline const QString kWriteFailed = QStringLiteral("The feedback history could not be written: %1.");

// Reasons.
inline const QString kNoDriver = QStringLiteral("the SQLite driver of Qt (QSQLITE) is not installed");
inline const QString kNoFolder = QStringLiteral("the folder %1 could not be created");
inline const QString kCannotSetAside = QStringLiteral("%1 is not a database and could not be renamed");
inline const QString kNewerSchema =
    QStringLiteral("it was written by a newer version of the program (schema %1, this one knows %2)");
inline const QString kNotWal = QStringLiteral("its journal could not be switched to WAL (it is %1)");

} // namespace tolvam::HistoryTexts
