#include "GetFeedback.h"

#include "CodePage.h"
#include "Desktop.h"
#include "HtmlText.h"
#include "PageReader.h"
#include "PageText.h"
#include "RetrievalTexts.h"
#include "Settings.h"
#include "StepRunner.h"
#include "TransactionGrid.h"
#include "TransactionRow.h"
#include "Transport.h"
#include "frmMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QUrl>

namespace tolvam {
namespace {

using namespace RetrievalTexts;

QUrl PageAddress(const Settings& settings, int pageNumber) {
    return QUrl(settings.Origin(settings.feedbackHost) + kPagePath + QString::number(pageNumber));
}

bool HoldsRecord(const TransactionPage& page) {
    return PageText::Find(1, page.upper, kRecordMarker) != 0;
}

enum class After { NextPage, Finish };

} // namespace

QString ShownCellText(int column, const QByteArray& cut) {
    const QString text = FromAnsi(cut);
    return column == kColumnTitle ? DecodeCharacterReferences(text) : text;
}

void GetFeedback(frmMain& main) {
    const Settings& settings = main.settings();
    TransactionGrid& grid = *main.grid1;

    StepRunner run = main.Steps(kProcedure);

    // The values of one retrieval, fresh at every click.
    int pageNumber = 0;
    int row = 1;
    qsizetype start = 1;
    bool pageEnd = false;
    TransactionPage page;
    bool repeated = false; // the page just downloaded is the previous one, byte for byte
    QString stopped;       // why the retrieval ended by a limit of our own, if it did
    PageReader reader(run, {[&main](const QString& text) { main.Status(text); },
                            [&grid, &row](int column, QByteArrayView cut) {
                                grid.SetCellText(row, column, ShownCellText(column, cut.toByteArray()));
                            },
                            [&main] { return main.txtDate->text(); }});

    run.Step([&] { grid.Clear(); });                   // 1.
    run.Step([&] { main.SetCounter(kCounterStart); }); // 2.
    run.Step([&] { main.InitGrid(); });                // 3.
    run.Step([&] {                                     // 4.
        row = 1;
        pageNumber = 0;
        pageEnd = false;
    });

    After after = After::NextPage;
    while (after == After::NextPage) {
        // Asked for while the last page was under way: its rows are in and stay.
        if (main.StopRequested()) {
            stopped = kRetrievalStopped;
            break;
        }
        if (pageNumber >= kMostPages) {
            stopped = kStoppedPageLimit.arg(kMostPages);
            break;
        }
        run.Step([&] { ++pageNumber; });                                                              // 5.
        run.Step([&] { main.Status(kOpeningPage + QString::number(pageNumber) + kOpeningPageEnd); }); // 6.
        run.Step([&] { main.BusyOn(); });                                                             // 7.
        run.Step([&] {                                                                                // 8.
            QByteArray body = main.Inet1->OpenURL(PageAddress(settings, pageNumber));
            repeated = pageNumber > 1 && body == page.text;
            page.Set(std::move(body));
        });
        run.Step([&] { main.Status(kPageRetrieved); }); // 9.
        // A site that answers every page number with the same records would never let the loop end.
        if (repeated && HoldsRecord(page)) {
            stopped = kStoppedRepeat.arg(pageNumber - 1);
            break;
        }
        if (!reader.Stage1(page, main.passToken)) { // 10.
            run.Step([&] {
                main.desktop().MessageBox(&main, kLoginFirst, QString(), Desktop::Buttons::Ok,
                                          Desktop::Icon::None);
            });
            run.Step([&] { main.Status(kNeedToLogin); });
            run.Step([&] { main.BusyOff(); });
            main.PaintPending();
            return;
        }

        start = 1;
        for (;;) {
            reader.FindNextRecord(page, start); // 11.
            if (run.Test([&] { return reader.values.m == 0; })) {
                main.PaintPending(); // the page's last rows show before the next page is fetched
                if (run.Test([&] { return !pageEnd; })) {
                    run.Step([&] { pageEnd = true; });
                    after = After::NextPage;
                } else {
                    after = After::Finish;
                }
                break;
            }
            run.Step([&] { pageEnd = false; });                           // 12.
            run.Step([&] { grid.SetRowCount(row + 1); });                 // 13.
            if (reader.ReadRecord(page) == RecordEnd::ThresholdReached) { // 14.
                run.Step([&] { main.Status(kThresholdReached); });
                run.Step([&] { grid.SetRowCount(grid.RowCount() - 1); });
                run.Step([&] { grid.Refresh(); });
                after = After::Finish;
                break;
            }
            run.Step([&] { main.SetCounter(QString::number(row) + kCounterCount); }); // 15.
            run.Step([&] { main.Status(kRecordDone + QString::number(row)); });       // 16.
            run.Step([&] { grid.RefreshRow(row); });                                  // 17.
            run.Step([&] { ++row; });                                                 // 18.
            run.Step([&] { start = reader.values.m + 2; });                           // 19.
        }
    }

    run.Step([&] { main.SetCounter(main.lblFeedbacks->text() + kCounterComplete); }); // 20.
    run.Step([&] { main.Status(stopped.isEmpty() ? kRetrievalComplete : stopped); }); // 21.
    run.Step([&] { main.BusyOff(); });                                                // 22.
    main.PaintPending();
}

} // namespace tolvam
