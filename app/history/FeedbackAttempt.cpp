#include "history/FeedbackAttempt.h"

#include "core/OutcomeTexts.h"

#include <array>

namespace tolvam {
namespace {

struct OutcomeName {
    FeedbackOutcome outcome;
    const QString& text;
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
            return name.text;
    return QString();
}

std::optional<FeedbackOutcome> OutcomeFromText(const QString& text) {
    for (const OutcomeName& name : kOutcomeNames)
        if (text == name.text)
            return name.outcome;
    return std::nullopt;
}

bool FeedbackAttempt::operator==(const FeedbackAttempt& other) const {
    return time == other.time && userId == other.userId && partner == other.partner &&
           itemNumber == other.itemNumber && transactionId == other.transactionId && title == other.title &&
           comment == other.comment && outcome == other.outcome && failureText == other.failureText;
}

QString HistoryTimeText(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime HistoryTimeFromText(const QString& text) {
    return QDateTime::fromString(text, Qt::ISODateWithMs).toUTC();
}

} // namespace tolvam
