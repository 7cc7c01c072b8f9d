#pragma once

#include "core/UiText.h"

// The texts of the "Daily run..." dialog.
namespace tolvam::DailyRunTexts {

// The grid's context menu; the window's key is Ctrl+D.
inline constexpr UiText kMenuItem = TOLVAM_TEXT("DailyRun", "Daily run...");
inline constexpr UiText kCaption = TOLVAM_TEXT("DailyRun", "Daily Run");
inline constexpr UiText kOn = TOLVAM_TEXT("DailyRun", "Leave feedback every day, without the window");
inline constexpr UiText kUserId = TOLVAM_TEXT("DailyRun", "User id:");
inline constexpr UiText kTime = TOLVAM_TEXT("DailyRun", "Time of day:");
inline constexpr UiText kOlderThan = TOLVAM_TEXT("DailyRun", "For transactions ended more than:");
inline constexpr UiText kDaysSuffix = TOLVAM_TEXT("DailyRun", " days ago");
inline constexpr UiText kRandom = TOLVAM_TEXT("DailyRun", "A comment from the list, at random");
inline constexpr UiText kFixed = TOLVAM_TEXT("DailyRun", "This comment:");
inline constexpr UiText kNotify = TOLVAM_TEXT("DailyRun", "Tell me how each run went (desktop notification)");

// What the dialog reports.
inline constexpr UiText kNextRun = TOLVAM_TEXT("DailyRun", "Next run: %1");
inline constexpr UiText kNotScheduled = TOLVAM_TEXT("DailyRun", "Next run: none scheduled");
inline constexpr UiText kLastRun =
    TOLVAM_TEXT("DailyRun", "Last run: %1, %2 left, %3 could not be left (exit code %4)");
inline constexpr UiText kNoLastRun = TOLVAM_TEXT("DailyRun", "Last run: none yet");
inline constexpr UiText kPasswordSaved =
    TOLVAM_TEXT("DailyRun", "The run signs in with the password saved for %1.");
// %1: the sign-in dialog's caption of the box to tick, in the language shown.
inline constexpr UiText kNoPassword = TOLVAM_TEXT(
    "DailyRun", "No password is saved for this user id: sign in once with \"%1\" ticked. Where no "
                "keyring answers when nobody is there, set security/passwordStore=file in tolvam.ini first.");
inline constexpr UiText kNoUser = TOLVAM_TEXT("DailyRun", "The daily run needs a user id.");
inline constexpr UiText kNoComment = TOLVAM_TEXT("DailyRun", "The daily run needs a comment.");
inline constexpr UiText kNotWritten =
    TOLVAM_TEXT("DailyRun", "The daily run's units could not be written or removed: %1");
// No user systemd answered: %1 what systemctl said, %2 the folder; the commands follow, one a line.
inline constexpr UiText kNoSystemd = TOLVAM_TEXT(
    "DailyRun", "No user systemd answered (%1). The units are in %2; where a user systemd runs, give these "
                "two commands:");
inline constexpr UiText kNoSystemdOff = TOLVAM_TEXT(
    "DailyRun", "No user systemd answered (%1). The units are removed from %2; where a user systemd runs, "
                "give these two commands:");

} // namespace tolvam::DailyRunTexts
