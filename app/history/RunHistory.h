#pragma once

#include "core/OperationHost.h"
#include "history/FeedbackHistory.h"
#include "history/HistoryWriter.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>

namespace tolvam {

class TransactionList;
struct TransactionRow;

// The history as a host of the operations uses it, the window and the command line alike: one row per
// feedback post, written on a thread of its own, and after a retrieval the rows the user left feedback
// for before. Nothing here stops a run, and nothing is lost: the rows that could not be written are
// kept in a file of their own beside the history (KeptRows) until a run finds the history free and
// writes them in, and the end of a run comes back with the one text to show for either. The end of a
// run, and ending the program at once, wait at most BackgroundWrites::kLongestWait for the rows.
// FinishPosts may be called from another thread than the one that records (a second stop signal).
class RunHistory {
public:
    explicit RunHistory(const QString& filePath);
    ~RunHistory();
    RunHistory(const RunHistory&) = delete;
    RunHistory& operator=(const RunHistory&) = delete;

    // Opens (or starts afresh) the file; the result says what to tell the user.
    FeedbackHistory::OpenResult Open();
    // The file for reading, with every row handed over so far written (or, after a bounded wait, given up).
    FeedbackHistory& Store();

    // Hands over the post of one listed transaction by userId and returns at once.
    void RecordPost(const TransactionRow& transaction, const QString& userId, const QString& comment,
                    const PostResult& result);
    // At the end of a run: waits for the rows handed over until the deadline; keeps the rows not
    // written beside the history and returns what to tell the user once: kWriteFailed with the first
    // reason, then where the rows are kept; and how many rows kept by earlier runs went in meanwhile.
    // Empty when every row was written and none kept earlier went in.
    QString FinishPosts(Deadline deadline = BackgroundWrites::EndDeadline());
    // Marks every listed row whose item and transaction userId left feedback for before, by the
    // history's account or by the rows kept beside it for a later run to write in (and unmarks the
    // others); returns how many are marked.
    int MarkLeftBefore(TransactionList& list, const QString& userId);

    // How the end of the program (a second stop signal, or the end without a run's end) tells what
    // FinishPosts returned, when there is no run left to show it: a line on stderr as it is, unless
    // set (the command line puts its name before it). Set before rows are recorded.
    void TellAtEndWith(std::function<void(const QString& told)> tell);

    // Where the rows not written are kept; where they are listed when even that file cannot be written.
    QString KeptFile() const;
    QString ReportFile() const;

private:
    // FinishPosts as the program ends: told on stderr.
    void FinishAtEnd(Deadline deadline);
    // Keeps the rows beside the history; the text to tell.
    QString Tell(const HistoryWriter::Unwritten& unwritten);

    FeedbackHistory history_;
    std::unique_ptr<HistoryWriter> writer_; // while the file is open
    std::mutex mutex_;                      // guards the rows below, and their taking and keeping
    HistoryWriter::Unwritten notOpen_;      // the rows handed over while it could not be opened
    std::function<void(const QString&)> tellAtEnd_;
    std::shared_ptr<void> registration_; // at the program's end: the rows finished and told on stderr
};

// The list of the rows not written, as the error report file gets it.
QString UnwrittenRowsText(const HistoryWriter::Unwritten& unwritten);

// The attempt a post of one listed row makes, at `time`.
FeedbackAttempt AttemptOf(const TransactionRow& transaction, const QString& userId, const QString& comment,
                          const PostResult& result, const QDateTime& time);
// A time of the history as the user reads it beside a row: the local date, "2026-12-16".
QString HistoryDateText(const QDateTime& time);

} // namespace tolvam
