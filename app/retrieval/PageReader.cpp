#include "retrieval/PageReader.h"

#include "core/StepRunner.h"
#include "core/TransactionRow.h"
#include "retrieval/DateReader.h"
#include "retrieval/PageText.h"
#include "retrieval/RetrievalTexts.h"

#include <QStringBuilder>
#include <utility>

namespace tolvam {

using namespace PageText;
using namespace RetrievalTexts;

void TransactionPage::Set(QByteArray page) {
    upper = UpperCase(page);
    text = std::move(page);
}

PageReader::PageReader(StepRunner& run, Hooks hooks) : run_(run), hooks_(std::move(hooks)) {}

template <typename Step> bool PageReader::Do(const QString& problem, Step step) {
    // The runner's step captures one pointer, so that running it allocates nothing (the reading runs
    // some forty steps a record). A text operation's failure is put in the reading's words where the
    // runner catches it, not caught and thrown again: an unreadable page fails many steps in a row.
    const auto explain = [&](const Failure& failure) {
        if (!dynamic_cast<const TextOperationFailure*>(&failure))
            return failure.Message();
        // Only the record steps' messages name the record's position.
        const QString what = problem.contains(QLatin1String("%1")) ? problem.arg(values.m) : problem;
        return QString(what % QLatin1String(" (") % failure.Message() % QLatin1Char(')'));
    };
    return run_.Step([&step] { step(); }, explain);
}

bool PageReader::Stage1(const TransactionPage& page, QByteArray& passToken) {
    const QByteArray& P = page.text;
    ReadingValues& v = values;
    Do(kNoPassField, [&] { v.a = Find(1, P, kPassField); });                            // 1.
    Do(kNoPassField, [&] { passToken = Mid(P, v.a, kPassFieldLength).toByteArray(); }); // 2.
    Do(kNoPassField, [&] { v.d = Find(1, passToken, "."); });                           // 3.
    run_.Step([&] { hooks_.status(kStage1); });                                         // 4.
    if (run_.Test([&] { return v.d == 0; }))                                            // 5.
        return false;
    Do(kPassUnclosed, [&] { v.q = Find(v.d, passToken, "\""); });                               // 6.
    Do(kPassUnclosed, [&] { passToken = Trim(Mid(passToken, v.d, v.q - v.d)).toByteArray(); }); // 7.
    run_.Step([&] { hooks_.status(kStage1Complete); });                                         // 8.
    return true;
}

void PageReader::FindNextRecord(const TransactionPage& page, qsizetype start) {
    run_.Assign(values.m, [&] { return Find(start, page.upper, kRecordMarker); });
}

RecordEnd PageReader::ReadRecord(const TransactionPage& page) {
    const QByteArray& P = page.text;
    const QByteArray& U = page.upper;
    ReadingValues& v = values;
    const auto cell = [this](int column, QByteArrayView text) {
        const auto write = [&] { hooks_.setCell(column, text); };
        run_.Step([&write] { write(); });
    };

    // Type: the text between the ">" before the marker and the marker's colon.
    Do(kNoTagBeforeRecord, [&] { v.g = FindBack(P, ">", v.m); });                            // 1.
    Do(kNoTagBeforeRecord, [&] { v.l = Find(v.g, P, "<"); });                                // 2.
    Do(kTypeUnclosed, [&] { v.type = Trim(Mid(P, v.g + 1, v.l - v.g - 4)).toByteArray(); }); // 3.
    Do(kTypeUnclosed, [&] { v.type = RemoveAll(v.type, kLineEnd); });                        // 4.
    cell(kColumnType, Trim(v.type));                                                         // 5.
    // User ID: the text of the next link.
    Do(kNoUserLink, [&] { v.l = Find(v.l + 1, U, kLinkEnd); });                                // 6.
    Do(kNoUserLink, [&] { v.g = FindBack(P, ">", v.l); });                                     // 7.
    Do(kUserUnclosed, [&] { v.userId = Trim(Mid(P, v.g + 1, v.l - v.g - 1)).toByteArray(); }); // 8.
    Do(kUserUnclosed, [&] { v.userId = RemoveAll(v.userId, kLineEnd); });                      // 9.
    cell(kColumnUserId, Trim(v.userId));                                                       // 10.
    // Title: the text of the link after "Item Title:", inside its font tag.
    Do(kNoTitleLink, [&] { v.t = Find(v.m + 1, U, kItemTitle); });                             // 11.
    Do(kNoTitleLink, [&] { v.l = Find(v.t + 1, U, kLinkEnd); });                               // 12.
    Do(kNoTitleLink, [&] { v.g = FindBack(P, ">", v.l); });                                    // 13.
    Do(kTitleAtPageStart, [&] { v.g = FindBack(P, ">", v.g - 1); });                           // 14.
    Do(kTitleUnclosed, [&] { v.title = Trim(Mid(P, v.g + 1, v.l - v.g - 1)).toByteArray(); }); // 15.
    Do(kTitleUnclosed, [&] { v.title = RemoveAll(v.title, kFontEnd); });                       // 16.
    cell(kColumnTitle, Trim(v.title));                                                         // 17.
    // Item#: from the last lower-case "item=" before the title up to the next double quote.
    Do(kTitleAtPageStart, [&] { v.g = FindBack(P, kItemKey, v.g - 1); });                    // 18.
    Do(kItemUnclosed, [&] { v.g = Find(v.g + 1, P, "="); });                                 // 19.
    Do(kItemUnclosed, [&] { v.l = Find(v.g + 1, P, "\""); });                                // 20.
    Do(kItemUnclosed, [&] { v.itemNumber = Mid(P, v.g + 1, v.l - v.g - 1).toByteArray(); }); // 21.
    cell(kColumnItem, Trim(v.itemNumber));                                                   // 22.
    // End Time: the text before the second "</FONT>" after "Time:".
    Do(kNoEndTimeEnd, [&] { v.k = Find(v.g + 1, U, kTime); });                                     // 23.
    Do(kNoEndTimeEnd, [&] { v.l = Find(v.k + 1, U, kFontEnd); });                                  // 24.
    Do(kNoEndTimeEnd, [&] { v.l = Find(v.l + 1, U, kFontEnd); });                                  // 25.
    Do(kNoEndTimeEnd, [&] { v.g = FindBack(P, ">", v.l); });                                       // 26.
    Do(kEndTimeUnclosed, [&] { v.endTime = Trim(Mid(P, v.g + 1, v.l - v.g - 1)).toByteArray(); }); // 27.
    run_.Step([&] {                                                                                // 28.
        // Shorter than its time zone: the cut of its date would have a negative length.
        const bool tooShort = v.endTime.size() < kTimeZoneLength;
        const std::optional<QDateTime> read =
            tooShort ? std::nullopt : ReadDate(Left(v.endTime, v.endTime.size() - kTimeZoneLength));
        if (!read)
            throw Failure(kEndTimeNotDate.arg(v.m).arg(QString::fromLatin1(v.endTime)));
        v.endDate = read;
    });
    if (run_.Test([&] { return !hooks_.thresholdText().isEmpty(); })) { // 29.
        if (run_.Test([&] {                                             // 30.
                const QString box = hooks_.thresholdText();
                const std::optional<QDateTime> threshold = ReadDate(box.toLatin1());
                if (!threshold)
                    throw Failure(kThresholdNotDate.arg(box));
                return v.endDate && *threshold < *v.endDate;
            }))
            return RecordEnd::ThresholdReached;
    }
    cell(kColumnEndTime, v.endTime); // 31.
    // TransactID: the value of the field named after it.
    Do(kTransactIdUnclosed, [&] { v.x = Find(v.g + 1, U, kTransactId); }); // 32.
    Do(kTransactIdUnclosed, [&] { v.x = Find(v.x + 1, U, kValue); });      // 33.
    Do(kTransactIdUnclosed, [&] { v.x = Find(v.x + 1, U, "\""); });        // 34.
    Do(kTransactIdUnclosed, [&] { v.y = Find(v.x + 1, U, "\""); });        // 35.
    Do(kTransactIdUnclosed,
       [&] { v.transactId = Trim(Mid(P, v.x + 1, v.y - v.x - 1)).toByteArray(); }); // 36.
    cell(kColumnTransactId, v.transactId);                                          // 37.
    return RecordEnd::Read;
}

} // namespace tolvam
