#pragma once

#include "core/UiText.h"

#include <QByteArray>
#include <QString>

// The texts of the feedback submission: what the user sees, the file name and the fixed wire texts.
namespace tolvam::SubmissionTexts {

// The comment list: one line, comments joined by "~", ended by CR LF, in the data directory.
inline const QString kCommentFile = QStringLiteral("fb.txt");
inline constexpr char kCommentSeparator = '~';
inline const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
inline constexpr UiText kCommentFileUnreadable = TOLVAM_TEXT(
    "Submission", "The comment list could not be read from %1: %2\n\nThe file was left as it is; it is "
                  "replaced only if you change the list here.");
inline constexpr UiText kCommentFileUnwritable =
    TOLVAM_TEXT("Submission", "The comment list could not be saved in %1: %2");

// The comment list editor.
inline constexpr UiText kEditorCaption = TOLVAM_TEXT("Submission", "Feedbacks");
inline constexpr UiText kAdd = TOLVAM_TEXT("Submission", "Add");
inline constexpr UiText kEdit = TOLVAM_TEXT("Submission", "Edit");
inline constexpr UiText kDelete = TOLVAM_TEXT("Submission", "Delete");
inline constexpr UiText kOk = TOLVAM_TEXT("Submission", "OK");
inline constexpr UiText kAddPrompt = TOLVAM_TEXT("Submission", "Add feedback:");
inline constexpr UiText kAddTitle = TOLVAM_TEXT("Submission", "Add Feedback");
inline constexpr UiText kEditPrompt = TOLVAM_TEXT("Submission", "Edit feedback:");
inline constexpr UiText kEditTitle = TOLVAM_TEXT("Submission", "Edit Feedback");
inline constexpr UiText kCannotStore = TOLVAM_TEXT(
    "Submission", "The comment holds \"%1\", which the comment list cannot store. Nothing was changed.");

// The submission.
inline const QString kProcedure = QStringLiteral("cmdLeaveFeedback");
inline constexpr UiText kNoFeedbackText = TOLVAM_TEXT("Submission", "You need to get some feedback first.");
inline constexpr UiText kNoFeedbackTitle = TOLVAM_TEXT("Submission", "Leave Feedback Error");
// A feedback run after a sign-in as another user than the one the rows were listed for: %1 the user
// they were listed for, %2 the one signed in.
inline constexpr UiText kListedForAnother =
    TOLVAM_TEXT("Submission", "These transactions were listed for %1. Click Get Feedback to list those of %2 "
                              "before leaving feedback.");
inline constexpr UiText kNoSelectionText = TOLVAM_TEXT("Submission", "You must select a transaction first.");
inline constexpr UiText kNoSelectionTitle = TOLVAM_TEXT("Submission", "Leave Feedback");
inline constexpr UiText kBlankText = TOLVAM_TEXT("Submission", "You tried to specify blank feedback!");
inline constexpr UiText kBlankTitle = TOLVAM_TEXT("Submission", "Blank Feedback");
inline constexpr UiText kEmptyListText = TOLVAM_TEXT(
    "Submission", "Your comment list is empty. Add comments with the ... button, or type a comment.");
// The same when "fb.txt" could not be read at all: %1 the file, %2 why (the system's words).
inline constexpr UiText kCommentListUnread = TOLVAM_TEXT(
    "Submission", "The comment list %1 could not be read: %2\n\nAdd comments with the ... button, or type a "
                  "comment.");
inline constexpr UiText kEmptyListTitle = TOLVAM_TEXT("Submission", "Leave Feedback");
inline constexpr UiText kLeavingBefore = TOLVAM_TEXT("Submission", "Leaving feed feedback for ");
inline constexpr UiText kLeftBefore = TOLVAM_TEXT("Submission", "Left feed feedback for ");
inline constexpr UiText kNotLeftBefore = TOLVAM_TEXT("Submission", "Could not leave feedback for ");
inline const QString kStatusAfter = QStringLiteral(".");
inline constexpr UiText kCannotSend = TOLVAM_TEXT(
    "Submission", "The comment or user id holds \"%1\", which the site's code page cannot carry.");
inline constexpr UiText kOperationComplete = TOLVAM_TEXT("Submission", "Feedback operation complete.");
inline const QString kFeedbackPath = QStringLiteral("/aw-cgi/eBayISAPI.dll");
// Progress beside the counter label while a run posts: "3 of 40".
inline constexpr UiText kProgressFormat = TOLVAM_TEXT("Submission", "%v of %m");

// The request body: the literal pieces between the values, with the group number after each field
// name of the one transaction group a request carries.
inline const QByteArray kBodyStart = QByteArrayLiteral("MfcISAPICommand=LeaveMultipleFeedback&userid=");
inline const QByteArray kBodyPass = QByteArrayLiteral("&pass=");
inline const QByteArray kBodyAmpersand = QByteArrayLiteral("&");
inline const QByteArray kBodyConfirm = QByteArrayLiteral("confirm");
inline const QByteArray kBodyItem = QByteArrayLiteral("=0&i");
inline const QByteArray kBodyPartner = QByteArrayLiteral("&ouser");
inline const QByteArray kBodyWhich = QByteArrayLiteral("&which");
inline const QByteArray kBodyComment = QByteArrayLiteral("=positive&comment");
inline const QByteArray kBodyTransaction = QByteArrayLiteral("&transactid");
inline const QByteArray kBodyEquals = QByteArrayLiteral("=");
inline const QByteArray kBodyGroup = QByteArrayLiteral("1");

// The report: three lines per transaction.
inline constexpr UiText kHasBeenLeft = TOLVAM_TEXT("Submission", " has been left:");
inline constexpr UiText kCouldNotBeLeft = TOLVAM_TEXT("Submission", " could not be left:");
inline constexpr UiText kAlreadyLeftBlock =
    TOLVAM_TEXT("Submission", " already left; the site refused it again:");
inline const QString kReportRule = QStringLiteral("**************************");
inline const QString kReportLineEnd = QStringLiteral("\r\n");
// A row left before and skipped on the user's word: %1 the date it was left on.
inline constexpr UiText kSkippedLeftBefore = TOLVAM_TEXT("Submission", " skipped, left before on %1:");
// A row whose partner is on the never list, skipped by a run for the whole list.
inline constexpr UiText kSkippedNeverListed = TOLVAM_TEXT("Submission", " skipped: on your never list");
// The never list could not be read: %1 the file, %2 why. No run posts without it.
inline constexpr UiText kNeverListUnread = TOLVAM_TEXT(
    "Submission", "The never list %1 could not be read: %2\n\nNo feedback was left, so that none goes to a "
                  "partner on it.");
// "For Selected" on a row whose partner is on the never list: %1 the partner, %2 the file.
inline constexpr UiText kNeverListedQuestion =
    TOLVAM_TEXT("Submission", "%1 is on your never list (%2). Leave feedback for this transaction anyway?");
inline constexpr UiText kNeverListedTitle = TOLVAM_TEXT("Submission", "Leave Feedback");
// The status line at once when the user asks a run to stop: the post in flight completes first.
inline constexpr UiText kStoppingAfterThis = TOLVAM_TEXT("Submission", "Stopping after this feedback...");
// The status line after the site refused a repeat of a feedback it has: %1 the partner.
inline constexpr UiText kAlreadyLeftStatus = TOLVAM_TEXT("Submission", "Feedback for %1 was left already.");
// The record of such a repeat: the outcome's words (%1), then the site's answer (%2).
inline constexpr UiText kAlreadyLeftFailure = TOLVAM_TEXT("Submission", "%1 (%2)");
// The status line when the site refused a feedback (its session has ended): the run stops there.
inline constexpr UiText kRefused = TOLVAM_TEXT(
    "Submission",
    "The site refused the feedback for %1. Sign in again, then leave feedback for the rows not yet left.");
// Asked once at the click of "Leave Feedback For All Listed" when some rows were left already, before
// this retrieval (the history says so) or since: Yes posts them again, No skips them, Cancel posts
// nothing. %1 is how many.
inline constexpr UiText kLeftBeforeQuestion =
    TOLVAM_TEXT("Submission", "%1 of these transactions were left before. Leave feedback for them again?");
inline constexpr UiText kLeftBeforeTitle = TOLVAM_TEXT("Submission", "Leave Feedback");
// The failure a post's record carries when the site refused it, or when its answer did not arrive in
// full without a failure of its own.
inline constexpr UiText kRefusedFailure =
    TOLVAM_TEXT("Submission", "the site answered that the session is not valid");
inline constexpr UiText kNoFullAnswer = TOLVAM_TEXT("Submission", "the site's answer did not arrive in full");
// The report's last line when the run was stopped, by the user or by a refusal.
inline constexpr UiText kStoppedAfter =
    TOLVAM_TEXT("Submission", "Stopped after %1 of %2; %3 not attempted.");

// The results window.
inline constexpr UiText kResultsCaption = TOLVAM_TEXT("Submission", "Feedback Results");
// The summary: a part for each count (%1) with the outcome's words, joined and ended. The words are
// OutcomeTexts' ones in English; a part is one text so that a translation can make them agree with
// the count.
inline constexpr UiText kSummaryLeft = TOLVAM_TEXT("Submission", "%1 left");
inline constexpr UiText kSummaryNotLeft = TOLVAM_TEXT("Submission", "%1 could not be left");
inline constexpr UiText kSummaryAlreadyLeft = TOLVAM_TEXT("Submission", "%1 refused as already left");
inline constexpr UiText kSummarySkipped = TOLVAM_TEXT("Submission", "%1 skipped as left before");
inline constexpr UiText kSummaryNeverListed = TOLVAM_TEXT("Submission", "%1 skipped (never list)");
inline constexpr UiText kSummaryNotAttempted = TOLVAM_TEXT("Submission", "%1 not attempted");
// The rows a run left untouched because it posted as many as it was limited to.
inline constexpr UiText kSummaryBeyondLimit = TOLVAM_TEXT("Submission", "%1 not attempted (limit)");
inline const QString kSummarySeparator = QStringLiteral(", ");
inline const QString kSummaryEnd = QStringLiteral(".");

} // namespace tolvam::SubmissionTexts
