#pragma once

#include "core/OperationHost.h"

#include <QString>
#include <functional>

namespace tolvam {
class RunHistory;
struct Settings;
class TransactionList;
} // namespace tolvam

namespace tolvam::cli {

// What an operation sees of the command line: the choices made by its options, progress on stderr
// (a bar when stderr is a terminal, a line per page and per post otherwise), stop requests from
// SIGINT and SIGTERM, and the results kept for the command to print.
class CliHost final : public OperationHost, public CredentialsDialog {
public:
    CliHost(Desktop& desktop, const Settings& settings, TransactionList& list);

    // The command's choices.
    QString userId;
    QString password;
    QString dateText;
    bool random = false;
    QString fixedComment;
    // Where each post is recorded; none: not recorded.
    RunHistory* history = nullptr;
    // Called as each post ends.
    std::function<void(int row, const QString& comment, const PostResult& result)> onPostEnded;

    // After a feedback run: waits for the history's last rows and tells a failure not told yet.
    void FinishHistory();

    // The results of the last feedback run, once it has ended.
    bool resultsShown = false;
    FeedbackCounts counts;
    QString report;

    Desktop& desktop() const override { return desktop_; }
    QWidget* owner() const override { return nullptr; }
    StepRunner Steps(const QString& procedure) override;
    void Status(const QString& text) override;
    QString StatusText() const override { return status_; }
    void BusyOn() override {}
    void BusyOff() override {}
    void SetCounter(const QString& text) override { counter_ = text; }
    QString CounterText() const override { return counter_; }
    void InitGrid() override;
    void RowFilled(int) override {}
    void RowsChanged() override {}
    void ShowProgress(int done, int total) override;
    void HideProgress() override;
    void PaintPending() override {}
    bool StopRequested() const override;
    bool RandomChosen() const override { return random; }
    QString FixedComment() const override { return fixedComment; }
    void FocusFixedComment() override {}
    QString DateText() const override { return dateText; }
    int SelectedRow() const override { return 0; }
    void SetSelectedRow(int) override {}
    void PostEnded(int row, const QString& comment, const PostResult& result) override;
    void ShowResults(const QString& caption, const FeedbackCounts& counts, const QString& report) override;
    CredentialsDialog& LoginDialog() override { return *this; }
    void DiscardLoginDialog() override {}

    // The sign-in "dialog": the user id of the command line and the password found for it.
    void Prepare(const QString&) override {}
    bool Show() override { return true; }
    QString UserId() const override { return userId; }
    QString Password() const override { return password; }
    void SavePasswordIfTicked() override {}

    // Which part of the run a failed step belongs to, for its line on the terminal: "sign-in",
    // "page 2", "feedback".
    QString Stage(const QString& procedure) const;

    // SIGINT and SIGTERM ask the running operation to stop; the signal's number, 0 for none.
    static void CatchStopSignals();
    static int StopSignal();

private:
    Desktop& desktop_;
    const Settings& settings_;
    TransactionList& list_;
    QString status_;
    QString counter_;
    QString page_; // the number of the page opened last
    bool terminal_;
    int done_ = 0;
    int total_ = 0;
    void TellHistoryFailure(const QString& failure);

    bool historyFailureTold_ = false;
};

} // namespace tolvam::cli
