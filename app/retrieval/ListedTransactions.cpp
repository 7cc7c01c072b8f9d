#include "retrieval/ListedTransactions.h"

#include "core/TransactionList.h"

#include <QHashFunctions>
#include <algorithm>

namespace tolvam {

std::size_t ListedTransactions::SeededHash(const QString& itemNumber, const QString& transactId) {
    // Seeded afresh for every process: a site cannot choose records that share a hash and so make
    // every record a look-up among the rows.
    return qHashMulti(QHashSeed::globalSeed(), itemNumber, transactId);
}

bool ListedTransactions::Add(const TransactionRow& record, const TransactionList& list,
                             const std::vector<TransactionRow>& page) {
    const std::size_t hash = hash_(record.itemNumber, record.transactId);
    if (!met_.contains(hash)) {
        met_.insert(hash);
        return true;
    }
    const bool onPage = std::any_of(page.begin(), page.end(), [&](const TransactionRow& row) {
        return row.itemNumber == record.itemNumber && row.transactId == record.transactId;
    });
    return !onPage && list.FindTransaction(record.itemNumber, record.transactId) < 0;
}

} // namespace tolvam
