#pragma once

#include "core/OperationHost.h"
#include "history/FeedbackHistory.h"

#include <QDateTime>
#include <QString>

namespace tolvam {

class TransactionList;

// The history as a host of the operations uses it, the window and the command line alike: one row per
// feedback post, and after a retrieval the rows the user left feedback for before. Nothing here stops a
// run: a write that fails comes back as the one text to show for it.
class RunHistory {
public:
    explicit RunHistory(const QString& filePath);

    // Opens (or starts afresh) the file; the result says what to tell the user.
    FeedbackHistory::OpenResult Open() { return history_.Open(); }
    FeedbackHistory& Store() { return history_; }

    // Records the post of one listed row by userId; an empty text, or HistoryTexts::kWriteFailed with
    // the reason.
    QString RecordPost(const TransactionList& list, int row, const QString& userId, const QString& comment,
                       const PostResult& result);
    // Marks every listed row whose item and transaction userId left feedback for before (and unmarks
    // the others); returns how many are marked.
    int MarkLeftBefore(TransactionList& list, const QString& userId) const;

private:
    FeedbackHistory history_;
};

// The attempt a post of one listed row makes, at `time`.
FeedbackAttempt AttemptOf(const TransactionList& list, int row, const QString& userId, const QString& comment,
                          const PostResult& result, const QDateTime& time);
// A time of the history as the user reads it beside a row: the local date, "2026-12-16".
QString HistoryDateText(const QDateTime& time);

} // namespace tolvam
