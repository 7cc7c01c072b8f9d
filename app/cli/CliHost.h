#pragma once

#include "core/OperationHost.h"

#include <QString>
#include <functional>

namespace tolvam {
class RunHistory;
struct Settings;
} // namespace tolvam

namespace tolvam::cli {

// What an operation sees of the command line: progress on stderr (a bar when stderr is a terminal, a
// line per page and per post otherwise), stop requests from SIGINT and SIGTERM, the user id and
// password as its sign-in "dialog", and the results kept for the command to print.
class CliHost final : public OperationHost, public CredentialsDialog {
public:
    CliHost(Desktop& desktop, const Settings& settings);

    // Who signs in.
    QString userId;
    QString password;
    // Where each post is recorded; none: not recorded.
    RunHistory* history = nullptr;
    // Called as each post ends.
    std::function<void(const TransactionRow& transaction, const QString& comment, const PostResult& result)>
        onPostEnded;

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
    void SetCounter(const QString&) override {}
    void ShowProgress(int done, int total) override;
    void HideProgress() override;
    bool StopRequested() const override;
    OperationEnd::Kind StopKind() const override { return OperationEnd::Kind::StoppedBySignal; }
    void PageOpening(int page) override;
    // Ends the progress bar's (or a page's) line, if one is open, so that a line told now starts on its
    // own.
    void BreakBar();
    void PostEnded(const TransactionRow& transaction, const QString& comment,
                   const PostResult& result) override;
    void ShowResults(const QString& caption, const FeedbackCounts& counts, const QString& report) override;
    CredentialsDialog& LoginDialog() override { return *this; }

    // The sign-in "dialog": the user id of the command line and the password found for it.
    void Prepare(const QString&, const QString&) override {}
    bool Show() override { return true; }
    QString UserId() const override { return userId; }
    QString Password() const override { return password; }
    void SavePasswordIfTicked() override {}

    // SIGINT and SIGTERM ask the running operation to stop; the signal's number, 0 for none.
    static void CatchStopSignals();
    static int StopSignal();

private:
    Desktop& desktop_;
    const Settings& settings_;
    QString status_;
    bool terminal_;
    bool lineOpen_ = false; // on a terminal: the cursor stands at the end of the bar's or a page's line
    int done_ = 0;
    int total_ = 0;
    void TellHistoryFailure(const QString& failure);

    bool historyFailureTold_ = false;
};

} // namespace tolvam::cli
