#pragma once

#include "core/NeverList.h"
#include "core/PackedRow.h"
#include "core/TextArena.h"
#include "core/TransactionRow.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QString>
#include <deque>
#include <memory>
#include <vector>

namespace tolvam {

// What the last feedback post for a transaction came to.
enum class Outcome { NotAttempted, Left, NotLeft };

// The retrieved transactions, in the site's order, numbered from 0 as the model's rows: each the
// texts of a TransactionRow (packed: a row reads back as a copy), the outcome of its last post, its own
// comment and what the history knows of it. The grid is a view of this list; the command line reads it
// directly. The columns are those of TransactionColumn, their titles come from headerData.
class TransactionList : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kOutcomeRole = Qt::UserRole;
    static constexpr int kCommentRole = Qt::UserRole + 1;
    // Whether the user left feedback for the row's transaction before (bool).
    static constexpr int kLeftBeforeRole = Qt::UserRole + 2;
    // Whether the row's partner is on the never list (bool).
    static constexpr int kNeverListedRole = Qt::UserRole + 3;

    explicit TransactionList(QObject* parent = nullptr);

    int Count() const { return static_cast<int>(rows_.size()); }
    bool IsRow(int row) const { return row >= 0 && row < Count(); }
    // The texts of a row; a row outside the list reads as empty.
    TransactionRow Row(int row) const;
    // One text of a row, by TransactionColumn, without the others.
    QString RowText(int row, int column) const;
    // The first row at or after `from` that lists the transaction, or -1.
    int FindTransaction(QStringView itemNumber, QStringView transactId, int from = 0) const;

    // Every row goes.
    void Clear();
    // Rows added at the end, in one insertion (a page's records).
    void Append(const std::vector<TransactionRow>& rows);
    // Only the first `count` rows stay.
    void Truncate(int count);

    // Rows outside the list read as not attempted, without comment, and ignore writes (false).
    Outcome RowOutcome(int row) const;
    bool SetRowOutcome(int row, Outcome outcome);
    // An empty comment removes it.
    QString RowComment(int row) const;
    bool SetRowComment(int row, const QString& comment);

    // Feedback the user left for the row's transaction before this retrieval, by the history: the date
    // as shown and the comment. An empty date removes it.
    bool SetRowLeftBefore(int row, const QString& date, const QString& comment);
    QString RowLeftBeforeDate(int row) const;
    QString RowLeftBeforeComment(int row) const;

    // Feedback a run left for the row since this retrieval: the date as shown and the comment. Set
    // with the outcome Left; an empty date removes it.
    bool SetRowLeftSince(int row, const QString& date, const QString& comment);
    QString RowLeftSinceDate(int row) const;
    QString RowLeftSinceComment(int row) const;

    // The partners never to leave feedback for ("never.txt"); every row is drawn afresh.
    void SetNeverList(const NeverList& never);
    bool RowNeverListed(int row) const;

    // The rows, in order, whose last post did not leave feedback.
    std::vector<int> RowsNotYetLeft() const;
    // Whether a run over the rows not yet left has one to post: one whose partner is not on the never
    // list (a run over rows skips those).
    bool AnyNotYetLeftToPost() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // What only some rows have, kept apart so that a row without it costs a pointer, not five texts.
    struct Extras {
        QString comment;
        QString leftBeforeDate;
        QString leftBeforeComment;
        QString leftSinceDate;
        QString leftSinceComment;
    };
    struct Entry {
        PackedRow texts;
        Outcome outcome = Outcome::NotAttempted;
        std::unique_ptr<Extras> extras;
    };
    // A row's extras; none (all empty) for a row outside the list or without any.
    const Extras& ExtrasOf(int row) const;
    // Made when first written.
    Extras& ExtrasFor(int row);
    void RowDataChanged(int row);

    // A deque, not a vector: a page's rows go at the end without moving a row listed before them, so the
    // last pages of a long retrieval cost what the first do, and no room is kept for rows to come. With
    // the texts packed, 10,000 rows take 1.5 MB of heap (the texts 1.3, the deque 0.24); as six QStrings
    // a row they took 6.4 MB.
    std::deque<Entry> rows_;
    TextArena texts_;           // the rows' blocks, in the rows' order
    QSet<QString> neverListed_; // NeverList's keys
};

// A time as the list shows it beside a row: the local date in the language's form ("2026-12-16" in English).
QString RowDateText(const QDateTime& time);

} // namespace tolvam
