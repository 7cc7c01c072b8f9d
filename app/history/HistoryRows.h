#pragma once

#include "history/FeedbackAttempt.h"

#include <QStringList>

namespace tolvam {

// The history's rows as texts, columns in HistoryColumn order: the English field names of the CSV files,
// which never change; the titles the window and the command line's table show, in the user's language;
// and one attempt's cells (the time as stored: ISO 8601 in UTC, the outcome in its stored words).
QStringList HistoryHeader();
QStringList HistoryTitles();
QStringList HistoryCells(const FeedbackAttempt& attempt);
// An outcome as the window shows it, in the user's language.
QString OutcomeShown(FeedbackOutcome outcome);

} // namespace tolvam
