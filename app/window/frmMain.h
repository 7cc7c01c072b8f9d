#pragma once

#include "core/Desktop.h"
#include "core/OperationGate.h"
#include "core/OperationHost.h"
#include "core/RunInputs.h"
#include "core/Session.h"
#include "core/StepRunner.h"
#include "signin/PasswordStore.h"
#include "window/StatusState.h"

#include <QByteArray>
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QCloseEvent;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QTimer;

namespace tolvam {

class Desktop;
class LabelFit;
class PasswordKeeper;
class RepaintPacer;
class ResponseCache;
class SiteRun;
struct Settings;
class TransactionGrid;
class TransactionList;
class Transport;
class WindowHistory;
struct OperationContext;

// The main window: the four steps of the user's work, the transaction grid, the status line. It holds
// the run (the session, the list of transactions, the transport) for the whole time it is open, hosts
// the operations on it and hands them the user's choices. Its controls and handlers are in
// frmMain.cpp, what it does as the operations' host in frmMainHost.cpp, where its controls stand in
// MainWindowLayout.h.
class frmMain : public QWidget, public OperationHost, public RunInputs {
    Q_OBJECT

    // First of the members: the session and the transactions below are the run's.
    std::unique_ptr<SiteRun> run_;

public:
    // Runs the start-up sequence; the caller shows the window. The saved password lives in `keyring`
    // where it answers, else in "qlux.pwd"; without one, in the file alone.
    frmMain(Desktop& desktop, const Settings& settings, std::unique_ptr<PasswordStore> keyring = nullptr,
            QWidget* parent = nullptr);
    ~frmMain() override;

    // The state sign-in, retrieval and submission share for the whole run.
    Session& session;
    // The retrieved transactions; the grid is a view of them.
    TransactionList* transactions = nullptr;

    // The status line: replaces the text at once and paints it with the next frame, from the event loop
    // or at the end of a page or run (RepaintPacer).
    void Status(const QString& text) override;
    QString StatusText() const override;
    // Where the status line stands, the label sized to its text (sized when painted or asked for).
    QRect StatusPlace();
    // The application-wide busy pointer: a two-state flag, not a stack.
    void BusyOn() override;
    void BusyOff() override;
    bool IsBusy() const;

    // The step runner of a long operation: its reports quote the status line, go to the clipboard and
    // to "error-report.txt" in the data directory, and ask to be mailed to the support address.
    StepRunner Steps(const QString& procedure) override;

    // Sets the transaction grid up: no transaction, six titled columns of their widths and alignment.
    void InitGrid() override;

    // The counter label under the grid: replaces the text, widens the label when the text needs more
    // room than its place (the completed count does), and paints it at the display's pace.
    void SetCounter(const QString& text) override;
    // Where the counter stands, as wide as its text needs.
    QRect CounterPlace();

    // The "N of M" bar beside the counter label while a feedback run posts.
    void ShowProgress(int done, int total) override;
    void HideProgress() override;
    // Paints at once what the status line, the counter, the progress bar and the grid have waiting:
    // at the end of a page and of a run, whatever the display's pace.
    void PaintPending() override;

    // Stopping a retrieval or a feedback run: the Stop button and Esc ask for it while a long
    // operation runs. A retrieval's page in flight is cancelled at once; a feedback run ends after
    // the post in flight, and the status line says so at once.
    void RequestStop();
    // Whether the running operation was asked to stop; it looks between two pages or posts.
    bool StopRequested() const override;

    bool RandomChosen() const override;
    QString FixedComment() const override;
    void FocusFixedComment() override;
    QString DateText() const override;
    int SelectedRow() const override;
    void SetSelectedRow(int row) override;
    void ShowResults(const QString& caption, const FeedbackCounts& counts, const QString& report) override;
    CredentialsDialog& LoginDialog() override;
    void DiscardLoginDialog() override;
    QWidget* owner() const override;
    // What the operations work on: this window's settings, session, transactions, transport and itself.
    OperationContext Operation();

    // The clock the date presets count back from; tests put a fixed day here.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    // Set by the transport: cancels the transfer in progress, if any. Closing the window calls it
    // before the program ends.
    std::function<void()> cancelTransfer;
    // One long operation (sign-in, retrieval, submission) at a time: a click that would start a
    // second one while the first waits is refused with a beep.
    OperationGate longOperations;

