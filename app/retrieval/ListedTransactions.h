#pragma once

#include "core/TransactionRow.h"

#include <QSet>
#include <QString>
#include <cstddef>
#include <vector>

namespace tolvam {

class TransactionList;

// The transactions a retrieval has listed, by item number and transaction id: the same transaction
// twice would be posted twice. Only a hash of each is kept, a few bytes where its two texts took a
// hundred; a hash met before is looked up among the rows themselves, so two transactions that share
// one are never taken for one.
class ListedTransactions {
public:
    using Hash = std::size_t (*)(const QString& itemNumber, const QString& transactId);
    static std::size_t SeededHash(const QString& itemNumber, const QString& transactId);

    // `hash` is for tests that make transactions share one.
    explicit ListedTransactions(Hash hash = &SeededHash) : hash_(hash) {}

    // Whether `record`'s transaction is new: in neither `list` nor `page` (the rows read since the
    // last were listed). From here its hash counts as met.
    bool Add(const TransactionRow& record, const TransactionList& list,
             const std::vector<TransactionRow>& page);

private:
    Hash hash_;
    QSet<std::size_t> met_;
};

} // namespace tolvam
