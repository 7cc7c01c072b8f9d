#include "core/TransactionList.h"

#include "core/Language.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

namespace tolvam {
namespace {

// The tooltip of a row the user left feedback for before: %1 the date, %2 the comment.
constexpr UiText kLeftBeforeTip = TOLVAM_TEXT("Grid", "Left on %1 with \"%2\"; the site still lists it.");
// The tooltip of a row whose partner is on the never list: %1 the partner, %2 the file.
constexpr UiText kNeverListedTip =
    TOLVAM_TEXT("Grid", "%1 is on your never list (%2): Leave Feedback For All Listed skips it.");

} // namespace

TransactionList::TransactionList(QObject* parent) : QAbstractTableModel(parent) {}

TransactionRow TransactionList::Row(int row) const {
    return IsRow(row) ? rows_[static_cast<std::size_t>(row)].texts.Unpacked() : TransactionRow();
}

QString TransactionList::RowText(int row, int column) const {
    return IsRow(row) ? rows_[static_cast<std::size_t>(row)].texts.Text(column) : QString();
}

int TransactionList::FindTransaction(QStringView itemNumber, QStringView transactId, int from) const {
    if (from < 0 || from >= Count())
        return -1;
    const auto found = std::find_if(std::next(rows_.begin(), from), rows_.end(), [&](const Entry& entry) {
        return entry.texts.TextIs(kColumnItem, itemNumber) &&
               entry.texts.TextIs(kColumnTransactId, transactId);
    });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

void TransactionList::Clear() {
    Truncate(0);
}

void TransactionList::Append(const std::vector<TransactionRow>& rows) {
    if (rows.empty())
        return;
    beginInsertRows(QModelIndex(), Count(), Count() + static_cast<int>(rows.size()) - 1);
    // Nothing reserved, nothing moved: the rows listed before stay where they are.
    for (const TransactionRow& texts : rows)
        rows_.push_back(Entry{PackedRow(texts, texts_), Outcome::NotAttempted, nullptr});
    endInsertRows();
}

void TransactionList::Truncate(int count) {
    if (count < 0 || count >= Count())
        return;
    beginRemoveRows(QModelIndex(), count, Count() - 1);
    // The rows' blocks are in the rows' order: the first that goes frees it and all after it.
    const auto first = std::next(rows_.begin(), count);
    const auto packed =
        std::find_if(first, rows_.end(), [](const Entry& entry) { return entry.texts.Block(); });
    if (packed != rows_.end())
        texts_.ReleaseFrom(packed->texts.Block());
    rows_.erase(first, rows_.end());
    endRemoveRows();
}

Outcome TransactionList::RowOutcome(int row) const {
    return IsRow(row) ? rows_[static_cast<std::size_t>(row)].outcome : Outcome::NotAttempted;
}

bool TransactionList::SetRowOutcome(int row, Outcome outcome) {
    if (!IsRow(row))
        return false;
    rows_[static_cast<std::size_t>(row)].outcome = outcome;
    RowDataChanged(row);
    return true;
}

const TransactionList::Extras& TransactionList::ExtrasOf(int row) const {
    static const Extras kNone;
    const Extras* extras = IsRow(row) ? rows_[static_cast<std::size_t>(row)].extras.get() : nullptr;
    return extras ? *extras : kNone;
}

TransactionList::Extras& TransactionList::ExtrasFor(int row) {
    std::unique_ptr<Extras>& extras = rows_[static_cast<std::size_t>(row)].extras;
    if (!extras)
        extras = std::make_unique<Extras>();
    return *extras;
}

QString TransactionList::RowComment(int row) const {
    return ExtrasOf(row).comment;
}

bool TransactionList::SetRowComment(int row, const QString& comment) {
    if (!IsRow(row))
        return false;
    if (!comment.isEmpty() || rows_[static_cast<std::size_t>(row)].extras)
        ExtrasFor(row).comment = comment;
    RowDataChanged(row);
    return true;
}

bool TransactionList::SetRowLeftBefore(int row, const QString& date, const QString& comment) {
    if (!IsRow(row))
        return false;
    // Every row is told what the history knows, most of them nothing: no extras for that.
    if (!date.isEmpty() || rows_[static_cast<std::size_t>(row)].extras) {
        Extras& extras = ExtrasFor(row);
        extras.leftBeforeDate = date;
        extras.leftBeforeComment = date.isEmpty() ? QString() : comment;
    }
    RowDataChanged(row);
    return true;
}

QString TransactionList::RowLeftBeforeDate(int row) const {
    return ExtrasOf(row).leftBeforeDate;
}

QString TransactionList::RowLeftBeforeComment(int row) const {
    return ExtrasOf(row).leftBeforeComment;
}

bool TransactionList::SetRowLeftSince(int row, const QString& date, const QString& comment) {
    if (!IsRow(row))
        return false;
    Extras& extras = ExtrasFor(row);
    extras.leftSinceDate = date;
    extras.leftSinceComment = date.isEmpty() ? QString() : comment;
    return true;
}

QString TransactionList::RowLeftSinceDate(int row) const {
    return ExtrasOf(row).leftSinceDate;
}

QString TransactionList::RowLeftSinceComment(int row) const {
    return ExtrasOf(row).leftSinceComment;
}

void TransactionList::SetNeverList(const NeverList& never) {
    // Read again at every run's start: only a list that changed redraws the rows.
    if (never.Keys() == neverListed_)
        return;
    neverListed_ = never.Keys();
    if (Count() > 0)
        emit dataChanged(index(0, 0), index(Count() - 1, kTransactionColumnCount - 1));
}

bool TransactionList::RowNeverListed(int row) const {
    // Asked for every cell drawn: most lists are empty.
    return IsRow(row) && !neverListed_.isEmpty() &&
           neverListed_.contains(NeverList::Key(RowText(row, kColumnUserId)));
}

std::vector<int> TransactionList::RowsNotYetLeft() const {
    std::vector<int> rows;
    for (int row = 0; row < Count(); ++row)
        if (RowOutcome(row) != Outcome::Left)
            rows.push_back(row);
    return rows;
}

bool TransactionList::AnyNotYetLeftToPost() const {
    const std::vector<int> rows = RowsNotYetLeft();
    return std::any_of(rows.begin(), rows.end(), [this](int row) { return !RowNeverListed(row); });
}

void TransactionList::RowDataChanged(int row) {
    emit dataChanged(index(row, 0), index(row, kTransactionColumnCount - 1));
}

int TransactionList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

int TransactionList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kTransactionColumnCount;
}

QVariant TransactionList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !IsRow(index.row()) || index.column() >= kTransactionColumnCount)
        return {};
    const Entry& entry = rows_[static_cast<std::size_t>(index.row())];
    const Extras& extras = ExtrasOf(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return entry.texts.Text(index.column());
    case Qt::ToolTipRole: {
        // Why it is greyed first, then the row's own comment, then what the history knows of it.
        QStringList tips;
        if (RowNeverListed(index.row()))
            tips << kNeverListedTip.arg(entry.texts.Text(kColumnUserId), kNeverFile);
        if (!extras.comment.isEmpty())
            tips << extras.comment;
        if (!extras.leftBeforeDate.isEmpty())
            tips << kLeftBeforeTip.arg(extras.leftBeforeDate, extras.leftBeforeComment);
        return tips.isEmpty() ? QVariant() : QVariant(tips.join(QLatin1Char('\n')));
    }
    case kLeftBeforeRole:
        return !extras.leftBeforeDate.isEmpty();
    case kNeverListedRole:
        return RowNeverListed(index.row());
    case kOutcomeRole:
        return static_cast<int>(entry.outcome);
    case kCommentRole:
        return extras.comment;
    default:
        return {};
    }
}

QVariant TransactionList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kTransactionColumnCount)
        return {};
    return kTransactionHeaders[static_cast<std::size_t>(section)].Text();
}

QString RowDateText(const QDateTime& time) {
    return LocalDateText(time.toLocalTime().date());
}

} // namespace tolvam
