#pragma once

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
inline const QString kCounterStart = QStringLiteral("-- Feedbacks Retrieved");
inline const QString kCounterCount = QStringLiteral(" Feedbacks Retrieved.");
inline const QString kCounterComplete = QStringLiteral(" -- COMPLETE.");
// Instead of " -- COMPLETE." when the retrieval was stopped before the list's end.
inline const QString kCounterStopped = QStringLiteral(" -- STOPPED.");
inline const QString kOpeningPage = QStringLiteral("Opening feedback page ");
inline const QString kOpeningPageEnd = QStringLiteral("...");
inline const QString kPageRetrieved = QStringLiteral("Feedback page retrieved.");
inline const QString kStage1 = QStringLiteral("Parsing stage 1...");
inline const QString kStage1Complete = QStringLiteral("Parsing stage 1 complete.");
inline const QString kNeedToLogin = QStringLiteral("Need to login...");
inline const QString kRecordDone = QStringLiteral("Completed Retrieval of Feedback # ");
inline const QString kThresholdReached = QStringLiteral("Date threshold reached.");
inline const QString kRetrievalComplete = QStringLiteral("Feedback retrieval complete.");
inline const QString kLoginFirst = QStringLiteral("You must login first.");
// Before anything is fetched, for a date box the date reader cannot read (%1: the text as typed).
inline const QString kDateUnreadable = QStringLiteral(
    "The date %1 cannot be read. Write it as month/day/year, for example 4/20/2003, or choose All.");
// Ends of our own, against a site that would never let the retrieval end.
inline const QString kStoppedRepeat = QStringLiteral("Stopped: the site repeated page %1.");
inline const QString kStoppedPageLimit =
    QStringLiteral("Stopped: the site still listed transactions after page %1.");
constexpr int kMostPages = 1000;
// The user stopped the retrieval (Esc); the page in flight, if any, was cancelled.
inline const QString kRetrievalStopped = QStringLiteral("Retrieval stopped.");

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
inline const QString kFindStart = QStringLiteral("a search cannot start at position %1");
inline const QString kFindBackStart = QStringLiteral("a backward search cannot start at position %1");
inline const QString kMidStart = QStringLiteral("a cut cannot start at position %1");
inline const QString kMidCount = QStringLiteral("a cut cannot be %1 characters long");
inline const QString kLeftCount = QStringLiteral("a cut cannot be %1 characters long");

// Failures of the reading steps, as the error report shows them (%1: the record's position).
inline const QString kNoPassField =
    QStringLiteral("The page has no pass field (name=\"pass): it is not a page of transactions.");
inline const QString kPassUnclosed =
    QStringLiteral("The pass field has no closing double quote after its \".\".");
inline const QString kNoTagBeforeRecord = QStringLiteral("No '>' before the record at position %1.");
inline const QString kTypeUnclosed =
    QStringLiteral("The type of the record at position %1 has no end: a '<' follows its '>' too closely.");
inline const QString kNoUserLink = QStringLiteral("No link end after the type of the record at position %1.");
inline const QString kUserUnclosed = QStringLiteral("The user id of the record at position %1 has no end.");
inline const QString kNoTitleLink =
    QStringLiteral("No link end after \"Item Title:\" of the record at position %1.");
inline const QString kTitleAtPageStart =
    QStringLiteral("The title of the record at position %1 has no '>' before it but the page's first.");
inline const QString kTitleUnclosed = QStringLiteral("The title of the record at position %1 has no end.");
inline const QString kItemUnclosed = QStringLiteral(
    "The item number of the record at position %1 has no end: no double quote after its \"item=\".");
inline const QString kNoEndTimeEnd =
    QStringLiteral("No second \"</FONT>\" after \"Time:\" of the record at position %1.");
inline const QString kEndTimeUnclosed =
    QStringLiteral("The end time of the record at position %1 has no end.");
inline const QString kEndTimeNotDate =
    QStringLiteral("The end time \"%2\" of the record at position %1 is not a date.");
inline const QString kThresholdNotDate = QStringLiteral(
    "The date box holds \"%1\", which is not a date; write it as month/day/year, e.g. 4/20/2003.");
inline const QString kTransactIdUnclosed =
    QStringLiteral("The transaction id of the record at position %1 has no end: no value in double quotes "
                   "after \"TransactID\".");

} // namespace tolvam::RetrievalTexts
