/*
 * Carries a running operation's progress to stderr and keeps its results for the caller. Status
 * text is stored first, then read back by PageOpening and by the steps' failure handling.
 * ShowProgress stores the counts that PostEnded later prints. On a terminal, pages and the bar
 * leave their line open, and BreakBar closes it before other output; elsewhere whole lines are
 * written.
 */
#include "cli/CliHost.h"

#include "cli/CliTexts.h"
#include "cli/StopSignals.h"
#include "core/Settings.h"
#include "core/TransactionRow.h"
#include "history/RunHistory.h"

#include <cstdio>
#include <unistd.h>

namespace tolvam::cli {
namespace {

constexpr int kBarWidth = 30;

} // namespace

CliHost::CliHost(Desktop& desktop, const Settings& settings)
    : desktop_(desktop), settings_(settings), terminal_(::isatty(STDERR_FILENO) == 1) {}

void CliHost::CatchStopSignals() {
    StopSignals::Instance().Install();
}

int CliHost::StopSignal() {
    return StopSignals::Number();
}

// The lambda reads status_ when called, not now, and holds this, so the host must outlive the
// returned runner.
StepRunner CliHost::Steps(const QString& procedure) {
    return OperationSteps(desktop_, nullptr, settings_, procedure, [this] { return status_; });
}

void CliHost::Status(const QString& text) {
    status_ = text;
}

void CliHost::PageOpening(int) {
    // A line per page: the retrieval's own words for starting one, as the status line shows them.
    BreakBar();
    // Prints the last text given to Status, so that has to be set before the page opens.
    std::fprintf(stderr, terminal_ ? "\r%s\033[K" : "%s\n", qUtf8Printable(status_));
    std::fflush(stderr);
    lineOpen_ = terminal_;
}

void CliHost::BreakBar() {
    if (terminal_ && lineOpen_)
        std::fputc('\n', stderr);
    lineOpen_ = false;
}

void CliHost::ShowProgress(int done, int total) {
    // Stored before the terminal check because PostEnded needs both counts when no bar is drawn.
    done_ = done;
    total_ = total;
    if (!terminal_)
        return;
    // Rounds down: 7 of 20 gives 210 / 20 = 10 marks and 20 blanks. A total of 0 draws an empty
    // bar instead of dividing by zero.
    const int filled = total > 0 ? done * kBarWidth / total : 0;
    std::fprintf(stderr, "\r[%s%s] %s\033[K", QByteArray(filled, '#').constData(),
                 QByteArray(kBarWidth - filled, ' ').constData(),
                 qUtf8Printable(CliTexts::kBarCount.arg(done).arg(total)));
    std::fflush(stderr);
    lineOpen_ = true;
}

void CliHost::HideProgress() {
    BreakBar();
    total_ = 0;
}

bool CliHost::StopRequested() const {
    return StopSignals::Number() != 0;
}

void CliHost::PostEnded(const TransactionRow& transaction, const QString& comment, const PostResult& result) {
    if (!terminal_) {
        const UiText& line = result.outcome == Outcome::Left ? CliTexts::kPostLeft
                             : result.alreadyLeft            ? CliTexts::kPostAlreadyLeft
                                                             : CliTexts::kPostNotLeft;
        // done_ still excludes the post just ended, hence the 1 added: after ShowProgress(4, 20)
        // this prints "5 of 20".
        std::fprintf(stderr, "%s\n", qUtf8Printable(line.arg(done_ + 1).arg(total_).arg(transaction.userId)));
    }
    if (history)
        history->RecordPost(transaction, userId, comment, result);
    if (onPostEnded)
        onPostEnded(transaction, comment, result);
}

void CliHost::FinishHistory() {
    if (history)
        TellHistoryFailure(history->FinishPosts());
}

void CliHost::TellHistoryFailure(const QString& failure) {
    // The history never stops a run: its first failure is told once, the posts go on.
    if (failure.isEmpty() || historyFailureTold_)
        return;
    historyFailureTold_ = true;
    BreakBar();
    std::fprintf(stderr, "tolvam-cli: %s\n", qUtf8Printable(failure));
}

void CliHost::ShowResults(const QString&, const FeedbackCounts& runCounts, const QString& text) {
    resultsShown = true;
    counts = runCounts;
    report = text;
}

} // namespace tolvam::cli
