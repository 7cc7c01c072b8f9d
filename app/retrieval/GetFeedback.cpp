#include "retrieval/GetFeedback.h"

#include "core/CodePage.h"
#include "core/Desktop.h"
#include "core/OperationHost.h"
#include "core/RunInputs.h"
#include "core/Session.h"
#include "core/Settings.h"
#include "core/StepRunner.h"
#include "core/TransactionList.h"
#include "core/TransactionRow.h"
#include "net/NetTexts.h"
#include "net/OperationContext.h"
#include "net/Transport.h"
#include "retrieval/HtmlText.h"
#include "retrieval/ListedTransactions.h"
#include "retrieval/PageReader.h"
#include "retrieval/PageText.h"
#include "retrieval/RetrievalTexts.h"

#include <QUrl>
#include <optional>
#include <utility>
#include <vector>

namespace tolvam {
namespace {

using namespace RetrievalTexts;

QUrl PageAddress(const Settings& settings, int pageNumber) {
    return QUrl(settings.Origin(settings.feedbackHost) + kPagePath + QString::number(pageNumber));
}

bool HoldsRecord(const TransactionPage& page) {
    return PageText::Find(1, page.upper, kRecordMarker).value != 0;
}

enum class After { NextPage, Finish };

} // namespace

QString ShownCellText(int column, const QByteArray& cut, const CodePage& codePage) {
    const QString text = codePage.Decode(cut);
    return column == kColumnTitle ? DecodeCharacterReferences(text) : text;
}

OperationEnd GetFeedback(OperationContext& op) {
    const Settings& settings = op.settings;
    TransactionList& list = op.transactions;
    OperationHost& host = op.host;

    StepRunner run = host.Steps(kProcedure);
    run.SetStage({FailureStage::Part::Retrieval});

    // The values of one retrieval, fresh at every click.
    int pageNumber = 0;
    int number = 1; // of the record being read, from 1, as the counter counts
    qsizetype start = 1;
    bool pageEnd = false;
    TransactionPage page;
    bool repeated = false;     // the page just downloaded is the previous one, byte for byte
    OperationEnd end;          // how the retrieval ended: to the end of the pages unless said otherwise
    QString counter;           // as the counter shows it
    ListedTransactions listed; // every row's transaction
    TransactionRow record;     // the record being read
    std::vector<TransactionRow> pageRows; // the page's records read so far, listed at its end
    PageReader reader(run, {[&host](const QString& text) { host.Status(text); },
                            [&record, &op](int column, QByteArrayView cut) {
                                record.Column(column) =
                                    ShownCellText(column, cut.toByteArray(), op.Inet1.AnswerCodePage());
                            },
                            [&op] { return op.inputs.DateText(); }});
    // A page's records go into the list in one insertion, once the page has been read.
    const auto listPage = [&] {
        list.Append(pageRows);
        pageRows.clear();
    };

    run.Step([&] { // 1. The rows to come are this user's: their pass token is this sign-in's.
        list.Clear();
        op.session.listedUserId = op.session.userId;
    });
    const auto setCounter = [&](const QString& text) {
        counter = text;
        host.SetCounter(counter);
    };
    run.Step([&] { setCounter(kCounterStart); }); // 2.
    run.Step([&] { host.InitGrid(); });           // 3.
    run.Step([&] {                                // 4.
        number = 1;
        pageNumber = 0;
        pageEnd = false;
    });

    // The next page goes out as soon as the last one has let the retrieval go on (records, no
    // threshold, signed in): that page's rows are listed and painted while it is on its way.
    bool early = false;                // the next page's fetch was started so
    std::optional<Failure> notStarted; // why it could not start; reported in its place, step 8
    const auto startNextPage = [&] {
        if (host.StopRequested() || pageNumber >= kMostPages)
            return; // the loop's own checks end the retrieval; nothing goes out
        early = true;
        try {
            op.Inet1.StartPage(PageAddress(settings, pageNumber + 1));
        } catch (const Failure& failure) {
            notStarted = failure;
        }
    };

    After after = After::NextPage;
    while (after == After::NextPage) {
        // Asked for while the last page was read: its rows are in and stay.
        if (host.StopRequested()) {
            if (std::exchange(early, false))
                op.Inet1.Cancel(); // a fetch changes nothing on the site
            end = {host.StopKind(), pageNumber};
            break;
        }
        if (pageNumber >= kMostPages) {
            end = {OperationEnd::Kind::PageLimit, kMostPages};
            break;
        }
        run.Step([&] { ++pageNumber; }); // 5.
        run.SetStage({FailureStage::Part::Page, pageNumber});
        // 6. to 8., again for as long as the download fails and the user resumes: a fetch changes
        // nothing on the site, and reading the previous page's text once more would list its records
        // twice and leave this page's out.
        bool received = false;
        bool fetched = false;
        while (!fetched && !host.StopRequested()) {
            run.Step(
                [&] { host.Status(kOpeningPage + QString::number(pageNumber) + kOpeningPageEnd); }); // 6.
            host.PageOpening(pageNumber);
            run.Step([&] { host.BusyOn(); }); // 7.
            fetched = run.Step([&] {          // 8.
                std::optional<QByteArray> body;
                if (std::exchange(early, false)) {
                    if (notStarted)
                        throw *std::exchange(notStarted, std::nullopt);
                    body = op.Inet1.AwaitPage();
                } else {
                    body = op.Inet1.OpenURL(PageAddress(settings, pageNumber));
                }
                if (!body)
                    return; // cancelled by the user's stop, handled below: no failure to report
                repeated = pageNumber > 1 && *body == page.text;
                page.Set(std::move(*body));
                received = true;
            });
        }
        if (std::exchange(early, false))
            op.Inet1.Cancel(); // as above
        // Asked for while the page was under way: it was cancelled, the rows listed so far stay. A page
        // whose text did not arrive is never read.
        if (host.StopRequested() || !received) {
            end = {host.StopKind(), pageNumber};
            break;
        }
        run.Step([&] { host.Status(kPageRetrieved); }); // 9.
        // A site that answers every page number with the same records would never let the loop end.
        if (repeated && HoldsRecord(page)) {
            end = {OperationEnd::Kind::RepeatedPage, pageNumber - 1};
            break;
        }
        if (!reader.Stage1(page, op.session.passToken)) { // 10.
            // Busy off before the box: its dots would grow behind it for as long as it is open.
            run.Step([&] { host.BusyOff(); });
            run.Step([&] {
                host.desktop().MessageBox(host.owner(), NetTexts::kLoginFirst, QString(),
                                          Desktop::Buttons::Ok, Desktop::Icon::None);
            });
            run.Step([&] { host.Status(NetTexts::kNeedToLogin); });
            host.PaintPending();
            return {OperationEnd::Kind::NotSignedIn, pageNumber};
        }

        start = 1;
        for (;;) {
            reader.FindNextRecord(page, start); // 11.
            if (run.Test([&] { return reader.values.marker == 0; })) {
                if (run.Test([&] { return !pageEnd; })) {
                    run.Step([&] { pageEnd = true; });
                    after = After::NextPage;
                    startNextPage();
                } else {
                    after = After::Finish;
                }
                listPage();
                host.PaintPending(); // the page's rows show while the next page is on its way
                break;
            }
            run.Step([&] { pageEnd = false; });           // 12.
            run.Step([&] { record = TransactionRow(); }); // 13.
            const RecordEnd read = reader.ReadRecord(page);
            if (read == RecordEnd::ThresholdReached) { // 14. This record is not listed.
                run.Step([&] { host.Status(kThresholdReached); });
                listPage();
                host.PaintPending(); // the page's end, by the threshold
                end = {OperationEnd::Kind::ThresholdReached, pageNumber};
                after = After::Finish;
                break;
            }
            // A record whose reading failed (reported, and resumed) may hold another record's ids, or
            // none: it is not listed. The same transaction twice would be posted twice: a repeated
            // record is skipped.
            if (read == RecordEnd::Unread || !listed.Add(record, list, pageRows)) {
                run.Step([&] { start = reader.values.marker + 2; });
                continue;
            }
            run.Step([&] { setCounter(QString::number(number) + kCounterCount); }); // 15.
            run.Step([&] { host.Status(kRecordDone + QString::number(number)); });  // 16.
            run.Step([&] { pageRows.push_back(record); });                          // 17.
            run.Step([&] { ++number; });                                            // 18.
            run.Step([&] { start = reader.values.marker + 2; });                    // 19.
        }
    }

    if (end.kind == OperationEnd::Kind::Completed)
        end.page = pageNumber;
    run.Step([&] { // 20. Complete only when every page up to the end was read.
        setCounter(counter + (end.Whole() ? kCounterComplete : kCounterStopped));
    });
    run.Step([&] { host.Status(RetrievalEndText(end)); }); // 21.
    run.Step([&] { host.BusyOff(); });                     // 22.
    host.PaintPending();
    return end;
}

Words RetrievalEndWords(const OperationEnd& end) {
    switch (end.kind) {
    case OperationEnd::Kind::StoppedByUser:
    case OperationEnd::Kind::StoppedBySignal:
        return kRetrievalStopped;
    case OperationEnd::Kind::RepeatedPage:
        return Words(kStoppedRepeat, {Words::Number(end.page)});
    case OperationEnd::Kind::PageLimit:
        return Words(kStoppedPageLimit, {Words::Number(end.page)});
    case OperationEnd::Kind::NotSignedIn:
        return NetTexts::kNeedToLogin;
    case OperationEnd::Kind::Failed:
        return end.failure ? end.failure->Said() : Words();
    case OperationEnd::Kind::Completed:
    case OperationEnd::Kind::ThresholdReached:
        break;
    }
    return kRetrievalComplete;
}

QString RetrievalEndText(const OperationEnd& end) {
    return RetrievalEndWords(end).Text();
}

} // namespace tolvam
