/*
 * Holds the wording of the command line: descriptions and option help for the parser, problem
 * texts for stderr, and the names of the stages a failed step belongs to. The numbered places are
 * filled with QString::arg where a text is used, so their numbers must match the order of the
 * arguments there. Problem texts carry no program name, since the code that prints them puts
 * "tolvam-cli: " in front.
 */
#pragma once

#include <QString>

namespace tolvam::cli::CliTexts {

inline const QString kProgramDescription = QStringLiteral(
    "Leaves feedback on the auction site without the window, on the window's own settings and files.");
inline const QString kUsage =
    QStringLiteral("usage: tolvam-cli COMMAND [OPTIONS]   (tolvam-cli COMMAND --help; tolvam-cli --version)");
inline const QString kUnknownCommand = QStringLiteral("unknown command \"%1\"; the commands are: %2");

inline const QString kListDescription = QStringLiteral("Lists the transactions awaiting feedback.");
inline const QString kLeaveDescription =
    QStringLiteral("Leaves positive feedback for the transactions awaiting it, one after another.");

inline const QString kHistoryDescription =
    QStringLiteral("Prints the feedback history: every feedback posted by the window or the command line.");

inline const QString kUserHelp = QStringLiteral("The user id to sign in with.");
inline const QString kOlderThanHelp = QStringLiteral("Only transactions that ended more than DAYS days ago.");
// The two ways of writing a date are promised again in kBadDate, so both texts change together
// with what ReadDate() accepts.
inline const QString kBeforeHelp = QStringLiteral(
    "Only transactions that ended before DATE: month/day/year (4/20/2003) or ISO (2003-04-20).");
// Only the first line is read; with this option the saved password is not looked up, even when
// that line is empty.
inline const QString kPasswordStdinHelp =
    QStringLiteral("Read the password from the first line of standard input (otherwise the saved password, "
                   "from the keyring or the file).");
// %1 is the list of the command's formats and %2 the first of them; history gets "Output format:
// table, csv, json (default table)."
inline const QString kFormatHelp = QStringLiteral("Output format: %1 (default %2).");
inline const QString kCommentHelp = QStringLiteral("The one comment for every feedback.");
inline const QString kRandomHelp = QStringLiteral("A comment drawn from the comment list for each feedback.");
inline const QString kDryRunHelp = QStringLiteral(
    "Print each partner with the comment it would get, or that a run would skip it; post nothing.");
// A dry run's line for a row a run would skip, after the partner and a tab: %1 the outcome's words,
// %2 the date it was left.
inline const QString kDryRunSkipped = QStringLiteral("(%1 on %2)");
inline const QString kLimitHelp =
    QStringLiteral("Post at most N feedbacks; rows skipped as left before do not count.");
inline const QString kAgainHelp =
    QStringLiteral("Post for transactions left before as well (otherwise they are skipped).");
inline const QString kDataDirHelp =
    QStringLiteral("Use the data folder DIR (settings, saved password, comment list, history) instead of "
                   "the window's.");
inline const QString kVersion = QStringLiteral("tolvam-cli (%1) %2.%3");

// SinceTime() in History.cpp decides what is accepted; this text and kBadSince describe its forms
// and have to follow it.
inline const QString kSinceHelp = QStringLiteral("Only feedback posted from DATE on: 2026-12-16 or "
                                                 "12/16/2026 (from local midnight), or an ISO 8601 time.");

// %1 is the first argument after the command's name that belongs to no option.
inline const QString kUnexpectedArgument = QStringLiteral("unexpected argument \"%1\"");
inline const QString kNoUser = QStringLiteral("--user ID is required");
// Given when either source of the password yields an empty one, so it names both ways to supply
// it. It ends the run with the usage code, unlike the two keyring texts below, which end it with
// kExitRefused.
inline const QString kNoPassword = QStringLiteral(
    "no password: give it on standard input with --password-stdin, or save it in the window's sign-in");
inline const QString kKeyringLocked =
    QStringLiteral("the keyring holding the saved password is locked; give the password with "
                   "--password-stdin, or set security/passwordStore=file in tolvam.ini and save it again");
// Chosen for every refusal of the keyring other than Locked.
inline const QString kKeyringSilent =
    QStringLiteral("the keyring did not answer within 5 seconds; give the password with "
                   "--password-stdin, or set security/passwordStore=file in tolvam.ini and save it again");
inline const QString kOlderThanOrBefore = QStringLiteral("give --older-than or --before, not both");
// The 36500 is written out here, not filled in from kMostDays, so the two must be changed
// together.
inline const QString kBadDays =
    QStringLiteral("--older-than needs a number of days from 0 to 36500, not \"%1\"");
inline const QString kBadDate = QStringLiteral(
    "--before: the date \"%1\" cannot be read; write it as month/day/year (4/20/2003) or 2003-04-20");
// An empty value gets this message as well and then shows as "".
inline const QString kBadDataDir = QStringLiteral("--data-dir: \"%1\" is not a folder");
inline const QString kBadFormat = QStringLiteral("--format must be one of: %1");
inline const QString kCommentOrRandom = QStringLiteral("give exactly one of --comment TEXT and --random");
inline const QString kEmptyComment = QStringLiteral("--comment needs a text");
inline const QString kBadLimit = QStringLiteral("--limit needs a positive number, not \"%1\"");
inline const QString kEmptyList = QStringLiteral("--random: the comment list %1 holds no comment");
inline const QString kBadSince = QStringLiteral(
    "--since: the date \"%1\" cannot be read; write it as 2026-12-16, 12/16/2026 or 2026-12-16T09:30:00");
// %1 is the message that opening the history gave; the run then ends without output on stdout.
inline const QString kHistoryUnavailable = QStringLiteral("the feedback history cannot be read: %1");
inline const QString kNotSignedIn = QStringLiteral("the site did not list the transactions: not signed in");

// A failed step on the terminal: "tolvam-cli: STAGE: MESSAGE (STATUS)".
inline const QString kFailureLine = QStringLiteral("%1: %2 (%3)");
// Used when the status is empty, so that no empty brackets follow the message. Both lines are
// filled by one arg call with all its values, which keeps a %1 inside a site's message from being
// replaced.
inline const QString kFailureLineWithoutStatus = QStringLiteral("%1: %2");
inline const QString kStageSignIn = QStringLiteral("sign-in");
inline const QString kStageRetrieval = QStringLiteral("retrieval");
// %1 is the page opened last; until one has been opened, kStageRetrieval stands instead.
inline const QString kStagePage = QStringLiteral("page %1");
inline const QString kStageFeedback = QStringLiteral("feedback");

inline const QString kCannotCarry = QStringLiteral(
    "the comment holds \"%1\", which the site's character set (%2) cannot carry; nothing was posted");

// The largest value --older-than takes, itself included: 36500 passes and 36501 is refused.
constexpr int kMostDays = 36500;

} // namespace tolvam::cli::CliTexts
