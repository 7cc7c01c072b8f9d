#include "window/frmMain.h"

#include "core/TransactionList.h"
#include "net/OperationContext.h"
#include "net/SiteRun.h"
#include "net/Transport.h"
#include "signin/PasswordKeeper.h"
#include "window/LabelFit.h"
#include "window/MainWindowLayout.h"
#include "window/RepaintPacer.h"
#include "window/TransactionGrid.h"
#include "window/WindowHistory.h"
#include "window/frmLogin.h"
#include "window/frmResults.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <algorithm>

// What the operations ask of the main window as their host: the status line and the busy pointer,
// the counter and the progress of a run, the grid, the choices of the four steps, the results and the
// sign-in dialog. The window's controls and its handlers are in frmMain.cpp.
namespace tolvam {

using namespace MainWindowLayout;

void frmMain::InitGrid() {
    transactions->Clear();
    for (int column = 0; column < kTransactionColumnCount; ++column) {
        const auto i = static_cast<std::size_t>(column);
        grid1->SetColumnWidthTwips(column, kTransactionColumnTwips[i]);
        grid1->SetColumnAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void frmMain::SetCounter(const QString& text) {
    status_.SetCounter(text);
    counterFit_->SetText(status_.Counter());
    repaints_->Request(lblFeedbacks, lblFeedbacks->rect());
}

QRect frmMain::CounterPlace() {
    return counterFit_->Place();
}

void frmMain::ShowProgress(int done, int total) {
    // Beside the counter label, however wide its text has made it.
    const int left = std::max(kProgressPlace.left(), CounterPlace().right() + kProgressGap);
    prgFeedback->move(left, kProgressPlace.top());
    prgFeedback->setRange(0, total);
    // The bar asks for its own paint at once with every new value, and the window's pace holds it
    // like any other: asking here as well would paint it twice.
    prgFeedback->setValue(done);
    prgFeedback->show();
    cmdStop->move(prgFeedback->geometry().right() + 1 + kStopGap, kStopPlace.top());
    cmdStop->show();
}

void frmMain::HideProgress() {
    const QRect place = prgFeedback->geometry().united(cmdStop->geometry());
    prgFeedback->hide();
    cmdStop->hide();
    repaints_->Request(this, place);
}

void frmMain::PaintPending() {
    repaints_->Flush();
}

bool frmMain::StopRequested() const {
    return stopRequested_;
}

StepRunner frmMain::Steps(const QString& procedure) {
    StepRunner steps = OperationSteps(desktop_, this, settings_, procedure, [this] { return StatusText(); });
    steps.OnStopAsked([this] { RequestStop(); });
    return steps;
}

// ---- Status line and busy pointer ----

void frmMain::Status(const QString& text) {
    status_.SetStatus(text);
    ShowStatus();
}

QString frmMain::StatusText() const {
    return status_.StatusLine();
}

QRect frmMain::StatusPlace() {
    return statusFit_->Place();
}

void frmMain::ShowStatus() {
    statusFit_->SetText(status_.StatusLine());
    repaints_->Request(lblStatus, lblStatus->rect());
}

void frmMain::BusyOn() {
    if (busy_)
        return;
    busy_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void frmMain::BusyOff() {
    if (!busy_)
        return;
    busy_ = false;
    QApplication::restoreOverrideCursor();
}

bool frmMain::IsBusy() const {
    return busy_;
}

void frmMain::Timer1_Timer() {
    // No dot while a page is fetched: to the retrieval a fetch is one step, as a blocking call was.
    if (!busy_ || (Inet1 && Inet1->FetchingPage()))
        return;
    status_.AddDot();
    ShowStatus();
}

// ---- What the operations ask of their host ----

ResponseCache& frmMain::responseCache() const {
    return run_->cache;
}

OperationContext frmMain::Operation() {
    return run_->Operation();
}

QWidget* frmMain::owner() const {
    return const_cast<frmMain*>(this);
}

bool frmMain::RandomChosen() const {
    return optRandom->isChecked();
}

QString frmMain::FixedComment() const {
    return txtFB->text();
}

void frmMain::FocusFixedComment() {
    txtFB->setFocus();
}

QString frmMain::DateText() const {
    return txtDate->text();
}

int frmMain::SelectedRow() const {
    return grid1->CurrentRow();
}

void frmMain::SetSelectedRow(int row) {
    grid1->SetCurrentRow(row);
}

void frmMain::PostEnded(const TransactionRow& transaction, const QString& comment, const PostResult& result) {
    if (history)
        history->RecordPost(transaction, session.userId, comment, result);
}

void frmMain::ShowResults(const QString& caption, const FeedbackCounts& counts, const QString& report) {
    // The history never stops a run; a write that failed is told once, as the run ends.
    if (const QString failure = history ? history->TakeFailure() : QString(); !failure.isEmpty())
        Status(failure);
    // The run went on beneath a window the user opened (Help, the editor, a prompt): the results come
    // once the user has closed it, not over it.
    WaitForOpenDialogs();
    frmResults results(this);
    results.setWindowTitle(caption);
    results.SetSummary(counts);
    results.SetText(report);
    results.exec();
}

void frmMain::WaitForOpenDialogs() {
    for (;;) {
        QDialog* open = nullptr;
        for (QDialog* dialog : findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly))
            if (dialog->isVisible() && dialog->isModal())
                open = dialog;
        if (!open)
            return;
        QEventLoop closed;
        connect(open, &QDialog::finished, &closed, &QEventLoop::quit);
        connect(open, &QObject::destroyed, &closed, &QEventLoop::quit);
        closed.exec();
    }
}

// The dialog lives, hidden, as a child of the main window from its first showing until a sign-in
// completes, so that a Cancel keeps its state for the next showing.
CredentialsDialog& frmMain::LoginDialog() {
    if (auto* dialog = findChild<frmLogin*>(QString(), Qt::FindDirectChildrenOnly))
        return *dialog;
    auto* dialog = new frmLogin(desktop_, *savedPassword_, this);
    dialog->CheckAgainst(Inet1->SiteCodePage(), Inet1->SiteCodePageKnown());
    return *dialog;
}

void frmMain::DiscardLoginDialog() {
    delete findChild<frmLogin*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace tolvam
