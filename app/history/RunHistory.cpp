#include "history/RunHistory.h"

#include "core/TransactionList.h"
#include "core/TransactionRow.h"
#include "history/HistoryTexts.h"

namespace tolvam {

RunHistory::RunHistory(const QString& filePath) : history_(filePath) {}

QString RunHistory::RecordPost(const TransactionList& list, int row, const QString& userId,
                               const QString& comment, const PostResult& result) {
    const QString reason =
        history_.Record(AttemptOf(list, row, userId, comment, result, QDateTime::currentDateTimeUtc()));
    return reason.isEmpty() ? QString() : HistoryTexts::kWriteFailed.arg(reason);
}

int RunHistory::MarkLeftBefore(TransactionList& list, const QString& userId) const {
    int marked = 0;
    for (int row = 1; row < list.RowCount(); ++row) {
        const auto earlier = history_.LeftBefore(userId, list.CellText(row, kColumnItem),
                                                 list.CellText(row, kColumnTransactId));
        list.SetRowLeftBefore(row, earlier ? HistoryDateText(earlier->time) : QString(),
                              earlier ? earlier->comment : QString());
        marked += earlier ? 1 : 0;
    }
    return marked;
}

FeedbackAttempt AttemptOf(const TransactionList& list, int row, const QString& userId, const QString& comment,
                          const PostResult& result, const QDateTime& time) {
    FeedbackAttempt attempt;
    attempt.time = time;
    attempt.userId = userId;
    attempt.partner = list.CellText(row, kColumnUserId);
    attempt.itemNumber = list.CellText(row, kColumnItem);
    attempt.transactionId = list.CellText(row, kColumnTransactId);
    attempt.title = list.CellText(row, kColumnTitle);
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
