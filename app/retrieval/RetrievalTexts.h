#pragma once

#include "core/UiText.h"

#include "retrieval/PageText.h"

#include <QByteArray>
#include <QString>

// The texts of the retrieval: what the user sees, the site's address of a page, the markers the page
// reader looks for, and the messages of the error report.
namespace tolvam::RetrievalTexts {

// The operation.
inline const QString kProcedure = QStringLiteral("cmdGetFeedback");
inline const QString kPagePath =
    QStringLiteral("/aw-cgi/eBayISAPI.dll?GetAndShowTransactions&item=0&nflw=1&page=");

// The counter label and the status line.
inline constexpr UiText kCounterStart = TOLVAM_TEXT("Retrieval", "-- Feedbacks Retrieved");
inline constexpr UiText kCounterCount = TOLVAM_TEXT("Retrieval", " Feedbacks Retrieved.");
inline constexpr UiText kCounterComplete = TOLVAM_TEXT("Retrieval", " -- COMPLETE.");
// Instead of " -- COMPLETE." when the retrieval was stopped before the list's end.
inline constexpr UiText kCounterStopped = TOLVAM_TEXT("Retrieval", " -- STOPPED.");
inline constexpr UiText kOpeningPage = TOLVAM_TEXT("Retrieval", "Opening feedback page ");
inline const QString kOpeningPageEnd = QStringLiteral("...");
inline constexpr UiText kPageRetrieved = TOLVAM_TEXT("Retrieval", "Feedback page retrieved.");
inline constexpr UiText kStage1 = TOLVAM_TEXT("Retrieval", "Parsing stage 1...");
inline constexpr UiText kStage1Complete = TOLVAM_TEXT("Retrieval", "Parsing stage 1 complete.");
inline constexpr UiText kRecordDone = TOLVAM_TEXT("Retrieval", "Completed Retrieval of Feedback # ");
inline constexpr UiText kThresholdReached = TOLVAM_TEXT("Retrieval", "Date threshold reached.");
inline constexpr UiText kRetrievalComplete = TOLVAM_TEXT("Retrieval", "Feedback retrieval complete.");
// Before anything is fetched, for a date box the date reader cannot read (%1: the text as typed).
inline constexpr UiText kDateUnreadable = TOLVAM_TEXT(
    "Retrieval",
    "The date %1 cannot be read. Write it as month/day/year (4/20/2003), as year-month-day (2003-04-20) "
    "or with the month's name (Apr 20, 2003), or choose All.");
// Ends of our own, against a site that would never let the retrieval end.
inline constexpr UiText kStoppedRepeat = TOLVAM_TEXT("Retrieval", "Stopped: the site repeated page %1.");
inline constexpr UiText kStoppedPageLimit =
    TOLVAM_TEXT("Retrieval", "Stopped: the site still listed transactions after page %1.");
constexpr int kMostPages = 1000;
// The user stopped the retrieval (Esc); the page in flight, if any, was cancelled.
inline constexpr UiText kRetrievalStopped = TOLVAM_TEXT("Retrieval", "Retrieval stopped.");

// What the page reader looks for. The marker and the labels are looked up in the upper-case copy.
inline const PageText::Needle kPassField("name=\"pass");
constexpr qsizetype kPassFieldLength = 45;
inline const PageText::Needle kRecordMarker(":\r\n</A>");
inline const PageText::Needle kLinkEnd("</A>");
inline const PageText::Needle kItemTitle("ITEM TITLE:");
inline const PageText::Needle kFontEnd("</FONT>");
inline const PageText::Needle kItemKey("item=");
inline const PageText::Needle kTime("TIME:");
inline const PageText::Needle kTransactId("TRANSACTID");
inline const PageText::Needle kValue("VALUE=");
inline const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
constexpr qsizetype kTimeZoneLength = 4; // " PDT": the end time's last characters, not read as a date

// Failures of the text operations (what the step was asked to do).
inline constexpr UiText kFindStart = TOLVAM_TEXT("Retrieval", "a search cannot start at position %1");
inline constexpr UiText kFindBackStart =
    TOLVAM_TEXT("Retrieval", "a backward search cannot start at position %1");
inline constexpr UiText kMidStart = TOLVAM_TEXT("Retrieval", "a cut cannot start at position %1");
inline constexpr UiText kMidCount = TOLVAM_TEXT("Retrieval", "a cut cannot be %1 characters long");
inline constexpr UiText kLeftCount = TOLVAM_TEXT("Retrieval", "a cut cannot be %1 characters long");

// A reading step's failure: what the page lacked (%1), then why the text operation could not be done
// (%2).
inline constexpr UiText kReadingFailure = TOLVAM_TEXT("Retrieval", "%1 (%2)");
// Failures of the reading steps, as the error report shows them (%1: the record's position).
inline constexpr UiText kNoPassField =
    TOLVAM_TEXT("Retrieval", "The page has no pass field (name=\"pass): it is not a page of transactions.");
inline constexpr UiText kPassUnclosed =
    TOLVAM_TEXT("Retrieval", "The pass field has no closing double quote after its \".\".");
inline constexpr UiText kNoTagBeforeRecord =
    TOLVAM_TEXT("Retrieval", "No '>' before the record at position %1.");
inline constexpr UiText kTypeUnclosed = TOLVAM_TEXT(
    "Retrieval", "The type of the record at position %1 has no end: a '<' follows its '>' too closely.");
inline constexpr UiText kNoUserLink =
    TOLVAM_TEXT("Retrieval", "No link end after the type of the record at position %1.");
inline constexpr UiText kUserUnclosed =
    TOLVAM_TEXT("Retrieval", "The user id of the record at position %1 has no end.");
inline constexpr UiText kNoTitleLink =
    TOLVAM_TEXT("Retrieval", "No link end after \"Item Title:\" of the record at position %1.");
inline constexpr UiText kTitleAtPageStart = TOLVAM_TEXT(
    "Retrieval", "The title of the record at position %1 has no '>' before it but the page's first.");
inline constexpr UiText kTitleUnclosed =
    TOLVAM_TEXT("Retrieval", "The title of the record at position %1 has no end.");
inline constexpr UiText kItemUnclosed = TOLVAM_TEXT(
    "Retrieval",
    "The item number of the record at position %1 has no end: no double quote after its \"item=\".");
inline constexpr UiText kNoEndTimeEnd =
    TOLVAM_TEXT("Retrieval", "No second \"</FONT>\" after \"Time:\" of the record at position %1.");
inline constexpr UiText kEndTimeUnclosed =
    TOLVAM_TEXT("Retrieval", "The end time of the record at position %1 has no end.");
inline constexpr UiText kEndTimeNotDate =
    TOLVAM_TEXT("Retrieval", "The end time \"%2\" of the record at position %1 is not a date.");
inline constexpr UiText kThresholdNotDate = TOLVAM_TEXT(
    "Retrieval",
    "The date box holds \"%1\", which is not a date; write it as month/day/year, e.g. 4/20/2003.");
inline constexpr UiText kTransactIdUnclosed = TOLVAM_TEXT(
    "Retrieval", "The transaction id of the record at position %1 has no end: no value in double quotes "
                 "after \"TransactID\".");

} // namespace tolvam::RetrievalTexts
