#pragma once

#include <QString>

// The texts of the feedback history as the window shows it.
namespace tolvam::HistoryWindowTexts {

// The grid's context menu and the main window's key for the history window.
inline const QString kMenuItem = QStringLiteral("Feedback history...");
// The window's caption with the number of rows it shows.
inline const QString kCaptionOne = QStringLiteral("Feedback History (1 row)");
inline const QString kCaptionMany = QStringLiteral("Feedback History (%1 rows)");
inline const QString kSearchLabel = QStringLiteral("Search:");
inline const QString kSearchHint = QStringLiteral("partner, item, title or comment");
inline const QString kExport = QStringLiteral("Export CSV...");
inline const QString kClose = QStringLiteral("Close");
// The save-file choice of the export and its failure (%1 the file, %2 the reason).
inline const QString kExportTitle = QStringLiteral("Export CSV");
inline const QString kExportFilter = QStringLiteral("CSV files (*.csv);;All files (*)");
inline const QString kExportName = QStringLiteral("feedback-history.csv");
inline const QString kExportFailed = QStringLiteral("The history could not be saved in %1: %2");
// Beside "Close" after an export: %1 how many rows, %2 the file.
inline const QString kExportedOne = QStringLiteral("Exported 1 row to %1.");
inline const QString kExportedMany = QStringLiteral("Exported %1 rows to %2.");
inline const QString kUnavailable = QStringLiteral("The feedback history cannot be shown: %1");

} // namespace tolvam::HistoryWindowTexts
