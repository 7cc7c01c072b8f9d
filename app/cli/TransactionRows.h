#pragma once

#include <QStringList>
#include <vector>

namespace tolvam {
class TransactionList;
}

namespace tolvam::cli {

// The header and data rows of the list as the formats print them: the header in the user's language
// for the table, the English field names, which never change, for CSV.
QStringList TransactionHeader(const TransactionList& list);
QStringList TransactionFieldNames();
std::vector<QStringList> TransactionCells(const TransactionList& list);

} // namespace tolvam::cli
