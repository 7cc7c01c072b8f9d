/*
 * Turns history data into lists of text: column titles in two forms, both drawn from one list, and
 * the cells of an attempt. Neither list carries keys, so titles and cells pair up by position
 * alone.
 */
#include "history/HistoryRows.h"

#include "core/OutcomeTexts.h"
#include "history/HistoryQuery.h"
#include "history/HistoryTexts.h"

namespace tolvam {

QStringList HistoryHeader() {
    QStringList header;
    for (const UiText& title : HistoryTexts::kColumnTitles)
        header << title.Source();
    return header;
}

QStringList HistoryTitles() {
    QStringList titles;
    for (const UiText& title : HistoryTexts::kColumnTitles)
        titles << title.Text();
    return titles;
}

QString OutcomeShown(FeedbackOutcome outcome) {
    switch (outcome) {
    case FeedbackOutcome::Left:
        return OutcomeTexts::kLeft;
    case FeedbackOutcome::CouldNotBeLeft:
        return OutcomeTexts::kCouldNotBeLeft;
    case FeedbackOutcome::RefusedBySite:
        return OutcomeTexts::kRefusedBySite;
    }
    // Reached only by a value outside the enum; without a default label, compilers can warn of an
    // unhandled outcome.
    return QString();
}

QStringList HistoryCells(const FeedbackAttempt& attempt) {
    // In HistoryColumn order. The outcome is the stored word from OutcomeText, not OutcomeShown's
    // wording.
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
