#include "history/RunHistory.h"

#include "core/TransactionList.h"
#include "core/TransactionRow.h"
#include "history/HistoryTexts.h"

namespace tolvam {

RunHistory::RunHistory(const QString& filePath) : history_(filePath) {}

FeedbackHistory::OpenResult RunHistory::Open() {
    FeedbackHistory::OpenResult opened = history_.Open();
    if (history_.IsOpen())
        writer_ = std::make_unique<HistoryWriter>(history_.FilePath());
    return opened;
}

FeedbackHistory& RunHistory::Store() {
    if (writer_)
        writer_->Wait();
    return history_;
}

QString RunHistory::FailureText(const QString& reason) {
    return reason.isEmpty() ? QString() : HistoryTexts::kWriteFailed.arg(reason);
}

QString RunHistory::RecordPost(const TransactionRow& transaction, const QString& userId,
                               const QString& comment, const PostResult& result) {
    FeedbackAttempt attempt =
        AttemptOf(transaction, userId, comment, result, QDateTime::currentDateTimeUtc());
    if (!writer_)
        return FailureText(history_.Record(attempt)); // why the file could not be opened
    writer_->Record(std::move(attempt));
    return FailureText(writer_->TakeFailure());
}

QString RunHistory::FinishPosts() {
    if (!writer_)
        return {};
    writer_->Wait();
    return FailureText(writer_->TakeFailure());
}

int RunHistory::MarkLeftBefore(TransactionList& list, const QString& userId) {
    const FeedbackHistory& history = Store();
    int marked = 0;
    for (int row = 0; row < list.Count(); ++row) {
        const auto earlier = history.LeftBefore(userId, list.Row(row).itemNumber, list.Row(row).transactId);
        list.SetRowLeftBefore(row, earlier ? HistoryDateText(earlier->time) : QString(),
                              earlier ? earlier->comment : QString());
        marked += earlier ? 1 : 0;
    }
    return marked;
}

FeedbackAttempt AttemptOf(const TransactionRow& transaction, const QString& userId, const QString& comment,
                          const PostResult& result, const QDateTime& time) {
    FeedbackAttempt attempt;
    attempt.time = time;
    attempt.userId = userId;
    attempt.partner = transaction.userId;
    attempt.itemNumber = transaction.itemNumber;
    attempt.transactionId = transaction.transactId;
    attempt.title = transaction.title;
    attempt.comment = comment;
    attempt.outcome = result.outcome == Outcome::Left ? FeedbackOutcome::Left
                      : result.refusedBySite          ? FeedbackOutcome::RefusedBySite
                                                      : FeedbackOutcome::CouldNotBeLeft;
    if (result.outcome != Outcome::Left)
        attempt.failureText = result.failureText;
    return attempt;
}

QString HistoryDateText(const QDateTime& time) {
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace tolvam
