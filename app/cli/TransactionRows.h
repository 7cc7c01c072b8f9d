#pragma once

#include <QJsonObject>
#include <QStringList>
#include <vector>

namespace tolvam {
struct FeedbackAttempt;
class TransactionList;
struct TransactionRow;
} // namespace tolvam

namespace tolvam::cli {

// The header and data rows of the list as the formats print them: the header in the user's language
// for the table, the English field names, which never change, for CSV.
QStringList TransactionHeader(const TransactionList& list);
QStringList TransactionFieldNames();
std::vector<QStringList> TransactionCells(const TransactionList& list);

// JSON objects, one a line. A listed transaction: type, partner, title, item, endTime (the site's text),
// endTimeIso (ISO 8601, empty when the text is no date) and transaction.
QJsonObject TransactionObject(const TransactionRow& transaction);
// A row of the history, and a post of "leave" alike: time (ISO 8601 in UTC), user, partner, item,
// transaction, title, comment, outcome, failure.
QJsonObject AttemptObject(const FeedbackAttempt& attempt);

} // namespace tolvam::cli
