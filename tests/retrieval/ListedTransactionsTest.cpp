// The transactions a retrieval has listed: a record of one already listed (on the page being read or
// on one before) is skipped, and another is never, not even when the two share a hash.
#include "retrieval/ListedTransactions.h"
#include "core/TransactionList.h"

#include <gtest/gtest.h>
#include <vector>

using namespace tolvam;

namespace {

TransactionRow Record(const char* item, const char* id) {
    TransactionRow row;
    row.itemNumber = QString::fromUtf8(item);
    row.transactId = QString::fromUtf8(id);
    return row;
}

std::size_t SameForAll(const QString&, const QString&) {
    return 7;
}

TEST(ListedTransactions, ARecordIsSkippedOnlyWhenItsTransactionIsListed) {
    for (const ListedTransactions::Hash hash : {&ListedTransactions::SeededHash, &SameForAll}) {
        SCOPED_TRACE(hash == &SameForAll ? "every hash the same" : "hashes as a retrieval has them");
        ListedTransactions listed(hash);
        TransactionList list;
        std::vector<TransactionRow> page;
        const auto read = [&](const TransactionRow& record) {
            const bool added = listed.Add(record, list, page);
            if (added)
                page.push_back(record);
            return added;
        };
        EXPECT_TRUE(read(Record("12", "345")));
        EXPECT_TRUE(read(Record("123", "45"))) << "the ids run on across each other";
        EXPECT_TRUE(read(Record("12", "346"))) << "the same item";
        EXPECT_FALSE(read(Record("12", "345"))) << "on the page being read";
        list.Append(page);
        page.clear();
        EXPECT_TRUE(read(Record("13", "345"))) << "the same transaction id";
        EXPECT_FALSE(read(Record("123", "45"))) << "on a page before";
        EXPECT_FALSE(read(Record("13", "345"))) << "on the page being read, with the others listed";
        EXPECT_TRUE(read(Record("", "")));
        EXPECT_FALSE(read(Record("", "")));
        EXPECT_EQ(list.Count() + static_cast<int>(page.size()), 5);
    }
}

} // namespace
