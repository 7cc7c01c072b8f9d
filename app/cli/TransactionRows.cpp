/*
 * Converts listed transactions and history rows to text for the table, CSV and JSON outputs. The
 * table takes its header and cells from the list's own columns, while CSV and JSON share fixed
 * keys that are matched to values by position. A change to a key array therefore needs the same
 * change in the function that supplies its values.
 */
#include "cli/TransactionRows.h"

#include "core/TransactionList.h"
#include "core/TransactionRow.h"
#include "history/HistoryRows.h"
#include "retrieval/DateReader.h"

#include <array>

namespace tolvam::cli {

// Walks the same column range as TransactionCells, so each heading stands over its own cells.
QStringList TransactionHeader(const TransactionList& list) {
    QStringList header;
    for (int column = 0; column < kTransactionColumnCount; ++column)
        header << list.headerData(column, Qt::Horizontal).toString();
    return header;
}

std::vector<QStringList> TransactionCells(const TransactionList& list) {
    std::vector<QStringList> rows;
    for (int row = 0; row < list.Count(); ++row) {
        QStringList cells;
        for (int column = 0; column < kTransactionColumnCount; ++column)
            cells << list.RowText(row, column);
        rows.push_back(cells);
    }
    return rows;
}

namespace {

// The keys, in the order CSV prints them; the values of a transaction under them.
constexpr std::array<const char*, 7> kTransactionKeys = {"type",    "partner",    "title",      "item",
                                                         "endTime", "endTimeIso", "transaction"};
// The order must match what HistoryCells returns, because AttemptObject pairs the two by index.
constexpr std::array<const char*, 9> kAttemptKeys = {"time",  "user",    "partner", "item",   "transaction",
                                                     "title", "comment", "outcome", "failure"};

// Seven values in the order of kTransactionKeys. endTime is passed on as it was read, and the ISO
// form derived from it follows directly, so index 4 is the text and index 5 the date.
QStringList TransactionValues(const TransactionRow& transaction) {
    return {transaction.type,       transaction.userId,  transaction.title,
            transaction.itemNumber, transaction.endTime, IsoEndTime(transaction.endTime),
            transaction.transactId};
}

// N is deduced from the array, so one function serves both the seven and the nine keys.
template <std::size_t N> QStringList Names(const std::array<const char*, N>& keys) {
    QStringList names;
    for (const char* key : keys)
        names << QLatin1String(key);
    return names;
}

} // namespace

QStringList TransactionFieldNames() {
    return Names(kTransactionKeys);
}

std::vector<QStringList> TransactionFields(const TransactionList& list) {
    std::vector<QStringList> rows;
    rows.reserve(std::size_t(list.Count()));
    for (int row = 0; row < list.Count(); ++row)
        rows.push_back(TransactionValues(list.Row(row)));
    return rows;
}

// Goes through TransactionValues as the CSV rows do, so both formats give the same values. With
// more values than keys, at() would throw instead of reading past the array.
QJsonObject TransactionObject(const TransactionRow& transaction) {
    const QStringList values = TransactionValues(transaction);
    QJsonObject object;
    for (qsizetype i = 0; i < values.size(); ++i)
        object.insert(QLatin1String(kTransactionKeys.at(std::size_t(i))), values[i]);
    return object;
}

QStringList AttemptFieldNames() {
    return Names(kAttemptKeys);
}

// The loop first stores an empty string under "failure" for a row that was left; the later insert
// under the same key replaces it with null.
QJsonObject AttemptObject(const FeedbackAttempt& attempt) {
    const QStringList cells = HistoryCells(attempt);
    QJsonObject object;
    for (qsizetype i = 0; i < cells.size(); ++i)
        object.insert(QLatin1String(kAttemptKeys.at(std::size_t(i))), cells[i]);
    // A row that was left has no failure: null, as every row without a value says it (CSV and the table
    // leave the cell empty).
    if (attempt.failureText.isEmpty())
        object.insert(QStringLiteral("failure"), QJsonValue::Null);
    return object;
}

} // namespace tolvam::cli