    // "cache.htm", written by the completion handling of every form post and deleted by the sign-in.
    ResponseCache& responseCache() const;
    // The feedback history: a row per post, the rows left before, the history window (Ctrl+H).
    // Opened at start-up; none: nothing is recorded.
    std::unique_ptr<WindowHistory> history;
    void PostEnded(const TransactionRow& transaction, const QString& comment,
                   const PostResult& result) override;

    Desktop& desktop() const override { return desktop_; }
    const Settings& settings() const { return settings_; }

    // Controls, named as the window's layout names them.
    QWidget* cmdLogin = nullptr;
    QWidget* cmdGetFeedback = nullptr;
    std::array<QLabel*, 2> Label2{};
    QLineEdit* txtDate = nullptr;
    std::array<QRadioButton*, 4> Option1{};
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optRandom = nullptr;
    QWidget* cmdFeedbackList = nullptr;
    QRadioButton* optSpecific = nullptr;
    QLineEdit* txtFB = nullptr;
    QLabel* lblCommentLeft = nullptr; // "62 left": the site's limit on the comment in txtFB
    std::array<QWidget*, 2> cmdLeaveFeedback{};
    TransactionGrid* grid1 = nullptr;
    QLabel* lblFeedbacks = nullptr;
    QProgressBar* prgFeedback = nullptr; // hidden unless a feedback run posts
    QWidget* cmdStop = nullptr;          // likewise
    QLabel* lblStatus = nullptr;
    QWidget* cmdHelp = nullptr;
    QWidget* cmdExit = nullptr;
    QLabel* lblBanner = nullptr;
    std::array<QLabel*, 4> Label3{};
    std::array<QWidget*, 4> Shape1{};
    QTimer* Timer1 = nullptr;
    Transport* Inet1 = nullptr; // the HTTP transport of the whole run

protected:
    // Closing by any means first cancels the transfer, then ends the program at once.
    void closeEvent(QCloseEvent* event) override;
    // Esc anywhere in this window while a long operation runs.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void cmdLogin_Click();
    void cmdGetFeedback_Click();
    void cmdLeaveFeedback_Click(int index);
    void cmdFeedbackList_Click();
    void cmdHelp_Click();
    void cmdExit_Click();
    void Option1_Click(int index);
    void lblBanner_Click();
    void grid1_DblClick();
    void grid1_ContextMenu(int row, const QPoint& globalPosition);
    void grid1_EditKey();
    // `typed`: what a refused answer held, offered again to be mended.
    void CommentForRow(int row, const QString& typed = QString());
    // Puts the row's partner on the never list, or off it, as the list says now.
    void NeverListFor(int row);
    void LeaveNotYetLeft_Click();
    void History_Click();
    // "Daily run..." (Ctrl+D): the unattended run's dialog.
    void DailyRun_Click();
    void Timer1_Timer();
    // The list's entries with wrong braces, told over the window once it shows.
    void ShowCommentListWarning();

private:
    void CreateControls();
    void CreateStepBadges();
    void CreateDateFilter();
    void CreateCommentChoice();
    void CreateButtons();
    void RunStartup();
    // Start-up steps filled in by the saved password and the comment list.
    void LoadSavedPassword();
    // Returns the warning for the list's entries whose braces are wrong, which are never drawn.
    QString LoadCommentList();
    // The counter of the comment in txtFB, for the selected transaction or the longest listed one.
    void ShowCommentLeft();
    // What a comment's counter shows as it is typed, counted for this transaction (-1: the selected
    // one, or the longest listed one).
    PromptRemark CommentRemarkFor(const QString& comment, int row = -1) const;
    // The never list, for the grid's grey rows; one that cannot be read is told by the next run.
    void LoadNeverList();
    // Serves events until no modal window of this one is open.
    void WaitForOpenDialogs();
    // Draws the status line from its state, the label sized to it, painted at the display's pace.
    void ShowStatus();
    // The gate's entry for a long operation that can be stopped, with no stop asked for yet.
    std::optional<OperationGate::Entry> EnterStoppable(OperationGate::Stop stop);

    Desktop& desktop_;
    const Settings& settings_;
    RepaintPacer* repaints_ = nullptr;
    // The texts of the status line and the counter; the labels show them.
    StatusState status_;
    std::unique_ptr<LabelFit> statusFit_;
    std::unique_ptr<LabelFit> counterFit_;
    std::unique_ptr<PasswordKeeper> savedPassword_;
    QString offeredPassword_; // the saved password as it last arrived
    bool busy_ = false;
    bool stopRequested_ = false;
    QString commentListWarning_; // the start-up's warning of the list's wrong entries
};

} // namespace tolvam
