#pragma once

#include "core/UiText.h"

// Every text the main window and the help window show of their own.
namespace tolvam::texts {

// Window caption of the main window and of the help window: the product and the maker's notice.
inline constexpr UiText kMainCaption = TOLVAM_TEXT("Shell", "Tolvamere - by Quiverly Software");

// Main window.
inline constexpr UiText kLogin = TOLVAM_TEXT("Shell", "Login");
inline constexpr UiText kGetFeedback = TOLVAM_TEXT("Shell", "Get Feedback");
inline constexpr UiText kOlderThan = TOLVAM_TEXT("Shell", "older than");
constexpr const char* kDateBoxDesignText = "4/1/03";
inline constexpr UiText kRandomFromList = TOLVAM_TEXT("Shell", "Random (from list)");
constexpr const char* kFeedbackListButton = "...";
inline constexpr UiText kLeaveForAll = TOLVAM_TEXT("Shell", "Leave Feedback For All Listed");
inline constexpr UiText kOr = TOLVAM_TEXT("Shell", "or");
inline constexpr UiText kLeaveForSelected = TOLVAM_TEXT("Shell", "Leave Feedback For Selected");
inline constexpr UiText kFeedbacksRetrievedStart = TOLVAM_TEXT("Shell", "-- Feedbacks Retrieved");
constexpr const char* kStatusStart = "--";
constexpr const char* kBusyDot = ".";
inline constexpr UiText kHelp = TOLVAM_TEXT("Shell", "Help");
inline constexpr UiText kExit = TOLVAM_TEXT("Shell", "Exit");
// Beside the progress bar while a feedback run posts; Esc does the same, also during a retrieval.
inline constexpr UiText kStop = TOLVAM_TEXT("Shell", "Stop");
// The grid's context menu, and the prompt for a transaction's own comment (%1: the partner's user id).
inline constexpr UiText kCommentForRow = TOLVAM_TEXT("Shell", "Comment for this transaction...");
inline constexpr UiText kClearComment = TOLVAM_TEXT("Shell", "Clear comment");
inline constexpr UiText kLeaveNotYetLeft = TOLVAM_TEXT("Shell", "Leave feedback for the rows not yet left");
inline constexpr UiText kCommentTitle = TOLVAM_TEXT("Shell", "Comment for this transaction");
// The grid's menu on a row: %1 the row's partner. Puts it on the never list ("never.txt"), or off it.
inline constexpr UiText kNeverLeaveFor = TOLVAM_TEXT("Shell", "Never leave feedback for %1");
inline constexpr UiText kLeaveForAgain = TOLVAM_TEXT("Shell", "Leave feedback for %1 again");
// The never list could not be changed: %1 the file, %2 why.
inline constexpr UiText kNeverListUnchanged =
    TOLVAM_TEXT("Shell", "The never list %1 could not be changed: %2");
// A partner whose id the list cannot hold (a "#" in it): %1 the id.
inline constexpr UiText kNeverCannotStore =
    TOLVAM_TEXT("Shell", "\"%1\" cannot go on the never list: its user id holds a \"#\".");
inline constexpr UiText kCommentPrompt =
    TOLVAM_TEXT("Shell", "Comment for %1, posted instead of the chosen one:");
// The status line when the desktop could not open an item's page.
inline constexpr UiText kItemPageNotOpened =
    TOLVAM_TEXT("Shell", "The item page could not be opened: no web browser is set up.");

// `tolvam --help`: %1 the product name. Before the window, in the words of the program's start.
inline constexpr UiText kStartHelp =
    TOLVAM_TEXT("Shell", "Usage: tolvam [OPTIONS]\n"
                         "Opens the %1 window: sign in to the auction site, get the transactions awaiting "
                         "feedback, leave it.\n"
                         "The command line without a window is tolvam-cli.\n\n"
                         "Options:\n"
                         "  -h, --help, --help-all  Print this help and end.\n"
                         "  --version               Print the version and end.\n");
// One line on stderr when the window cannot open: %1 the display named by DISPLAY, or kDisplayNotSet.
inline constexpr UiText kNoDisplay =
    TOLVAM_TEXT("Shell", "no display to open the window on (DISPLAY: %1); tolvam-cli works without one");
inline constexpr UiText kDisplayNotSet = TOLVAM_TEXT("Shell", "not set");

// Help window.
constexpr const char* kVersionPrefix = " v"; // after the product name: "Tolvamere v1.1"
inline constexpr UiText kHelpStep1 =
    TOLVAM_TEXT("Shell", "Step 1 - Login - Provide your ebay user id and password.");
inline constexpr UiText kHelpStep1Note =
    TOLVAM_TEXT("Shell", "You can optionally save your password by checking 'Save Password For Future Use'");
inline constexpr UiText kHelpStep2 = TOLVAM_TEXT(
    "Shell",
    "Step 2 -Get Feedback -Click the 'Get Feedback' button and the grid will fill with outstanding feedback. "
    " By "
    "filling out the date field, you can limit the feedback returned to just transactions before that date.");
inline constexpr UiText kHelpStep3 = TOLVAM_TEXT(
    "Shell",
    "Step 3 -Select Feedback - Select the random feedback option to leave feedback from a list of various "
    "feedback choices.  (You can manage the provided list by clicking the     button.)  Or, you may fill out "
    "the "
    "feedback field to leave just that specified feedback for each person in that list.");
inline constexpr UiText kHelpStep4 = TOLVAM_TEXT(
    "Shell",
    "Step 4 -Leave Feedback - The program will leave the feedbacks and offer a report of its results.");
inline constexpr UiText kHelpTip =
    TOLVAM_TEXT("Shell", "TIP: Double click on any line of the grid to pop open a browser window that "
                         "directs you straight to that auction.");
// After the fixed texts: the keys of the main window (Accessibility.cpp, the grid, the history).
inline constexpr UiText kHelpKeys = TOLVAM_TEXT(
    "Shell", "Keys: Alt+L Login, Alt+G Get Feedback, Alt+E the comment list, Alt+A For All Listed, "
             "Alt+S For Selected, Alt+H Help, Alt+X Exit. F2 gives the selected row a comment of its "
             "own, Ctrl+H shows the feedback history, and Esc stops a run.");
inline constexpr UiText kHelpMailUs =
    TOLVAM_TEXT("Shell", "For additional help/comments, feel free to e-mail:");
constexpr const char* kMailtoScheme = "mailto:";
inline constexpr UiText kClose = TOLVAM_TEXT("Shell", "Close");

} // namespace tolvam::texts
