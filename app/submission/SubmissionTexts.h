#pragma once

#include "core/OutcomeTexts.h"

#include <QByteArray>
#include <QString>

// The texts of the feedback submission: what the user sees, the file name and the fixed wire texts.
namespace tolvam::SubmissionTexts {

// The comment list: one line, comments joined by "~", ended by CR LF, in the data directory.
inline const QString kCommentFile = QStringLiteral("fb.txt");
inline constexpr char kCommentSeparator = '~';
inline const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
inline const QString kCommentFileUnreadable =
    QStringLiteral("The comment list could not be read from %1: %2\n\nThe file was left as it is; it is "
                   "replaced only if you change the list here.");
inline const QString kCommentFileUnwritable = QStringLiteral("The comment list could not be saved in %1: %2");

// The comment list editor.
inline const QString kEditorCaption = QStringLiteral("Feedbacks");
inline const QString kAdd = QStringLiteral("Add");
inline const QString kEdit = QStringLiteral("Edit");
inline const QString kDelete = QStringLiteral("Delete");
inline const QString kOk = QStringLiteral("OK");
inline const QString kAddPrompt = QStringLiteral("Add feedback:");
inline const QString kAddTitle = QStringLiteral("Add Feedback");
inline const QString kEditPrompt = QStringLiteral("Edit feedback:");
inline const QString kEditTitle = QStringLiteral("Edit Feedback");
inline const QString kCannotStore =
    QStringLiteral("The comment holds \"%1\", which the comment list cannot store. Nothing was changed.");

// The submission.
inline const QString kProcedure = QStringLiteral("cmdLeaveFeedback");
inline const QString kNoFeedbackText = QStringLiteral("You need to get some feedback first.");
inline const QString kNoFeedbackTitle = QStringLiteral("Leave Feedback Error");
inline const QString kNoSelectionText = QStringLiteral("You must select a transaction first.");
inline const QString kNoSelectionTitle = QStringLiteral("Leave Feedback");
inline const QString kBlankText = QStringLiteral("You tried to specify blank feedback!");
inline const QString kBlankTitle = QStringLiteral("Blank Feedback");
inline const QString kEmptyListText =
    QStringLiteral("Your comment list is empty. Add comments with the ... button, or type a comment.");
inline const QString kEmptyListTitle = QStringLiteral("Leave Feedback");
inline const QString kLeavingBefore = QStringLiteral("Leaving feed feedback for ");
inline const QString kLeftBefore = QStringLiteral("Left feed feedback for ");
inline const QString kNotLeftBefore = QStringLiteral("Could not leave feedback for ");
inline const QString kStatusAfter = QStringLiteral(".");
inline const QString kCannotSend =
    QStringLiteral("The comment or user id holds \"%1\", which the site's code page cannot carry.");
inline const QString kOperationComplete = QStringLiteral("Feedback operation complete.");
inline const QString kFeedbackPath = QStringLiteral("/aw-cgi/eBayISAPI.dll");
// Progress beside the counter label while a run posts: "3 of 40".
inline const QString kProgressFormat = QStringLiteral("%v of %m");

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
inline const QString kHasBeenLeft = QStringLiteral(" has been left:");
inline const QString kCouldNotBeLeft = QLatin1Char(' ') + OutcomeTexts::kCouldNotBeLeft + QLatin1Char(':');
inline const QString kAlreadyLeftBlock = QLatin1Char(' ') + OutcomeTexts::kAlreadyLeft + QLatin1Char(':');
inline const QString kReportRule = QStringLiteral("**************************");
inline const QString kReportLineEnd = QStringLiteral("\r\n");
// A row left before and skipped on the user's word: %1 the date it was left on.
inline const QString kSkippedLeftBefore = QStringLiteral(" skipped, left before on %1:");
// The status line at once when the user asks a run to stop: the post in flight completes first.
inline const QString kStoppingAfterThis = QStringLiteral("Stopping after this feedback...");
// The status line after the site refused a repeat of a feedback it has: %1 the partner.
inline const QString kAlreadyLeftStatus = QStringLiteral("Feedback for %1 was left already.");
// The record of such a repeat: the outcome's words, then the site's answer (%1).
inline const QString kFailureAfter = QStringLiteral(" (%1)");
// The status line when the site refused a feedback (its session has ended): the run stops there.
inline const QString kRefused = QStringLiteral(
    "The site refused the feedback for %1. Sign in again, then leave feedback for the rows not yet left.");
// Asked once at the click of "Leave Feedback For All Listed" when some rows were left already, before
// this retrieval (the history says so) or since: Yes posts them again, No skips them, Cancel posts
// nothing. %1 is how many.
inline const QString kLeftBeforeQuestion =
    QStringLiteral("%1 of these transactions were left before. Leave feedback for them again?");
inline const QString kLeftBeforeTitle = QStringLiteral("Leave Feedback");
// The failure a post's record carries when the site refused it, or when its answer did not arrive in
// full without a failure of its own.
inline const QString kRefusedFailure = QStringLiteral("the site answered that the session is not valid");
inline const QString kNoFullAnswer = QStringLiteral("the site's answer did not arrive in full");
// The report's last line when the run was stopped, by the user or by a refusal.
inline const QString kStoppedAfter = QStringLiteral("Stopped after %1 of %2; %3 not attempted.");

// The results window.
inline const QString kResultsCaption = QStringLiteral("Feedback Results");
// The summary: "%1 %2" for each count and its outcome words, joined and ended.
inline const QString kSummaryPart = QStringLiteral("%1 %2");
inline const QString kSummarySeparator = QStringLiteral(", ");
inline const QString kSummaryEnd = QStringLiteral(".");

} // namespace tolvam::SubmissionTexts
