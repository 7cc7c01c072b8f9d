#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace tolvam {

// What the last feedback post for a transaction came to.
enum class Outcome { NotAttempted, Left, NotLeft };

// The retrieved transactions: the texts of each row as shown, the outcome of its last post and its
// own comment. The grid is a view of this list; the command line reads it directly.
//
// Rows are numbered as the operations count them: row 0 is the header, data rows are
// 1 .. RowCount() - 1, so RowCount() is 1 when no transaction is listed. As a Qt model the data rows
// are model rows 0 .. rowCount() - 1 and the header is the horizontal header.
class TransactionList : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kOutcomeRole = Qt::UserRole;
    static constexpr int kCommentRole = Qt::UserRole + 1;
    // Whether the user left feedback for the row's transaction before (bool).
    static constexpr int kLeftBeforeRole = Qt::UserRole + 2;

    explicit TransactionList(QObject* parent = nullptr);

    // Erases every text (header included), outcome and comment; the shape stays.
    void Clear();
    // The list emptied and set up: the transaction columns with their titles, the header row alone.
    void InitColumns();

    int ColumnCount() const { return columns_; }
    void SetColumnCount(int columns);
    // Header row included; values below 1 are taken as 1. Raising appends empty rows.
    int RowCount() const { return static_cast<int>(rows_.size()) + 1; }
    void SetRowCount(int rows);

    // Row 0 is the header. Cells outside the list read as empty and ignore writes (false).
    QString CellText(int row, int column) const;
    bool SetCellText(int row, int column, const QString& text);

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

    // The data rows, in order, whose last post did not leave feedback.
    std::vector<int> RowsNotYetLeft() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row {
        QStringList cells;
        Outcome outcome = Outcome::NotAttempted;
        QString comment;
        QString leftBeforeDate;
        QString leftBeforeComment;
        QString leftSinceDate;
        QString leftSinceComment;
    };
    bool IsDataRow(int row) const { return row >= 1 && row < RowCount(); }
    void RowDataChanged(int row);

    int columns_ = 0;
    QStringList header_;
    std::vector<Row> rows_;
};

// A time as the list shows it beside a row: the local date in the language's form ("2026-12-16" in English).
QString RowDateText(const QDateTime& time);

} // namespace tolvam
