#pragma once

#include "history/FeedbackAttempt.h"

#include <QStringList>

namespace tolvam {

// The history's rows as texts, columns in HistoryColumn order: the titles the window and the command
// line show, and one attempt's cells (the time as stored: ISO 8601 in UTC).
QStringList HistoryHeader();
QStringList HistoryCells(const FeedbackAttempt& attempt);

} // namespace tolvam
