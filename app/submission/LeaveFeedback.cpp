#include "LeaveFeedback.h"

#include "CodePage.h"
#include "Desktop.h"
#include "Failure.h"
#include "FeedbackBody.h"
#include "FeedbackReport.h"
#include "RandomPick.h"
#include "Settings.h"
#include "StepRunner.h"
#include "SubmissionTexts.h"
#include "TransactionGrid.h"
#include "Transport.h"
#include "frmMain.h"
#include "frmResults.h"

#include <QColor>
#include <QLineEdit>
#include <QRadioButton>
#include <QUrl>
#include <memory>

namespace tolvam {
namespace {

using namespace SubmissionTexts;

// Row colours by outcome, kept until the next retrieval sets the grid up again.
const QColor kLeftColour(220, 245, 220);
const QColor kNotLeftColour(250, 220, 220);

void Warn(frmMain& main, const QString& text, const QString& title, Desktop::Icon icon) {
    main.desktop().MessageBox(&main, text, title, Desktop::Buttons::Ok, icon);
}

// The "N of M" bar beside the counter label, for as long as a run posts.
class RunProgress {
public:
    RunProgress(frmMain& main, int total) : main_(main), total_(total) { main_.ShowProgress(0, total_); }
    ~RunProgress() { main_.HideProgress(); }
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    void Advance() { main_.ShowProgress(++done_, total_); }

private:
    frmMain& main_;
    int total_;
    int done_ = 0;
};

} // namespace

std::vector<int> RowsNotYetLeft(const TransactionGrid& grid) {
    std::vector<int> rows;
    for (int row = 1; row < grid.RowCount(); ++row)
        if (grid.RowColour(row) != kLeftColour)
            rows.push_back(row);
    return rows;
}

void LeaveFeedback(frmMain& main, int range) {
    TransactionGrid& grid = *main.grid1;
    Transport& inet = *main.Inet1;
    const Settings& settings = main.settings();

    // From the first step on, every failure is reported for "cmdLeaveFeedback".
    StepRunner run = main.Steps(kProcedure);

    if (run.Test([&] { return grid.RowCount() < 2; })) { // 1.
        run.Step([&] { Warn(main, kNoFeedbackText, kNoFeedbackTitle, Desktop::Icon::Exclamation); });
        run.Step([&] { main.BusyOff(); });
        return;
    }
    if (run.Test([&] { return range == kForSelected && grid.CurrentRow() <= 0; })) { // 2.
        run.Step([&] { Warn(main, kNoSelectionText, kNoSelectionTitle, Desktop::Icon::Exclamation); });
        run.Step([&] { main.BusyOff(); });
        return;
    }
    run.Step([&] { main.BusyOn(); }); // 3.
    std::vector<int> rows;
    run.Step([&] { // 4. The rows are fixed here for the whole run.
        if (range == kForSelected) {
            rows = {grid.CurrentRow()};
        } else if (range == kForNotYetLeft) {
            rows = RowsNotYetLeft(grid);
        } else {
            rows.clear();
            for (int row = 1; row < grid.RowCount(); ++row)
                rows.push_back(row);
        }
    });
    QString report;
    int left = 0;
    int notLeft = 0;
    run.Step([&] { report.clear(); }); // 5.
    const int total = static_cast<int>(rows.size());
    RunProgress progress(main, total);
    int attempted = 0;
    bool stopped = false;

    for (const int row : rows) { // 6.
        // Asked for while the last post was under way: that post has completed.
        if (main.StopRequested()) {
            stopped = true;
            break;
        }
        ++attempted;
        QString comment;
        // 6.1 The comment: the row's own, drawn from the list, or the fixed text as typed.
        if (run.Test([&] { return !grid.RowComment(row).isEmpty(); })) {
            run.Step([&] { comment = grid.RowComment(row); });
        } else if (run.Test([&] { return main.optRandom->isChecked(); })) {
            if (run.Test([&] { return main.fbList.isEmpty(); })) {
                run.Step([&] { Warn(main, kEmptyListText, kEmptyListTitle, Desktop::Icon::Exclamation); });
                run.Step([&] { main.BusyOff(); });
                return;
            }
            run.Step([&] {
                const int count = static_cast<int>(main.fbList.size());
                comment = main.fbList.at(DrawComment(count, main.lastPick, main.randomUniform));
            });
        } else {
            run.Step([&] { comment = main.txtFB->text(); });
            if (run.Test([&] { return comment.isEmpty(); })) {
                run.Step([&] { Warn(main, kBlankText, kBlankTitle, Desktop::Icon::Critical); });
                run.Step([&] { main.txtFB->setFocus(); });
                run.Step([&] { main.BusyOff(); });
                return;
            }
        }
        QByteArray body;
        QString partner;
        run.Step([&] { // 6.2
            partner = grid.CellText(row, kColumnUserId);
            const FeedbackFields fields{main.userId, main.passToken, grid.CellText(row, kColumnItem),
                                        partner,     comment,        grid.CellText(row, kColumnTransactId)};
            // The site would get another character in its place: this one is not sent.
            const QString lost = FirstUnencodable(fields.userId + fields.comment);
            if (!lost.isEmpty())
                throw Failure(kCannotSend.arg(lost));
            body = FeedbackBody(fields);
        });
        run.Step([&] { main.Status(kLeavingBefore + partner + kStatusAfter); }); // 6.3
        bool posted = false;
        run.Step([&] { // 6.4 A body that could not be built is not sent.
            if (body.isEmpty())
                return;
            inet.Execute(QUrl(settings.Origin(settings.feedbackHost) + kFeedbackPath), body);
            posted = true;
        });
        run.Step([&] { main.requestDone = false; });               // 6.5 The completion handler sets
        run.Step([&] { inet.WaitForResponse(main.requestDone); }); //     the flag for a complete answer.
        // Only a post whose answer arrived in full counts as left; a failed one was reported above.
        const bool wasLeft = posted && main.requestDone;
        const QString outcome = (wasLeft ? kLeftBefore : kNotLeftBefore) + partner + kStatusAfter;
        run.Step([&] { main.Status(outcome); }); // 6.6
        run.Step([&] {                           // 6.7
            report += ReportBlock(partner, comment, wasLeft);
            ++(wasLeft ? left : notLeft);
            grid.SetRowColour(row, wasLeft ? kLeftColour : kNotLeftColour);
            progress.Advance();
        });
    }

    if (stopped)
        report += kStoppedAfter.arg(attempted).arg(total).arg(total - attempted) + kReportLineEnd;

    run.Step([&] { main.Status(kOperationComplete); }); // 7.
    run.Step([&] { main.BusyOff(); });
    run.Step([&] { main.HideProgress(); });
    main.PaintPending();
    std::unique_ptr<frmResults> results;
    const auto resultsWindow = [&]() -> frmResults& {
        if (!results)
            results = std::make_unique<frmResults>(&main);
        return *results;
    };
    run.Step([&] { resultsWindow().setWindowTitle(kResultsCaption); }); // 8.
    run.Step([&] { grid.SetCurrentRow(0); });                           // 9.
    run.Step([&] {                                                      // 10.
        frmResults& window = resultsWindow();
        window.SetSummary(left, notLeft);
        window.SetText(report);
        window.exec();
    });
}

} // namespace tolvam
