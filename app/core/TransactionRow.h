#pragma once

#include "core/UiText.h"

#include <QString>
#include <array>

namespace tolvam {

// Columns of the transaction grid, in display order. Other code names a column by these, never by
// a bare number.
enum TransactionColumn : int {
    kColumnType = 0,
    kColumnUserId = 1,
    kColumnTitle = 2,
    kColumnItem = 3,
    kColumnEndTime = 4,
    kColumnTransactId = 5,
};
constexpr int kTransactionColumnCount = 6;

// Header texts and column widths in twips (1440 to the inch), per column. The English headers are also
// the field names of the command line's CSV, which never change.
constexpr std::array<UiText, kTransactionColumnCount> kTransactionHeaders = {
    TOLVAM_TEXT("Grid", "Type"),  TOLVAM_TEXT("Grid", "User ID"),  TOLVAM_TEXT("Grid", "Title"),
    TOLVAM_TEXT("Grid", "Item#"), TOLVAM_TEXT("Grid", "End Time"), TOLVAM_TEXT("Grid", "TransactID")};
constexpr std::array<int, kTransactionColumnCount> kTransactionColumnTwips = {720,  1695, 3780,
                                                                              1200, 1995, 1845};

// One data row of the grid: six plain texts, stored exactly as read from the page.
struct TransactionRow {
    QString type;
    QString userId;
    QString title;
    QString itemNumber;
    QString endTime;
    QString transactId;

    // The text of one column, by TransactionColumn.
    const QString& Column(int column) const;
    QString& Column(int column);
};

} // namespace tolvam
