#pragma once

#include "core/UiText.h"

#include <QString>

// The texts of the feedback history as the window shows it.
namespace tolvam::HistoryWindowTexts {

// The grid's context menu and the main window's key for the history window.
inline constexpr UiText kMenuItem = TOLVAM_TEXT("HistoryWindow", "Feedback history...");
// The window's caption with the number of rows it shows.
inline constexpr UiText kCaptionOne = TOLVAM_TEXT("HistoryWindow", "Feedback History (1 row)");
inline constexpr UiText kCaptionMany = TOLVAM_TEXT("HistoryWindow", "Feedback History (%1 rows)");
inline constexpr UiText kSearchLabel = TOLVAM_TEXT("HistoryWindow", "Search:");
inline constexpr UiText kSearchHint = TOLVAM_TEXT("HistoryWindow", "partner, item, title or comment");
inline constexpr UiText kExport = TOLVAM_TEXT("HistoryWindow", "Export CSV...");
inline constexpr UiText kClose = TOLVAM_TEXT("HistoryWindow", "Close");
// The save-file choice of the export and its failure (%1 the file, %2 the reason).
inline constexpr UiText kExportTitle = TOLVAM_TEXT("HistoryWindow", "Export CSV");
inline constexpr UiText kExportFilter = TOLVAM_TEXT("HistoryWindow", "CSV files (*.csv);;All files (*)");
inline const QString kExportName = QStringLiteral("feedback-history.csv");
inline constexpr UiText kExportFailed =
    TOLVAM_TEXT("HistoryWindow", "The history could not be saved in %1: %2");
// Beside "Close" after an export: %1 how many rows, %2 the file.
inline constexpr UiText kExportedOne = TOLVAM_TEXT("HistoryWindow", "Exported 1 row to %1.");
inline constexpr UiText kExportedMany = TOLVAM_TEXT("HistoryWindow", "Exported %1 rows to %2.");
inline constexpr UiText kUnavailable =
    TOLVAM_TEXT("HistoryWindow", "The feedback history cannot be shown: %1");

} // namespace tolvam::HistoryWindowTexts
