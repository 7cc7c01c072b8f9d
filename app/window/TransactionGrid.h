#pragma once

#include "core/TransactionList.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

class QKeyEvent;
class QTableView;

namespace tolvam {

// The transaction table of the main window: a view of a TransactionList. Texts, outcomes and comments
// live in the list; the row colours, the grey text of a partner on the never list, the pencil of a
// row's own comment and its tooltip are drawn from them. Rows are the list's, numbered from 0.
class TransactionGrid : public QWidget {
    Q_OBJECT

public:
    // A grid over a list of its own.
    explicit TransactionGrid(QWidget* parent = nullptr);
    TransactionGrid(TransactionList& list, QWidget* parent = nullptr);

    TransactionList& List() const { return *list_; }

    // The row of the current cell, -1 when none: set by the user's click or keyboard and by
    // SetCurrentRow (-1 clears it); a row outside the list is ignored (false). When the current row
    // is removed, the row before it becomes current.
    int CurrentRow() const;
    bool SetCurrentRow(int row);

    // The background drawn for a row: pale green when its feedback was left, pale red when it could
    // not be left, the table's own (invalid) before any post.
    QColor RowColour(int row) const;

    // Width in twips (15 twips to the pixel at 96 dpi).
    void SetColumnWidthTwips(int column, int twips);
    int ColumnWidthTwips(int column) const;
    // Alignment of every cell of the column, header included, also of rows added later.
    void SetColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment ColumnAlignment(int column) const;

    // Lays out and repaints the table at once, so progress shows while the caller keeps the thread busy.
    void Refresh();

    // The table itself, for tests that click its cells.
    QTableView* Table() const;

signals:
    // A data cell was double-clicked (its row has already been made current), or Enter was pressed
    // on the current row.
    void DblClick();
    // The context menu was asked for at a global position; the row under it (-1: none) is current.
    void ContextMenu(int row, const QPoint& globalPosition);
    // F2 was pressed in the table.
    void EditKey();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Look;

    TransactionList* list_;
    Look* look_;
    QTableView* table_;
};

} // namespace tolvam
