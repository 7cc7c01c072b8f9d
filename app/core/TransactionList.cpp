#include "core/TransactionList.h"

#include "core/Language.h"
#include "core/TransactionRow.h"

#include <algorithm>

namespace tolvam {
namespace {

// The tooltip of a row the user left feedback for before: %1 the date, %2 the comment.
constexpr UiText kLeftBeforeTip = TOLVAM_TEXT("Grid", "Left on %1 with \"%2\"; the site still lists it.");

} // namespace

TransactionList::TransactionList(QObject* parent) : QAbstractTableModel(parent) {}

void TransactionList::Clear() {
    // Not a reset: a view keeps its column widths and scroll position, as a cleared grid does.
    std::fill(header_.begin(), header_.end(), QString());
    for (Row& row : rows_)
        row = Row{QStringList(columns_), Outcome::NotAttempted, {}, {}, {}, {}, {}};
    if (columns_ > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
        if (!rows_.empty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, columns_ - 1));
    }
}

void TransactionList::InitColumns() {
    Clear();
    SetColumnCount(kTransactionColumnCount);
    SetRowCount(1);
    for (int column = 0; column < kTransactionColumnCount; ++column)
        SetCellText(0, column, kTransactionHeaders[static_cast<std::size_t>(column)]);
}

void TransactionList::SetColumnCount(int columns) {
    columns = std::max(columns, 0);
    if (columns == columns_)
        return;
    if (columns > columns_)
        beginInsertColumns(QModelIndex(), columns_, columns - 1);
    else
        beginRemoveColumns(QModelIndex(), columns, columns_ - 1);
    const bool adding = columns > columns_;
    columns_ = columns;
    header_.resize(columns);
    for (Row& row : rows_)
        row.cells.resize(columns);
    if (adding)
        endInsertColumns();
    else
        endRemoveColumns();
}

void TransactionList::SetRowCount(int rows) {
    const int wanted = std::max(rows, 1) - 1;
    const int now = static_cast<int>(rows_.size());
    if (wanted > now) {
        beginInsertRows(QModelIndex(), now, wanted - 1);
        rows_.resize(static_cast<std::size_t>(wanted),
                     Row{QStringList(columns_), Outcome::NotAttempted, {}, {}, {}, {}, {}});
        endInsertRows();
    } else if (wanted < now) {
        beginRemoveRows(QModelIndex(), wanted, now - 1);
        rows_.resize(static_cast<std::size_t>(wanted));
        endRemoveRows();
    }
}

QString TransactionList::CellText(int row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0 || column >= columns_)
        return QString();
    return row == 0 ? header_.at(column) : rows_[static_cast<std::size_t>(row - 1)].cells.at(column);
}

bool TransactionList::SetCellText(int row, int column, const QString& text) {
    if (row < 0 || row >= RowCount() || column < 0 || column >= columns_)
        return false;
    if (row == 0) {
        header_[column] = text;
        emit headerDataChanged(Qt::Horizontal, column, column);
        return true;
    }
    rows_[static_cast<std::size_t>(row - 1)].cells[column] = text;
    const QModelIndex cell = index(row - 1, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
    return true;
}

Outcome TransactionList::RowOutcome(int row) const {
    return IsDataRow(row) ? rows_[static_cast<std::size_t>(row - 1)].outcome : Outcome::NotAttempted;
}

bool TransactionList::SetRowOutcome(int row, Outcome outcome) {
    if (!IsDataRow(row))
        return false;
    rows_[static_cast<std::size_t>(row - 1)].outcome = outcome;
    RowDataChanged(row);
    return true;
}

QString TransactionList::RowComment(int row) const {
    return IsDataRow(row) ? rows_[static_cast<std::size_t>(row - 1)].comment : QString();
}

bool TransactionList::SetRowComment(int row, const QString& comment) {
    if (!IsDataRow(row) || columns_ == 0)
        return false;
    rows_[static_cast<std::size_t>(row - 1)].comment = comment;
    RowDataChanged(row);
    return true;
}

bool TransactionList::SetRowLeftBefore(int row, const QString& date, const QString& comment) {
    if (!IsDataRow(row) || columns_ == 0)
        return false;
    Row& values = rows_[static_cast<std::size_t>(row - 1)];
    values.leftBeforeDate = date;
    values.leftBeforeComment = date.isEmpty() ? QString() : comment;
    RowDataChanged(row);
    return true;
}

QString TransactionList::RowLeftBeforeDate(int row) const {
    return IsDataRow(row) ? rows_[static_cast<std::size_t>(row - 1)].leftBeforeDate : QString();
}

QString TransactionList::RowLeftBeforeComment(int row) const {
    return IsDataRow(row) ? rows_[static_cast<std::size_t>(row - 1)].leftBeforeComment : QString();
}

bool TransactionList::SetRowLeftSince(int row, const QString& date, const QString& comment) {
    if (!IsDataRow(row) || columns_ == 0)
        return false;
    Row& values = rows_[static_cast<std::size_t>(row - 1)];
    values.leftSinceDate = date;
    values.leftSinceComment = date.isEmpty() ? QString() : comment;
    return true;
}

QString TransactionList::RowLeftSinceDate(int row) const {
    return IsDataRow(row) ? rows_[static_cast<std::size_t>(row - 1)].leftSinceDate : QString();
}

QString TransactionList::RowLeftSinceComment(int row) const {
    return IsDataRow(row) ? rows_[static_cast<std::size_t>(row - 1)].leftSinceComment : QString();
}

std::vector<int> TransactionList::RowsNotYetLeft() const {
    std::vector<int> rows;
    for (int row = 1; row < RowCount(); ++row)
        if (RowOutcome(row) != Outcome::Left)
            rows.push_back(row);
    return rows;
}

void TransactionList::RowDataChanged(int row) {
    if (columns_ > 0)
        emit dataChanged(index(row - 1, 0), index(row - 1, columns_ - 1));
}

int TransactionList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TransactionList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant TransactionList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size()) || index.column() >= columns_)
        return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return row.cells.at(index.column());
    case Qt::ToolTipRole: {
        // The row's own comment first, then what the history knows of it.
        QStringList tips;
        if (!row.comment.isEmpty())
            tips << row.comment;
        if (!row.leftBeforeDate.isEmpty())
            tips << kLeftBeforeTip.arg(row.leftBeforeDate, row.leftBeforeComment);
        return tips.isEmpty() ? QVariant() : QVariant(tips.join(QLatin1Char('\n')));
    }
    case kLeftBeforeRole:
        return !row.leftBeforeDate.isEmpty();
    case kOutcomeRole:
        return static_cast<int>(row.outcome);
    case kCommentRole:
        return row.comment;
    default:
        return {};
    }
}

QVariant TransactionList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns_)
        return {};
    return header_.at(section);
}

QString RowDateText(const QDateTime& time) {
    return LocalDateText(time.toLocalTime().date());
}

} // namespace tolvam
