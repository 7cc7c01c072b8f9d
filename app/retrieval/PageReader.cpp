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

bool PageReader::Do(const UiText& problem, FunctionRef<TextFault()> step) {
    return run_.Check([&]() -> StepFailure {
        const TextFault fault = step();
        if (!fault)
            return std::nullopt;
        recordFailed_ = true;
        // What the page lacked (only the record steps' messages name the record's position), then why
        // the text operation could not be done, in brackets. Worded only when a report shows it.
        return Failure(
            FailureKind::Reading,
            Words(kReadingFailure, {Words(problem, {Words::Number(values.marker)}), fault.Said()}));
    });
}

bool PageReader::Stage1(const TransactionPage& page, QByteArray& passToken) {
    const QByteArray& P = page.text;
    ReadingValues& v = values;
    Do(kNoPassField, [&] { return Find(1, P, kPassField).Into(v.passField); });              // 1.
    Do(kNoPassField, [&] { return Mid(P, v.passField, kPassFieldLength).Into(passToken); }); // 2.
    Do(kNoPassField, [&] { return Find(1, passToken, ".").Into(v.passDot); });               // 3.
    run_.Step([&] { hooks_.status(kStage1); });                                              // 4.
    if (run_.Test([&] { return v.passDot == 0; }))                                           // 5.
        return false;
    Do(kPassUnclosed, [&] { return Find(v.passDot, passToken, "\"").Into(v.passQuote); }); // 6.
    Do(kPassUnclosed,
       [&] { return Trim(Mid(passToken, v.passDot, v.passQuote - v.passDot)).Into(passToken); }); // 7.
    run_.Step([&] { hooks_.status(kStage1Complete); });                                           // 8.
    return true;
}

void PageReader::FindNextRecord(const TransactionPage& page, qsizetype start) {
    // Not a reading step of a record: a fault is reported in the text operation's own words.
    run_.Check([&]() -> StepFailure {
        const TextFault fault = Find(start, page.upper, kRecordMarker).Into(values.marker);
        return fault ? StepFailure(Failure(FailureKind::Reading, fault.Said())) : std::nullopt;
    });
}

