#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace tolvam {

enum class FeedbackOutcome { Left, CouldNotBeLeft, RefusedBySite };

// The words the history stores and shows for an outcome: "left", "could not be left",
// "refused by the site".
QString OutcomeText(FeedbackOutcome outcome);
std::optional<FeedbackOutcome> OutcomeFromText(const QString& text);

// One attempted feedback post, as the history keeps it.
struct FeedbackAttempt {
    QDateTime time; // kept in UTC
    QString userId; // the signed-in user who posted
    QString partner;
    QString itemNumber;
    QString transactionId;
    QString title; // as the grid showed it
    QString comment;
    FeedbackOutcome outcome = FeedbackOutcome::Left;
    QString failureText; // empty when the feedback was left

    bool operator==(const FeedbackAttempt& other) const;
};

// The latest feedback a user left for one item and transaction.
struct EarlierFeedback {
    QDateTime time;
    QString comment;
};

// ISO 8601 in UTC with milliseconds ("2024-05-01T12:34:56.789Z"): of fixed width, so that the stored
// text sorts as the time does.
QString HistoryTimeText(const QDateTime& time);
QDateTime HistoryTimeFromText(const QString& text);

} // namespace tolvam
