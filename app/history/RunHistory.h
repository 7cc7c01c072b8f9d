#pragma once

#include "core/OperationHost.h"
#include "history/FeedbackHistory.h"
#include "history/HistoryWriter.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace tolvam {

class TransactionList;
struct TransactionRow;

// The history as a host of the operations uses it, the window and the command line alike: one row per
// feedback post, written on a thread of its own, and after a retrieval the rows the user left feedback
// for before. Nothing here stops a run: a write that fails comes back as the one text to show for it.
class RunHistory {
public:
    explicit RunHistory(const QString& filePath);

    // Opens (or starts afresh) the file; the result says what to tell the user.
    FeedbackHistory::OpenResult Open();
    // The file for reading, with every row handed over so far written.
    FeedbackHistory& Store();

    // Hands over the post of one listed row by userId and returns at once: an empty text, or
    // HistoryTexts::kWriteFailed with the reason an earlier row could not be written (or the history
    // could not be opened).
    QString RecordPost(const TransactionRow& transaction, const QString& userId, const QString& comment,
                       const PostResult& result);
    // At the end of a run: waits for the rows handed over; the same texts as RecordPost, for them.
    QString FinishPosts();
    // Marks every listed row whose item and transaction userId left feedback for before (and unmarks
    // the others); returns how many are marked.
    int MarkLeftBefore(TransactionList& list, const QString& userId);

private:
    static QString FailureText(const QString& reason);

    FeedbackHistory history_;
    std::unique_ptr<HistoryWriter> writer_; // while the file is open
};

// The attempt a post of one listed row makes, at `time`.
FeedbackAttempt AttemptOf(const TransactionRow& transaction, const QString& userId, const QString& comment,
                          const PostResult& result, const QDateTime& time);
// A time of the history as the user reads it beside a row: the local date, "2026-12-16".
QString HistoryDateText(const QDateTime& time);

} // namespace tolvam
