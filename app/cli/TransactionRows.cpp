#include "cli/TransactionRows.h"

#include "core/TransactionList.h"
#include "core/TransactionRow.h"
#include "history/HistoryRows.h"
#include "retrieval/DateReader.h"

namespace tolvam::cli {

QStringList TransactionHeader(const TransactionList& list) {
    QStringList header;
    for (int column = 0; column < list.ColumnCount(); ++column)
        header << list.CellText(0, column);
    return header;
}

QStringList TransactionFieldNames() {
    QStringList names;
    for (const UiText& header : kTransactionHeaders)
        names << header.Source();
    return names;
}

std::vector<QStringList> TransactionCells(const TransactionList& list) {
    std::vector<QStringList> rows;
    for (int row = 1; row < list.RowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list.ColumnCount(); ++column)
            cells << list.CellText(row, column);
        rows.push_back(cells);
    }
    return rows;
}

QJsonObject TransactionObject(const TransactionList& list, int row) {
    const QString endTime = list.CellText(row, kColumnEndTime);
    return {{QStringLiteral("type"), list.CellText(row, kColumnType)},
            {QStringLiteral("partner"), list.CellText(row, kColumnUserId)},
            {QStringLiteral("title"), list.CellText(row, kColumnTitle)},
            {QStringLiteral("item"), list.CellText(row, kColumnItem)},
            {QStringLiteral("endTime"), endTime},
            {QStringLiteral("endTimeIso"), IsoEndTime(endTime)},
            {QStringLiteral("transaction"), list.CellText(row, kColumnTransactId)}};
}

QJsonObject AttemptObject(const FeedbackAttempt& attempt) {
    static const char* const keys[] = {"time",  "user",    "partner", "item",   "transaction",
                                       "title", "comment", "outcome", "failure"};
    const QStringList cells = HistoryCells(attempt);
    QJsonObject object;
    for (qsizetype i = 0; i < cells.size(); ++i)
        object.insert(QLatin1String(keys[i]), cells[i]);
    return object;
}

} // namespace tolvam::cli
