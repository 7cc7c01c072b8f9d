#include "history/FeedbackAttempt.h"

#include <array>

namespace tolvam {
namespace {

struct OutcomeName {
    FeedbackOutcome outcome;
    const char* text;
};

constexpr std::array<OutcomeName, 3> kOutcomeNames = {{
    {FeedbackOutcome::Left, "left"},
    {FeedbackOutcome::CouldNotBeLeft, "could not be left"},
    {FeedbackOutcome::RefusedBySite, "refused by the site"},
}};

} // namespace

QString OutcomeText(FeedbackOutcome outcome) {
    for (const OutcomeName& name : kOutcomeNames)
        if (name.outcome == outcome)
            return QLatin1String(name.text);
    return QString();
}

std::optional<FeedbackOutcome> OutcomeFromText(const QString& text) {
    for (const OutcomeName& name : kOutcomeNames)
        if (text == QLatin1String(name.text))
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
