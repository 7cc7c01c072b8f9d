/*
 * Turns an attempt's outcome, failure and time into the text that the history's columns hold, and
 * back again. Outcomes go through one table in both directions, so a stored word leads back to the
 * value it came from. A code and plain words share the failure column and are told apart by how
 * the text begins.
 */
#include "history/FeedbackAttempt.h"

#include "core/OutcomeTexts.h"
#include "core/Words.h"

#include <array>

namespace tolvam {
namespace {

struct OutcomeName {
    FeedbackOutcome outcome;
    const UiText& text;
};

// The schema's CHECK names the same three words: a new one needs a new schema version.
const std::array<OutcomeName, 3> kOutcomeNames = {{
    {FeedbackOutcome::Left, OutcomeTexts::kLeft},
    {FeedbackOutcome::CouldNotBeLeft, OutcomeTexts::kCouldNotBeLeft},
    {FeedbackOutcome::RefusedBySite, OutcomeTexts::kRefusedBySite},
}};

} // namespace

QString OutcomeText(FeedbackOutcome outcome) {
    for (const OutcomeName& name : kOutcomeNames)
        if (name.outcome == outcome)
            return name.text.Source();
    // A value missing from the table gives a null string, never a neighbour's word.
    return QString();
}

// The match is exact, case included; for an unknown word ReadAttempt falls back to CouldNotBeLeft.
std::optional<FeedbackOutcome> OutcomeFromText(const QString& text) {
    for (const OutcomeName& name : kOutcomeNames)
        if (text == QLatin1String(name.text.source))
            return name.outcome;
    return std::nullopt;
}

// Stricter than SelectSameAttempt, which compares five columns. Times are equal when they name the
// same instant, whatever their zones.
bool FeedbackAttempt::operator==(const FeedbackAttempt& other) const {
    return time == other.time && userId == other.userId && partner == other.partner &&
           itemNumber == other.itemNumber && transactionId == other.transactionId && title == other.title &&
           comment == other.comment && outcome == other.outcome && failureText == other.failureText &&
           failureCode == other.failureCode;
}

namespace {

// A kept value is a JSON object; a text of an older row never starts with "{\"".
bool IsFailureCode(const QString& stored) {
    return stored.startsWith(QLatin1String("{\""));
}

} // namespace

QString StoredFailure(const FeedbackAttempt& attempt) {
    return attempt.failureCode.isEmpty() ? attempt.failureText : attempt.failureCode;
}

// When a code was stored, the text is rebuilt from it, because StoredFailure kept the code alone.
void ReadStoredFailure(const QString& stored, FeedbackAttempt& attempt) {
    if (IsFailureCode(stored)) {
        attempt.failureCode = stored;
        attempt.failureText = Words::FromCode(stored).Source();
    } else {
        // A code left from earlier use of the object would win over the text in StoredFailure.
        attempt.failureCode.clear();
        attempt.failureText = stored;
    }
}

QString FailureShown(const QString& stored) {
    return IsFailureCode(stored) ? Words::FromCode(stored).Text() : stored;
}

// Converting first gives the text its final Z: 14:00 at +02:00 becomes 12:00:00.000Z.
QString HistoryTimeText(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime HistoryTimeFromText(const QString& text) {
    return QDateTime::fromString(text, Qt::ISODateWithMs).toUTC();
}

} // namespace tolvam
