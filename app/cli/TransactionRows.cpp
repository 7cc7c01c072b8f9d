#include "cli/TransactionRows.h"

#include "core/TransactionList.h"

namespace tolvam::cli {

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
            cells << list.Row(row).Column(column);
        rows.push_back(cells);
    }
    return rows;
}

} // namespace tolvam::cli
