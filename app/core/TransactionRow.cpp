/*
 * Maps a TransactionColumn number to the member of the row that holds that column's text.
 */
#include "core/TransactionRow.h"

namespace tolvam {

QString& TransactionRow::Column(int column) {
    switch (column) {
    case kColumnType:
        return type;
    case kColumnUserId:
        return userId;
    case kColumnTitle:
        return title;
    case kColumnItem:
        return itemNumber;
    case kColumnEndTime:
        return endTime;
    default:
        return transactId;
    }
}

// The other overload writes nothing, so both can share one mapping.
const QString& TransactionRow::Column(int column) const {
    return const_cast<TransactionRow*>(this)->Column(column);
}

} // namespace tolvam
