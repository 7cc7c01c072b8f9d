#pragma once

// Every text the main window and the help window show of their own.
namespace tolvam::texts {

// Window caption of the main window and of the help window: the product and the maker's notice.
constexpr const char* kMainCaption = "Tolvamere - by Quiverly Software";

// Main window.
constexpr const char* kLogin = "Login";
constexpr const char* kGetFeedback = "Get Feedback";
constexpr const char* kOlderThan = "older than";
constexpr const char* kDateBoxDesignText = "4/1/03";
constexpr const char* kRandomFromList = "Random (from list)";
constexpr const char* kFeedbackListButton = "...";
constexpr const char* kLeaveForAll = "Leave Feedback For All Listed";
constexpr const char* kOr = "or";
constexpr const char* kLeaveForSelected = "Leave Feedback For Selected";
constexpr const char* kFeedbacksRetrievedStart = "-- Feedbacks Retrieved";
constexpr const char* kStatusStart = "--";
constexpr const char* kBusyDot = ".";
constexpr const char* kHelp = "Help";
constexpr const char* kExit = "Exit";
// Beside the progress bar while a feedback run posts; Esc does the same, also during a retrieval.
constexpr const char* kStop = "Stop";
// The grid's context menu, and the prompt for a transaction's own comment (%1: the partner's user id).
constexpr const char* kCommentForRow = "Comment for this transaction...";
constexpr const char* kClearComment = "Clear comment";
constexpr const char* kLeaveNotYetLeft = "Leave feedback for the rows not yet left";
constexpr const char* kCommentTitle = "Comment for this transaction";
constexpr const char* kCommentPrompt = "Comment for %1, posted instead of the chosen one:";
// The status line when the desktop could not open an item's page.
constexpr const char* kItemPageNotOpened = "The item page could not be opened: no web browser is set up.";

// Help window.
constexpr const char* kVersionPrefix = " v"; // after the product name: "Tolvamere v1.1"
constexpr const char* kHelpStep1 = "Step 1 - Login - Provide your ebay user id and password.";
constexpr const char* kHelpStep1Note =
    "You can optionally save your password by checking 'Save Password For Future Use'";
constexpr const char* kHelpStep2 =
    "Step 2 -Get Feedback -Click the 'Get Feedback' button and the grid will fill with outstanding feedback. "
    " By "
    "filling out the date field, you can limit the feedback returned to just transactions before that date.";
constexpr const char* kHelpStep3 =
    "Step 3 -Select Feedback - Select the random feedback option to leave feedback from a list of various "
    "feedback choices.  (You can manage the provided list by clicking the     button.)  Or, you may fill out "
    "the "
    "feedback field to leave just that specified feedback for each person in that list.";
constexpr const char* kHelpStep4 =
    "Step 4 -Leave Feedback - The program will leave the feedbacks and offer a report of its results.";
constexpr const char* kHelpTip =
    "TIP: Double click on any line of the grid to pop open a browser window that "
    "directs you straight to that auction.";
// After the fixed texts: the keys of the main window (Accessibility.cpp, the grid, the history).
constexpr const char* kHelpKeys =
    "Keys: Alt+L Login, Alt+G Get Feedback, Alt+E the comment list, Alt+A For All Listed, Alt+S For "
    "Selected, Alt+H Help, Alt+X Exit. F2 gives the selected row a comment of its own, Ctrl+H shows the "
    "feedback history, and Esc stops a run.";
constexpr const char* kHelpMailUs = "For additional help/comments, feel free to e-mail:";
constexpr const char* kMailtoScheme = "mailto:";
constexpr const char* kClose = "Close";

} // namespace tolvam::texts
