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
    QString failureText; // empty when the feedback was left; the English words
    // The failure as a value (Words::Code()), from which the window words it in the user's language;
    // empty for a row written before failures were kept so, or with no failure.
    QString failureCode;

    bool operator==(const FeedbackAttempt& other) const;
};

// The latest feedback a user left for one item and transaction.
struct EarlierFeedback {
    QDateTime time;
    QString comment;
};

// What the history's failure column holds for an attempt: the failure's code when there is one (so
// that it can be worded in any language), else its text; and back: the English words and the code.
QString StoredFailure(const FeedbackAttempt& attempt);
void ReadStoredFailure(const QString& stored, FeedbackAttempt& attempt);
// The failure column's text as the user reads it: in the user's language where the row kept the value.
QString FailureShown(const QString& stored);

// ISO 8601 in UTC with milliseconds ("2024-05-01T12:34:56.789Z"): of fixed width, so that the stored
// text sorts as the time does.
QString HistoryTimeText(const QDateTime& time);
QDateTime HistoryTimeFromText(const QString& text);

} // namespace tolvam
