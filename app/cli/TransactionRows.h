#pragma once

#include <QStringList>
#include <vector>

namespace tolvam {
class TransactionList;
}

namespace tolvam::cli {

// The header and data rows of the list as the formats print them.
QStringList TransactionHeader(const TransactionList& list);
std::vector<QStringList> TransactionCells(const TransactionList& list);

} // namespace tolvam::cli