RecordEnd PageReader::ReadRecord(const TransactionPage& page) {
    const QByteArray& P = page.text;
    const QByteArray& U = page.upper;
    ReadingValues& v = values;
    // A cut that fails leaves its text empty, never the previous record's.
    v.type.clear();
    v.userId.clear();
    v.title.clear();
    v.itemNumber.clear();
    v.endTime.clear();
    v.transactId.clear();
    recordFailed_ = false;
    const auto cell = [this](int column, QByteArrayView text) {
        const auto write = [&] { hooks_.setCell(column, text); };
        run_.Step([&write] { write(); });
    };

    // Type: the text between the ">" before the marker and the marker's colon.
    Do(kNoTagBeforeRecord, [&] { return FindBack(P, ">", v.marker).Into(v.tagEnd); }); // 1.
    Do(kNoTagBeforeRecord, [&] { return Find(v.tagEnd, P, "<").Into(v.textEnd); });    // 2.
    Do(kTypeUnclosed,
       [&] { return Trim(Mid(P, v.tagEnd + 1, v.textEnd - v.tagEnd - 4)).Into(v.type); }); // 3.
    run_.Assign(v.type, [&] { return RemoveAll(v.type, kLineEnd); });                      // 4.
    cell(kColumnType, Trim(v.type));                                                       // 5.
    // User ID: the text of the next link.
    Do(kNoUserLink, [&] { return Find(v.textEnd + 1, U, kLinkEnd).Into(v.textEnd); }); // 6.
    Do(kNoUserLink, [&] { return FindBack(P, ">", v.textEnd).Into(v.tagEnd); });       // 7.
    Do(kUserUnclosed,
       [&] { return Trim(Mid(P, v.tagEnd + 1, v.textEnd - v.tagEnd - 1)).Into(v.userId); }); // 8.
    run_.Assign(v.userId, [&] { return RemoveAll(v.userId, kLineEnd); });                    // 9.
    cell(kColumnUserId, Trim(v.userId));                                                     // 10.
    // Title: the text of the link after "Item Title:", inside its font tag.
    Do(kNoTitleLink, [&] { return Find(v.marker + 1, U, kItemTitle).Into(v.titleLabel); }); // 11.
    Do(kNoTitleLink, [&] { return Find(v.titleLabel + 1, U, kLinkEnd).Into(v.textEnd); });  // 12.
    Do(kNoTitleLink, [&] { return FindBack(P, ">", v.textEnd).Into(v.tagEnd); });           // 13.
    Do(kTitleAtPageStart, [&] { return FindBack(P, ">", v.tagEnd - 1).Into(v.tagEnd); });   // 14.
    Do(kTitleUnclosed,
       [&] { return Trim(Mid(P, v.tagEnd + 1, v.textEnd - v.tagEnd - 1)).Into(v.title); }); // 15.
    run_.Assign(v.title, [&] { return RemoveAll(v.title, kFontEnd.Text()); });              // 16.
    cell(kColumnTitle, Trim(v.title));                                                      // 17.
    // Item#: from the last lower-case "item=" before the title up to the next double quote.
    Do(kTitleAtPageStart, [&] { return FindBack(P, kItemKey, v.tagEnd - 1).Into(v.tagEnd); }); // 18.
    Do(kItemUnclosed, [&] { return Find(v.tagEnd + 1, P, "=").Into(v.tagEnd); });              // 19.
    Do(kItemUnclosed, [&] { return Find(v.tagEnd + 1, P, "\"").Into(v.textEnd); });            // 20.
    Do(kItemUnclosed,
       [&] { return Mid(P, v.tagEnd + 1, v.textEnd - v.tagEnd - 1).Into(v.itemNumber); }); // 21.
    cell(kColumnItem, Trim(v.itemNumber));                                                 // 22.
    // End Time: the text before the second "</FONT>" after "Time:".
    Do(kNoEndTimeEnd, [&] { return Find(v.tagEnd + 1, U, kTime).Into(v.timeLabel); });     // 23.
    Do(kNoEndTimeEnd, [&] { return Find(v.timeLabel + 1, U, kFontEnd).Into(v.textEnd); }); // 24.
    Do(kNoEndTimeEnd, [&] { return Find(v.textEnd + 1, U, kFontEnd).Into(v.textEnd); });   // 25.
    Do(kNoEndTimeEnd, [&] { return FindBack(P, ">", v.textEnd).Into(v.tagEnd); });         // 26.
    Do(kEndTimeUnclosed,
       [&] { return Trim(Mid(P, v.tagEnd + 1, v.textEnd - v.tagEnd - 1)).Into(v.endTime); }); // 27.
    run_.Check([&]() -> StepFailure {                                                         // 28.
        // Shorter than its time zone: the cut of its date fails, and there is no date either.
        const TextResult<QByteArrayView> date = Left(v.endTime, v.endTime.size() - kTimeZoneLength);
        const std::optional<QDateTime> read = date.fault ? std::nullopt : ReadDate(date.value);
        if (!read)
            return Failure(FailureKind::Reading,
                           Words(kEndTimeNotDate,
                                 {Words::Number(v.marker), Words::Plain(QString::fromLatin1(v.endTime))}));
        v.endDate = read;
        return std::nullopt;
    });
    if (run_.Test([&] { return !hooks_.thresholdText().isEmpty(); })) { // 29.
        if (run_.Test([&] {                                             // 30.
                const QString box = hooks_.thresholdText();
                const std::optional<QDateTime> threshold = ReadDate(box.toLatin1());
                if (!threshold)
                    throw Failure(FailureKind::Reading, Words(kThresholdNotDate, {Words::Plain(box)}));
                return v.endDate && *threshold < *v.endDate;
            }))
            return RecordEnd::ThresholdReached;
    }
    cell(kColumnEndTime, v.endTime); // 31.
    // TransactID: the value of the field named after it.
    Do(kTransactIdUnclosed, [&] { return Find(v.tagEnd + 1, U, kTransactId).Into(v.idQuote); }); // 32.
    Do(kTransactIdUnclosed, [&] { return Find(v.idQuote + 1, U, kValue).Into(v.idQuote); });     // 33.
    Do(kTransactIdUnclosed, [&] { return Find(v.idQuote + 1, U, "\"").Into(v.idQuote); });       // 34.
    Do(kTransactIdUnclosed, [&] { return Find(v.idQuote + 1, U, "\"").Into(v.idEnd); });         // 35.
    Do(kTransactIdUnclosed,
       [&] { return Trim(Mid(P, v.idQuote + 1, v.idEnd - v.idQuote - 1)).Into(v.transactId); }); // 36.
    cell(kColumnTransactId, v.transactId);                                                       // 37.
    return recordFailed_ ? RecordEnd::Unread : RecordEnd::Read;
}

} // namespace tolvam
