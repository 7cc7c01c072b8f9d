#include "cli/TransactionRows.h"

#include "core/TransactionList.h"
#include "core/TransactionRow.h"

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
        names << QLatin1String(header.source);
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

} // namespace tolvam::cli
