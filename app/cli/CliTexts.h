#pragma once

#include "core/UiText.h"

#include <QString>

namespace tolvam::cli::CliTexts {

inline constexpr UiText kProgramDescription = TOLVAM_TEXT(
    "Cli", "Leaves feedback on the auction site without the window, on the window's own settings and files.");
inline constexpr UiText kUsage = TOLVAM_TEXT(
    "Cli", "usage: tolvam-cli COMMAND [OPTIONS]   (tolvam-cli COMMAND --help; tolvam-cli --version)");
inline constexpr UiText kCommands = TOLVAM_TEXT("Cli", "Commands:");
inline constexpr UiText kUnknownCommand = TOLVAM_TEXT("Cli", "unknown command \"%1\"; the commands are: %2");

// The exit codes, at the end of --help: the same in every language, as scripts read them.
inline constexpr UiText kExitCodes = TOLVAM_TEXT(
    "Cli",
    "Exit codes: 0 done; 1 some feedback could not be left; 2 the site refused the sign-in or a "
    "feedback; 3 wrong arguments or settings; 4 a page could not be read or the site not reached; 5 the "
    "site cut the list short (it repeated a page, or still listed transactions after 1000 pages): the "
    "list so far was printed, and leave posted it; 130, 143 stopped by SIGINT, SIGTERM.");

inline constexpr UiText kListDescription = TOLVAM_TEXT("Cli", "Lists the transactions awaiting feedback.");
inline constexpr UiText kLeaveDescription =
    TOLVAM_TEXT("Cli", "Leaves positive feedback for the transactions awaiting it, one after another.");

inline constexpr UiText kNeverDescription =
    TOLVAM_TEXT("Cli", "Adds a partner feedback is never left for (never.txt), removes one, or lists them.");
inline constexpr UiText kNeverActionHelp = TOLVAM_TEXT("Cli", "add, remove or list.");
inline constexpr UiText kNeverPartnerHelp = TOLVAM_TEXT("Cli", "The partner's user id (add, remove).");
inline constexpr UiText kNeverUsage =
    TOLVAM_TEXT("Cli", "give one of: never add PARTNER, never remove PARTNER, never list");
inline constexpr UiText kNeverAdded = TOLVAM_TEXT("Cli", "%1 is on the never list now (%2)");
inline constexpr UiText kNeverListedAlready = TOLVAM_TEXT("Cli", "%1 was on the never list already (%2)");
inline constexpr UiText kNeverRemoved = TOLVAM_TEXT("Cli", "%1 is off the never list now (%2)");
inline constexpr UiText kNeverNotListed = TOLVAM_TEXT("Cli", "%1 was not on the never list (%2)");
inline constexpr UiText kNeverCannotStore =
    TOLVAM_TEXT("Cli", "\"%1\" cannot go on the never list: a user id holds no \"#\" and no line break");
inline constexpr UiText kNeverUnwritable = TOLVAM_TEXT("Cli", "the never list %1 cannot be changed: %2");
inline constexpr UiText kUnreadNever = TOLVAM_TEXT("Cli", "the never list %1 cannot be read: %2");

inline constexpr UiText kHistoryDescription = TOLVAM_TEXT(
    "Cli", "Prints the feedback history: every feedback posted by the window or the command line.");

inline constexpr UiText kUserHelp = TOLVAM_TEXT("Cli", "The user id to sign in with.");
inline constexpr UiText kOlderThanHelp =
    TOLVAM_TEXT("Cli", "Only transactions that ended more than DAYS days ago.");
inline constexpr UiText kBeforeHelp = TOLVAM_TEXT(
    "Cli", "Only transactions that ended before DATE: month/day/year (4/20/2003) or ISO (2003-04-20).");
inline constexpr UiText kPasswordStdinHelp = TOLVAM_TEXT(
    "Cli", "Read the password from the first line of standard input (otherwise the saved password, "
           "from the keyring or the file).");
inline constexpr UiText kFormatHelp = TOLVAM_TEXT("Cli", "Output format: %1 (default %2).");
inline constexpr UiText kCommentHelp =
    TOLVAM_TEXT("Cli", "The one comment for every feedback; {partner}, {title} and {item} in it are filled "
                       "in for each transaction, {{ and }} write a brace.");
inline constexpr UiText kSkipTooLongHelp =
    TOLVAM_TEXT("Cli", "Post the others when a comment is past the site's limit (site/commentLimit) for "
                       "some transactions; otherwise nothing is posted.");
inline constexpr UiText kRandomHelp =
    TOLVAM_TEXT("Cli", "A comment drawn from the comment list for each feedback.");
inline constexpr UiText kDryRunHelp = TOLVAM_TEXT(
    "Cli", "Print each partner, item number and title with the comment it would get, or that a run would "
           "skip it, then the summary the run would print; post nothing.");
// A dry run's line for a row a run would skip, after the partner, item number and title and a tab: %1 the
// outcome's words, %2 the date it was left.
inline constexpr UiText kDryRunSkipped = TOLVAM_TEXT("Cli", "(%1 on %2)");
inline constexpr UiText kLimitHelp = TOLVAM_TEXT(
    "Cli", "Post at most N feedbacks; rows skipped as left before or as on the never list do not count.");
inline constexpr UiText kAgainHelp =
    TOLVAM_TEXT("Cli", "Post for transactions left before as well (otherwise they are skipped).");
inline constexpr UiText kDataDirHelp =
    TOLVAM_TEXT("Cli", "Use the data folder DIR (settings, saved password, comment list, history) instead of "
                       "the window's.");
// The program's name and version: the same in every language.
inline const QString kVersion = QStringLiteral("tolvam-cli (%1) %2.%3");

inline constexpr UiText kSinceHelp =
    TOLVAM_TEXT("Cli", "Only feedback posted from DATE on: 2026-12-16 or "
                       "12/16/2026 (from local midnight), or an ISO 8601 time.");

// The placeholders of the options' values in --help; the descriptions above name them.
inline constexpr UiText kIdValue = TOLVAM_TEXT("Cli", "ID");
inline constexpr UiText kDaysValue = TOLVAM_TEXT("Cli", "DAYS");
inline constexpr UiText kDateValue = TOLVAM_TEXT("Cli", "DATE");
inline constexpr UiText kFormatValue = TOLVAM_TEXT("Cli", "FORMAT");
inline constexpr UiText kTextValue = TOLVAM_TEXT("Cli", "TEXT");
inline constexpr UiText kNumberValue = TOLVAM_TEXT("Cli", "N");
inline constexpr UiText kFolderValue = TOLVAM_TEXT("Cli", "DIR");
// never's arguments: the three words are the command's own, typed as they stand in any language.
inline constexpr UiText kNeverActionsValue = TOLVAM_TEXT("Cli", "add|remove|list");
inline constexpr UiText kPartnerValue = TOLVAM_TEXT("Cli", "PARTNER");

// A line on standard error after each post when it is not a terminal (%1 of %2: the post's number
// and the run's, %3 the partner), and the bar's count on a terminal.
inline constexpr UiText kPostLeft = TOLVAM_TEXT("Cli", "%1 of %2: %3 left");
inline constexpr UiText kPostNotLeft = TOLVAM_TEXT("Cli", "%1 of %2: %3 could not be left");
inline constexpr UiText kPostAlreadyLeft =
    TOLVAM_TEXT("Cli", "%1 of %2: %3 already left; the site refused it again");
inline constexpr UiText kBarCount = TOLVAM_TEXT("Cli", "%1 of %2");
// The answer the command line gives, for the user, to a question a window would ask.
inline constexpr UiText kAnswerYes = TOLVAM_TEXT("Cli", "yes");
inline constexpr UiText kAnswerNo = TOLVAM_TEXT("Cli", "no");
inline constexpr UiText kAnswerCancel = TOLVAM_TEXT("Cli", "cancel");

inline constexpr UiText kUnexpectedArgument = TOLVAM_TEXT("Cli", "unexpected argument \"%1\"");
inline constexpr UiText kNoUser = TOLVAM_TEXT("Cli", "--user ID is required");
// A setting the window would warn of and run without: the command line runs on none (exit 3). %1 is
// what is wrong with it.
inline constexpr UiText kSettingRefused =
    TOLVAM_TEXT("Cli", "%1 Nothing was done: mend the setting and run again.");
inline constexpr UiText kNoPassword = TOLVAM_TEXT(
    "Cli",
    "no password: give it on standard input with --password-stdin, or save it in the window's sign-in");
inline constexpr UiText kKeyringLocked = TOLVAM_TEXT(
    "Cli", "the keyring holding the saved password is locked; give the password with "
           "--password-stdin, or set security/passwordStore=file in tolvam.ini and save it again");
inline constexpr UiText kKeyringSilent = TOLVAM_TEXT(
    "Cli", "the keyring did not answer within 5 seconds; give the password with "
           "--password-stdin, or set security/passwordStore=file in tolvam.ini and save it again");
inline constexpr UiText kNoKeyring = TOLVAM_TEXT(
    "Cli", "no keyring to read the saved password from (no session bus) and none saved in qlux.pwd for "
           "this user id; give the password with --password-stdin, or save it in the window's sign-in");
inline constexpr UiText kOlderThanOrBefore = TOLVAM_TEXT("Cli", "give --older-than or --before, not both");
inline constexpr UiText kBadDays =
    TOLVAM_TEXT("Cli", "--older-than needs a number of days from 0 to 36500, not \"%1\"");
inline constexpr UiText kBadDate = TOLVAM_TEXT(
    "Cli", "--before: the date \"%1\" cannot be read; write it as month/day/year (4/20/2003) or 2003-04-20");
inline constexpr UiText kBadDataDir = TOLVAM_TEXT("Cli", "--data-dir: \"%1\" is not a folder");
inline constexpr UiText kBadFormat = TOLVAM_TEXT("Cli", "--format must be one of: %1");
inline constexpr UiText kCommentOrRandom =
    TOLVAM_TEXT("Cli", "give exactly one of --comment TEXT and --random");
inline constexpr UiText kEmptyComment = TOLVAM_TEXT("Cli", "--comment needs a text that is not blank");
// A comment whose braces are wrong: %1 what is wrong (the words of the window's box).
inline constexpr UiText kBadPlaceholders = TOLVAM_TEXT("Cli", "--comment: %1");
// %1 the list's file, %2 its entry, %3 what is wrong.
inline constexpr UiText kBadListEntry = TOLVAM_TEXT("Cli", "--random: the comment list %1 holds \"%2\": %3");
// Rows whose comment would be past the limit: %1 the limit, %2 the rows (kTooLongRow each).
inline constexpr UiText kTooLongRows = TOLVAM_TEXT(
    "Cli", "the comment is past the site's limit of %1 characters for: %2; nothing was posted (shorten "
           "it, or give --skip-too-long to post the others)");
// %1 the partner, %2 the item number, %3 the comment's characters there.
inline constexpr UiText kTooLongRow = TOLVAM_TEXT("Cli", "%1 (item %2, %3 characters)");
inline constexpr UiText kBadLimit = TOLVAM_TEXT("Cli", "--limit needs a positive number, not \"%1\"");
inline constexpr UiText kEmptyList = TOLVAM_TEXT("Cli", "--random: the comment list %1 holds no comment");
inline constexpr UiText kUnreadList = TOLVAM_TEXT("Cli", "--random: the comment list %1 cannot be read: %2");
inline constexpr UiText kBadSince = TOLVAM_TEXT(
    "Cli",
    "--since: the date \"%1\" cannot be read; write it as 2026-12-16, 12/16/2026 or 2026-12-16T09:30:00");
inline constexpr UiText kHistoryUnavailable = TOLVAM_TEXT("Cli", "the feedback history cannot be read: %1");
inline constexpr UiText kNotSignedIn =
    TOLVAM_TEXT("Cli", "the site did not list the transactions: not signed in");

// A failed step on the terminal: "tolvam-cli: STAGE: MESSAGE (STATUS)".
inline const QString kFailureLine = QStringLiteral("%1: %2 (%3)");
inline const QString kFailureLineWithoutStatus = QStringLiteral("%1: %2");
inline constexpr UiText kStageSignIn = TOLVAM_TEXT("Cli", "sign-in");
inline constexpr UiText kStageRetrieval = TOLVAM_TEXT("Cli", "retrieval");
inline constexpr UiText kStagePage = TOLVAM_TEXT("Cli", "page %1");
inline constexpr UiText kStageFeedback = TOLVAM_TEXT("Cli", "feedback");

inline constexpr UiText kCannotCarry = TOLVAM_TEXT(
    "Cli", "the comment holds \"%1\", which the site's character set (%2) cannot carry; nothing was posted");

// The largest value --older-than takes, itself included: 36500 passes and 36501 is refused.
constexpr int kMostDays = 36500;

} // namespace tolvam::cli::CliTexts
