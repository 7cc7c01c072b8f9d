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

// The header and data rows of the list as the table prints them: the header in the user's language.
QStringList TransactionHeader(const TransactionList& list);
std::vector<QStringList> TransactionCells(const TransactionList& list);
// The same for scripts: the JSON keys, which never change, as CSV's header, and each row's values under
// them (endTimeIso too).
QStringList TransactionFieldNames();
std::vector<QStringList> TransactionFields(const TransactionList& list);

// JSON objects, one a line. A listed transaction: type, partner, title, item, endTime (the site's text),
// endTimeIso (ISO 8601, empty when the text is no date) and transaction.
QJsonObject TransactionObject(const TransactionRow& transaction);
// A row of the history, and a post of "leave" alike: time (ISO 8601 in UTC), user, partner, item,
// transaction, title, comment, outcome, failure; the keys are also the CSV's header.
QJsonObject AttemptObject(const FeedbackAttempt& attempt);
QStringList AttemptFieldNames();

} // namespace tolvam::cli
