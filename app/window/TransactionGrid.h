#pragma once

#include "core/TransactionList.h"
#include "core/TransactionRow.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

class QKeyEvent;
class QTableView;

namespace tolvam {

class RepaintPacer;

// The transaction table of the main window: a view of a TransactionList, seen through the operations
// the logic needs. Texts, outcomes and comments live in the list; the row colours, the pencil of a
// row's own comment and its tooltip are drawn from them.
//
// Rows are numbered as the logic counts them: row 0 is the fixed header row (shown as the table's
// header), data rows are 1 .. RowCount() - 1. RowCount() includes the header row, so 1 means "no
// transaction". CurrentRow() is the row of the current cell, 0 when no data row is current; it is
// set by the user's click or keyboard, by SetCurrentRow, and moves back to the last remaining row
// when SetRowCount drops the current row (0 once only the header is left).
class TransactionGrid : public QWidget {
    Q_OBJECT

public:
    // A grid over a list of its own.
    explicit TransactionGrid(QWidget* parent = nullptr);
    TransactionGrid(TransactionList& list, QWidget* parent = nullptr);

    TransactionList& List() const { return *list_; }

    // Erases the text of every cell, header row included; the shape of the grid stays.
    void Clear();

    int ColumnCount() const;
    void SetColumnCount(int columns);

    // Header row included. Values below 1 are taken as 1: the header row cannot be removed.
    // Raising it appends empty rows; lowering it drops the last rows.
    int RowCount() const;
    void SetRowCount(int rows);

    // Row 0 is the header. Cells outside the grid read as empty and ignore writes (false).
    QString CellText(int row, int column) const;
    bool SetCellText(int row, int column, const QString& text);

    // A whole data row (row >= 1), by TransactionColumn.
    TransactionRow Row(int row) const;
    bool SetRow(int row, const TransactionRow& values);

    // 0 means no transaction is selected. Setting 0 clears the selection; a row outside
    // 0 .. RowCount() - 1 is ignored (false).
    int CurrentRow() const;
    bool SetCurrentRow(int row);

    // The background drawn for a data row: pale green when its feedback was left, pale red when it
    // could not be left, the table's own (invalid) before any post.
    QColor RowColour(int row) const;

    // A comment of the user's own for one data row: shown as the row's tooltip and a pencil at its
    // right end, in the room after the last cell's text; the texts stay as they are. An empty comment removes
    // it. Kept with the row's cells, so Clear() and a lower row count drop it.
    bool SetRowComment(int row, const QString& comment);
    QString RowComment(int row) const;

    // Width in twips (15 twips to the pixel at 96 dpi).
    void SetColumnWidthTwips(int column, int twips);
    int ColumnWidthTwips(int column) const;
    // Alignment of every cell of the column, header included, also of rows added later.
    void SetColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment ColumnAlignment(int column) const;

    // Repaints the table at once, so progress shows while the caller keeps the thread busy.
    void Refresh();
    // Repaints one data row, when it is in view: after a row is filled, the rest of the table has not
    // changed, and a retrieval fills hundreds of rows while it keeps the thread busy. At once, or at
    // the display's pace when a pacer is set.
    void RefreshRow(int row);
    void SetRepaintPacer(RepaintPacer* pacer) { pacer_ = pacer; }

    // The table itself, for tests that click its cells.
    QTableView* Table() const;

signals:
    // A data cell was double-clicked (its row has already been made current), or Enter was pressed
    // on the current row.
    void DblClick();
    // The context menu was asked for at a global position; the row under it (0: none) is current.
    void ContextMenu(int row, const QPoint& globalPosition);
    // F2 was pressed in the table.
    void EditKey();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Look;
    class GrowingTable;

    TransactionList* list_;
    Look* look_;
    GrowingTable* table_;
    RepaintPacer* pacer_ = nullptr;
};

} // namespace tolvam
