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

// After kWriteFailed, when rows were not written: the error report file, and how many rows (plural).
inline const QString kRowListed = QStringLiteral(" The row not written is listed in %1.");
inline const QString kRowsListed = QStringLiteral(" The %1 rows not written are listed in %2.");
// The list in the error report: kWriteFailed, this line, then a line per row (time, partner, item,
// outcome, separated by tabs).
inline const QString kUnwrittenHeading = QStringLiteral("Rows not written (time, partner, item, outcome):");

// Reasons.
inline const QString kNotInTime = QStringLiteral("the file was not free in time");
inline const QString kNoDriver = QStringLiteral("the SQLite driver of Qt (QSQLITE) is not installed");
inline const QString kNoFolder = QStringLiteral("the folder %1 could not be created");
inline const QString kCannotSetAside = QStringLiteral("%1 is not a database and could not be renamed");
inline const QString kNewerSchema =
    QStringLiteral("it was written by a newer version of the program (schema %1, this one knows %2)");
inline const QString kNotWal = QStringLiteral("its journal could not be switched to WAL (it is %1)");

} // namespace tolvam::HistoryTexts
