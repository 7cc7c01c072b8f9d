#pragma once

#include "core/UiText.h"

#include <QString>
#include <array>

// The texts of the feedback history: its file, what the user is told, and the reasons a write fails.
namespace tolvam::HistoryTexts {

// In the data directory, beside the comment list.
inline const QString kFileName = QStringLiteral("history.sqlite");

// One warning box after a start that found the file unreadable: %1 the file, %2 where it went.
inline constexpr UiText kSetAside = TOLVAM_TEXT(
    "History", "The feedback history %1 was not a database it could read. It was renamed to %2 and "
               "a new history was started.");
// Shown once in a run, on the status line; %1 is the reason (no full stop of its own).
inline constexpr UiText kWriteFailed =
    TOLVAM_TEXT("History", "The feedback history could not be written: %1.");

// The columns' titles, in HistoryColumn order; their English words are the CSV files' field names.
inline constexpr std::array<UiText, 9> kColumnTitles = {
    TOLVAM_TEXT("History", "Time"),       TOLVAM_TEXT("History", "User ID"),
    TOLVAM_TEXT("History", "Partner"),    TOLVAM_TEXT("History", "Item#"),
    TOLVAM_TEXT("History", "TransactID"), TOLVAM_TEXT("History", "Title"),
    TOLVAM_TEXT("History", "Comment"),    TOLVAM_TEXT("History", "Outcome"),
    TOLVAM_TEXT("History", "Failure")};

// After kWriteFailed, when rows were not written: the file they are kept in, and how many (plural).
inline constexpr UiText kRowKept = TOLVAM_TEXT(
    "History", " The row not written is kept in %1; the next run that finds the history free writes it in.");
inline constexpr UiText kRowsKept =
    TOLVAM_TEXT("History", " The %1 rows not written are kept in %2; the next run that finds the history "
                           "free writes them in.");
// Told once when rows kept by an earlier run went into the history (plural: how many).
inline constexpr UiText kKeptRowWrittenIn =
    TOLVAM_TEXT("History", "A row kept aside by an earlier run is now in the feedback history.");
inline constexpr UiText kKeptRowsWrittenIn =
    TOLVAM_TEXT("History", "%1 rows kept aside by earlier runs are now in the feedback history.");
// The same when not even that file could be written: the error report file lists them.
inline constexpr UiText kRowListed = TOLVAM_TEXT("History", " The row not written is listed in %1.");
inline constexpr UiText kRowsListed = TOLVAM_TEXT("History", " The %1 rows not written are listed in %2.");
// The list in the error report: kWriteFailed, this line, then a line per row (time, partner, item,
// outcome, separated by tabs). The file is read by support: the list stays in English, kWriteFailed and
// its reason too.
inline const QString kUnwrittenHeading = QStringLiteral("Rows not written (time, partner, item, outcome):");

// Reasons.
inline constexpr UiText kNotInTime = TOLVAM_TEXT("History", "the file was not free in time");
inline constexpr UiText kNotOpened = TOLVAM_TEXT("History", "it was not opened");
inline constexpr UiText kNoDriver =
    TOLVAM_TEXT("History", "the SQLite driver of Qt (QSQLITE) is not installed");
inline constexpr UiText kNoFolder = TOLVAM_TEXT("History", "the folder %1 could not be created");
inline constexpr UiText kCannotSetAside =
    TOLVAM_TEXT("History", "%1 is not a database and could not be renamed");
inline constexpr UiText kNewerSchema =
    TOLVAM_TEXT("History", "it was written by a newer version of the program (schema %1, this one knows %2)");
inline constexpr UiText kNotWal =
    TOLVAM_TEXT("History", "its journal could not be switched to WAL (it is %1)");

} // namespace tolvam::HistoryTexts
