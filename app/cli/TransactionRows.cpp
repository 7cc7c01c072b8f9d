/*
 * Turns listed transactions and history attempts into what the output formats print: lists of
 * cells for the table and CSV, objects for JSON. The table header and the cells run over the same
 * column count, so that text n of the header stands above cell n of a row.
 */
#include "cli/TransactionRows.h"

#include "core/TransactionList.h"
#include "core/TransactionRow.h"
#include "history/HistoryRows.h"
#include "retrieval/DateReader.h"

namespace tolvam::cli {

QStringList TransactionHeader(const TransactionList& list) {
    QStringList header;
    for (int column = 0; column < kTransactionColumnCount; ++column)
        header << list.headerData(column, Qt::Horizontal).toString();
    return header;
}

QStringList TransactionFieldNames() {
    QStringList names;
    // CSV puts these names above the cells of TransactionCells, so kTransactionHeaders has to keep
    // the order of the columns.
    for (const UiText& header : kTransactionHeaders)
        names << header.Source();
    return names;
}

std::vector<QStringList> TransactionCells(const TransactionList& list) {
    std::vector<QStringList> rows;
    for (int row = 0; row < list.Count(); ++row) {
        QStringList cells;
        for (int column = 0; column < kTransactionColumnCount; ++column)
            cells << list.Row(row).Column(column);
        rows.push_back(cells);
    }
    return rows;
}

QJsonObject TransactionObject(const TransactionRow& transaction) {
    return {{QStringLiteral("type"), transaction.type},
            {QStringLiteral("partner"), transaction.userId},
            {QStringLiteral("title"), transaction.title},
            {QStringLiteral("item"), transaction.itemNumber},
            {QStringLiteral("endTime"), transaction.endTime},
            {QStringLiteral("endTimeIso"), IsoEndTime(transaction.endTime)},
            {QStringLiteral("transaction"), transaction.transactId}};
}

QJsonObject AttemptObject(const FeedbackAttempt& attempt) {
    // Matched to the cells by position: cell 0 of HistoryCells goes under "time", cell 8 under
    // "failure". The loop runs over the cells, so HistoryCells may give nine at most, and a change
    // to its columns or their order has to be made here too.
    static const char* const keys[] = {"time",  "user",    "partner", "item",   "transaction",
                                       "title", "comment", "outcome", "failure"};
    const QStringList cells = HistoryCells(attempt);
    QJsonObject object;
    for (qsizetype i = 0; i < cells.size(); ++i)
        object.insert(QLatin1String(keys[i]), cells[i]);
    return object;
}

} // namespace tolvam::cli
