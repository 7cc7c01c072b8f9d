#pragma once

#include "TransactionRow.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

class QKeyEvent;
class QTableWidget;

namespace tolvam {

class RepaintPacer;

// The transaction table of the main window, seen through the operations the logic needs.
//
// Rows are numbered as the logic counts them: row 0 is the fixed header row (shown as the table's
// header), data rows are 1 .. RowCount() - 1. RowCount() includes the header row, so 1 means "no
// transaction". CurrentRow() is the row of the current cell, 0 when no data row is current; it is
// set by the user's click or keyboard, by SetCurrentRow, and moves back to the last remaining row
// when SetRowCount drops the current row (0 once only the header is left).
class TransactionGrid : public QWidget {
    Q_OBJECT

public:
    explicit TransactionGrid(QWidget* parent = nullptr);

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

    // The background of a data row's cells; the texts stay as they are. Clear() and a lower row count
    // drop the colours with the cells. An invalid colour gives the table's own background back.
    bool SetRowColour(int row, const QColor& colour);
    QColor RowColour(int row) const;

    // A comment of the user's own for one data row: shown as the row's tooltip and a pencil in its
    // first cell; the texts stay as they are. An empty comment removes it. Kept with the row's cells,
    // so Clear() and a lower row count drop it.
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
    QTableWidget* Table() const;

signals:
    // A data cell was double-clicked; its row has already been made current.
    void DblClick();
    // The context menu was asked for at a global position; the row under it (0: none) is current.
    void ContextMenu(int row, const QPoint& globalPosition);
    // F2 was pressed in the table.
    void EditKey();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class GrowingTable;
    class RowColours;
    GrowingTable* table_;
    std::vector<Qt::Alignment> alignments_;
    std::vector<QColor> rowColours_; // by data row, from row 1; an invalid colour is none
    RepaintPacer* pacer_ = nullptr;
};

} // namespace tolvam
