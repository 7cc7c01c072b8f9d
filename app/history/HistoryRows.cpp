#include "history/HistoryRows.h"

#include "history/HistoryQuery.h"

namespace tolvam {

QStringList HistoryHeader() {
    static const QStringList header = {
        QStringLiteral("Time"),    QStringLiteral("User ID"),    QStringLiteral("Partner"),
        QStringLiteral("Item#"),   QStringLiteral("TransactID"), QStringLiteral("Title"),
        QStringLiteral("Comment"), QStringLiteral("Outcome"),    QStringLiteral("Failure")};
    Q_ASSERT(header.size() == kHistoryColumnCount);
    return header;
}

QStringList HistoryCells(const FeedbackAttempt& attempt) {
    return {HistoryTimeText(attempt.time),
            attempt.userId,
            attempt.partner,
            attempt.itemNumber,
            attempt.transactionId,
            attempt.title,
            attempt.comment,
            OutcomeText(attempt.outcome),
            attempt.failureText};
}

} // namespace tolvam
