/*
 * Holds the wording of the notification sent at a run's end and of the line printed when it could
 * not be sent. NoticeOf picks one summary by how the run ended, puts the body lines that apply
 * under it and fills in the numbered places.
 */
#pragma once

#include "core/UiText.h"

namespace tolvam::cli::NotifyTexts {

inline constexpr UiText kNotifyHelp =
    TOLVAM_TEXT("Notify", "When the run ends, tell how it went in a desktop notification.");

// The notification's summary; "Tolvamere: " stands before each.
inline constexpr UiText kLeftSummary = TOLVAM_TEXT("Notify", "%1 left");
// Used once at least one post failed: 3 left and 2 not gives "3 left, 2 could not be left".
inline constexpr UiText kLeftAndNotLeftSummary = TOLVAM_TEXT("Notify", "%1 left, %2 could not be left");
inline constexpr UiText kListedSummary = TOLVAM_TEXT("Notify", "%1 transactions await feedback");
inline constexpr UiText kFailedSummary = TOLVAM_TEXT("Notify", "the run failed (exit code %1)");
// For exit codes above 128, that is 128 plus the signal's number: 143 after SIGTERM.
inline constexpr UiText kStoppedSummary = TOLVAM_TEXT("Notify", "the run was stopped (exit code %1)");

// The body's lines.
inline constexpr UiText kNotLeftLine = TOLVAM_TEXT("Notify", "Could not be left for: %1.");
inline constexpr UiText kReportLine = TOLVAM_TEXT("Notify", "The report: %1");
// Stands in for the report line when the run failed without writing a report.
inline constexpr UiText kJournalLine = TOLVAM_TEXT(
    "Notify", "What went wrong is on the run's standard error (for a daily run: journalctl --user).");
inline constexpr UiText kHistoryLine =
    TOLVAM_TEXT("Notify", "The window's feedback history (Ctrl+H) lists every post.");

// The one line on standard error when no notification could be sent.
inline constexpr UiText kNotSent = TOLVAM_TEXT("Notify", "no desktop notification sent: %1");
inline constexpr UiText kNoSessionBus = TOLVAM_TEXT("Notify", "no session bus");
inline constexpr UiText kNoService =
    TOLVAM_TEXT("Notify", "no notification service answered on the session bus (%1)");

} // namespace tolvam::cli::NotifyTexts
