/*
 * Cuts the fields of transaction records out of a downloaded page by searching for markers and
 * taking the bytes between two positions. The caller fills a TransactionPage, runs Stage1 once for
 * it, then alternates FindNextRecord, which sets values.m, with ReadRecord, which starts from that
 * position. Markers are mostly sought in the upper-case copy, while cuts come from the original
 * bytes. Positions and cuts are kept in `values`, which the steps share, so each step depends on
 * those before it. Finished cells leave through the hooks.
 */
#include "retrieval/PageReader.h"

#include "core/StepRunner.h"
#include "core/TransactionRow.h"
#include "retrieval/DateReader.h"
#include "retrieval/MessageText.h"
#include "retrieval/PageText.h"
#include "retrieval/RetrievalTexts.h"

#include <QStringBuilder>
#include <utility>

namespace tolvam {

using namespace PageText;
using namespace RetrievalTexts;

void TransactionPage::Set(QByteArray page) {
    // The copy has to be made first: after the move `page` no longer holds the text.
    upper = UpperCase(page);
    text = std::move(page);
}

// The runner is held by reference and must outlive the reader.
PageReader::PageReader(StepRunner& run, Hooks hooks) : run_(run), hooks_(std::move(hooks)) {}

// Runs one step under the runner and, on a fault, words the report as the problem followed by the
// reason in brackets. A marker that is not found is no fault here: Find then gives 0, and a later
// cut with an impossible start or count is what fails.
bool PageReader::Do(const UiText& problemText, FunctionRef<TextFault()> step) {
    return run_.Check([&]() -> StepFailure {
        const TextFault fault = step();
        if (!fault)
            return std::nullopt;
        const QString problem = problemText.Text(); // translated only for a report
        const QString why = fault.Message();
        // What the page lacked (only the record steps' messages name the record's position), then why
        // the text operation could not be done, in brackets; made in one piece.
        const QLatin1String opening(" (");
        QString message;
        message.reserve(problem.size() + NumberText::kMostCharacters + opening.size() + why.size() + 1);
        AppendWithNumber(message, problem, values.m);
        message += opening;
        message += why;
        message += QLatin1Char(')');
        return message;
    });
}

// Cuts a piece of fixed length at the pass field and takes a "." in it as the sign of a signed-in
// user. Without one it returns false, and the token is left as the uncut piece.
bool PageReader::Stage1(const TransactionPage& page, QByteArray& passToken) {
    const QByteArray& P = page.text;
    ReadingValues& v = values;
    Do(kNoPassField, [&] { return Find(1, P, kPassField).Into(v.a); });              // 1.
    Do(kNoPassField, [&] { return Mid(P, v.a, kPassFieldLength).Into(passToken); }); // 2.
    Do(kNoPassField, [&] { return Find(1, passToken, ".").Into(v.d); });             // 3.
    run_.Step([&] { hooks_.status(kStage1); });                                      // 4.
    if (run_.Test([&] { return v.d == 0; }))                                         // 5.
        return false;
    Do(kPassUnclosed, [&] { return Find(v.d, passToken, "\"").Into(v.q); });                 // 6.
    // The token includes its dot: with the dot at 4 and the quote at 9, five bytes from 4 to 8 are
    // kept. A missing quote gives q = 0, so the count is negative and this step reports it.
    Do(kPassUnclosed, [&] { return Trim(Mid(passToken, v.d, v.q - v.d)).Into(passToken); }); // 7.
    run_.Step([&] { hooks_.status(kStage1Complete); });                                      // 8.
    return true;
}

void PageReader::FindNextRecord(const TransactionPage& page, qsizetype start) {
    // Not a reading step of a record: a fault is reported in the text operation's own words.
    run_.Check([&]() -> StepFailure {
        // A start beyond the end of the page gives 0, the same as no further record.
        const TextFault fault = Find(start, page.upper, kRecordMarker).Into(values.m);
        return fault ? StepFailure(fault.Message()) : std::nullopt;
    });
}

// The fields must be read in this order, because g and l carry the place in the page from one
// field to the next; only the title's search goes back to the marker at m.
RecordEnd PageReader::ReadRecord(const TransactionPage& page) {
    const QByteArray& P = page.text;
    const QByteArray& U = page.upper;
    ReadingValues& v = values;
    // The hook gets a view of bytes that the next record may overwrite, so a hook that keeps the
    // cell must copy it, as GetFeedback's does.
    const auto cell = [this](int column, QByteArrayView text) {
        const auto write = [&] { hooks_.setCell(column, text); };
        run_.Step([&write] { write(); });
    };

    // Type: the text between the ">" before the marker and the marker's colon.
    Do(kNoTagBeforeRecord, [&] { return FindBack(P, ">", v.m).Into(v.g); });              // 1.
    Do(kNoTagBeforeRecord, [&] { return Find(v.g, P, "<").Into(v.l); });                  // 2.
    // The text between the tags has l - g - 1 bytes, and this count leaves out its last three too.
    // With ">" at 10 and "<" at 25 it takes 11 bytes, 11 to 21. A text shorter than three bytes
    // makes the count negative, which is a fault.
    Do(kTypeUnclosed, [&] { return Trim(Mid(P, v.g + 1, v.l - v.g - 4)).Into(v.type); }); // 3.
    run_.Assign(v.type, [&] { return RemoveAll(v.type, kLineEnd); });                     // 4.
    // Trimmed again because removing a line end can bare spaces that stood behind it.
    cell(kColumnType, Trim(v.type));                                                      // 5.
    // User ID: the text of the next link.
    Do(kNoUserLink, [&] { return Find(v.l + 1, U, kLinkEnd).Into(v.l); });                  // 6.
    Do(kNoUserLink, [&] { return FindBack(P, ">", v.l).Into(v.g); });                       // 7.
    Do(kUserUnclosed, [&] { return Trim(Mid(P, v.g + 1, v.l - v.g - 1)).Into(v.userId); }); // 8.
    run_.Assign(v.userId, [&] { return RemoveAll(v.userId, kLineEnd); });                   // 9.
    cell(kColumnUserId, Trim(v.userId));                                                    // 10.
    // Title: the text of the link after "Item Title:", inside its font tag.
    Do(kNoTitleLink, [&] { return Find(v.m + 1, U, kItemTitle).Into(v.t); });               // 11.
    Do(kNoTitleLink, [&] { return Find(v.t + 1, U, kLinkEnd).Into(v.l); });                 // 12.
    Do(kNoTitleLink, [&] { return FindBack(P, ">", v.l).Into(v.g); });                      // 13.
    // Step 13 stopped at the ">" of the font's end tag, so one more step back reaches the ">" that
    // opens the title. In "<A><FONT>Lamp</FONT></A>" l is 21 and g goes from 20 to 9; the cut is
    // "Lamp</FONT>", and step 16 takes the end tag off.
    Do(kTitleAtPageStart, [&] { return FindBack(P, ">", v.g - 1).Into(v.g); });             // 14.
    Do(kTitleUnclosed, [&] { return Trim(Mid(P, v.g + 1, v.l - v.g - 1)).Into(v.title); }); // 15.
    run_.Assign(v.title, [&] { return RemoveAll(v.title, kFontEnd.Text()); });              // 16.
    cell(kColumnTitle, Trim(v.title));                                                      // 17.
    // Item#: from the last lower-case "item=" before the title up to the next double quote.
    Do(kTitleAtPageStart, [&] { return FindBack(P, kItemKey, v.g - 1).Into(v.g); });      // 18.
    // Moves g from the key to its "=", so that the cut begins right behind it: in item=123" the
    // "=" is at 5 and the quote at 9, which leaves three bytes from 6.
    Do(kItemUnclosed, [&] { return Find(v.g + 1, P, "=").Into(v.g); });                   // 19.
    Do(kItemUnclosed, [&] { return Find(v.g + 1, P, "\"").Into(v.l); });                  // 20.
    Do(kItemUnclosed, [&] { return Mid(P, v.g + 1, v.l - v.g - 1).Into(v.itemNumber); }); // 21.
    cell(kColumnItem, Trim(v.itemNumber));                                                // 22.
    // End Time: the text before the second "</FONT>" after "Time:".
    Do(kNoEndTimeEnd, [&] { return Find(v.g + 1, U, kTime).Into(v.k); });                       // 23.
    Do(kNoEndTimeEnd, [&] { return Find(v.k + 1, U, kFontEnd).Into(v.l); });                    // 24.
    Do(kNoEndTimeEnd, [&] { return Find(v.l + 1, U, kFontEnd).Into(v.l); });                    // 25.
    Do(kNoEndTimeEnd, [&] { return FindBack(P, ">", v.l).Into(v.g); });                         // 26.
    Do(kEndTimeUnclosed, [&] { return Trim(Mid(P, v.g + 1, v.l - v.g - 1)).Into(v.endTime); }); // 27.
    run_.Check([&]() -> StepFailure {                                                           // 28.
        // Shorter than its time zone: the cut of its date fails, and there is no date either.
        const TextResult<QByteArrayView> date = Left(v.endTime, v.endTime.size() - kTimeZoneLength);
        const std::optional<QDateTime> read = date.fault ? std::nullopt : ReadDate(date.value);
        // Returning here leaves endDate as an earlier record set it, or empty, and step 30
        // compares with that.
        if (!read)
            return kEndTimeNotDate.arg(QLatin1String(NumberText(v.m)),
                                       QLatin1String(QByteArrayView(v.endTime)));
        v.endDate = read;
        return std::nullopt;
    });
    if (run_.Test([&] { return !hooks_.thresholdText().isEmpty(); })) { // 29.
        if (run_.Test([&] {                                             // 30.
                const QString box = hooks_.thresholdText();
                const std::optional<QDateTime> threshold = ReadDate(box.toLatin1());
                if (!threshold)
                    throw Failure(kThresholdNotDate.arg(box));
                // Strictly later: a record ending exactly at the threshold is still listed, and
                // one without a date never ends the reading. The cells written before this point
                // belong to a row the caller drops.
                return v.endDate && *threshold < *v.endDate;
            }))
            return RecordEnd::ThresholdReached;
    }
    // Shown with the time zone that step 28 left out for the date.
    cell(kColumnEndTime, v.endTime); // 31.
    // TransactID: the value of the field named after it.
    Do(kTransactIdUnclosed, [&] { return Find(v.g + 1, U, kTransactId).Into(v.x); });                 // 32.
    Do(kTransactIdUnclosed, [&] { return Find(v.x + 1, U, kValue).Into(v.x); });                      // 33.
    Do(kTransactIdUnclosed, [&] { return Find(v.x + 1, U, "\"").Into(v.x); });                        // 34.
    Do(kTransactIdUnclosed, [&] { return Find(v.x + 1, U, "\"").Into(v.y); });                        // 35.
    // The quotes were found in the upper-case copy, but the cut is from P, so the id keeps its
    // case. With quotes at 7 and 11 it takes three bytes, 8 to 10.
    Do(kTransactIdUnclosed, [&] { return Trim(Mid(P, v.x + 1, v.y - v.x - 1)).Into(v.transactId); }); // 36.
    cell(kColumnTransactId, v.transactId);                                                            // 37.
    return RecordEnd::Read;
}

} // namespace tolvam
