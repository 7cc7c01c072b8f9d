#include "window/TransactionGrid.h"
#include "ShellFixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QIcon>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace tolvam;

namespace {

class Grid : public ::testing::Test {
protected:
    void SetUp() override {
        grid.SetColumnCount(kTransactionColumnCount);
        for (int column = 0; column < kTransactionColumnCount; ++column)
            grid.SetCellText(0, column, kTransactionHeaders[column]);
    }

    void Fill(int rows) {
        grid.SetRowCount(rows + 1);
        for (int row = 1; row <= rows; ++row)
            grid.SetCellText(row, kColumnItem, QString::number(100 + row));
    }

    TransactionGrid grid;
};

TEST_F(Grid, RowCountIncludesTheHeaderWhichCannotBeDropped) {
    EXPECT_EQ(grid.RowCount(), 1);
    Fill(3);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.Table()->model()->rowCount(), 3);
    grid.SetRowCount(2); // drops the last rows
    EXPECT_EQ(grid.CellText(1, kColumnItem), QStringLiteral("101"));
    EXPECT_EQ(grid.CellText(2, kColumnItem), QString());
    grid.SetRowCount(0);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.CellText(0, kColumnItem), QStringLiteral("Item#"));
    grid.SetRowCount(3); // rows added later are empty, not the dropped ones back
    EXPECT_EQ(grid.CellText(1, kColumnItem), QString());
}

TEST_F(Grid, CellsOutsideTheGridReadEmptyAndRefuseWrites) {
    Fill(1);
    EXPECT_FALSE(grid.SetCellText(2, 0, QStringLiteral("x")));
    EXPECT_FALSE(grid.SetCellText(1, 6, QStringLiteral("x")));
    EXPECT_FALSE(grid.SetCellText(-1, 0, QStringLiteral("x")));
    EXPECT_EQ(grid.CellText(2, 0), QString());
    EXPECT_EQ(grid.CellText(1, -1), QString());
    EXPECT_EQ(grid.RowCount(), 2);
}

TEST_F(Grid, RowsRoundTripInColumnOrder) {
    grid.SetRowCount(2);
    const TransactionRow row{QStringLiteral("Sold"),
                             QStringLiteral("buyer 1"),
                             QStringLiteral("A lamp"),
                             QStringLiteral("123"),
                             QStringLiteral("Apr-05-03 10:00:00 PDT"),
                             QStringLiteral("987654")};
    ASSERT_TRUE(grid.SetRow(1, row));
    EXPECT_EQ(grid.CellText(1, kColumnUserId), QStringLiteral("buyer 1"));
    EXPECT_EQ(grid.CellText(1, kColumnTransactId), QStringLiteral("987654"));
    const TransactionRow back = grid.Row(1);
    for (int column = 0; column < kTransactionColumnCount; ++column)
        EXPECT_EQ(back.Column(column), row.Column(column)) << column;
    EXPECT_FALSE(grid.SetRow(0, row)); // the header is not a data row
    EXPECT_FALSE(grid.SetRow(2, row));
}

TEST_F(Grid, ClearErasesEveryCellAndKeepsTheShape) {
    Fill(2);
    grid.Clear();
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.ColumnCount(), kTransactionColumnCount);
    EXPECT_EQ(grid.CellText(0, kColumnType), QString());
    EXPECT_EQ(grid.CellText(2, kColumnItem), QString());
    EXPECT_TRUE(grid.SetCellText(2, kColumnItem, QStringLiteral("7")));
}

// Whether the pencil's yellow shows in an area of the table's viewport.
bool PencilIn(QTableView* table, const QRect& area) {
    const QImage shown = table->viewport()->grab().toImage();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shown.pixelColor(x, y) == QColor(240, 190, 40))
                return true;
    return false;
}

TEST_F(Grid, ARowCommentIsTheTooltipAndAPencilAndGoesWithTheCells) {
    Fill(3);
    grid.resize(739, 252);
    for (int column = 0; column < kTransactionColumnCount; ++column)
        grid.SetColumnWidthTwips(column, kTransactionColumnTwips[column]);
    grid.SetCellText(2, kColumnType, QStringLiteral("Seller"));
    grid.SetCellText(2, kColumnTransactId, QStringLiteral("951062690"));
    grid.show();
    QTableView* table = grid.Table();
    const QImage typeBefore =
        table->viewport()->grab(table->visualRect(table->model()->index(1, 0))).toImage();
    ASSERT_TRUE(grid.SetRowComment(2, QStringLiteral("Thanks, Ann")));
    EXPECT_EQ(grid.RowComment(2), QStringLiteral("Thanks, Ann"));
    EXPECT_EQ(grid.RowComment(1), QString());
    for (int column = 0; column < kTransactionColumnCount; ++column)
        EXPECT_EQ(table->model()->index(1, column).data(Qt::ToolTipRole).toString(),
                  QStringLiteral("Thanks, Ann"))
            << column;
    // The pencil stands at the row's right end as it shows, and takes nothing from the type.
    const QRect row = table->visualRect(table->model()->index(1, 0));
    const int viewWidth = table->viewport()->width();
    EXPECT_TRUE(PencilIn(table, QRect(viewWidth - 20, row.top(), 20, row.height())));
    EXPECT_EQ(table->viewport()->grab(row).toImage(), typeBefore) << "the Type cell looks as before";
    EXPECT_FALSE(PencilIn(table, QRect(0, 0, viewWidth - 20, table->viewport()->height())));
    const QRect lastCell = table->visualRect(table->model()->index(1, kColumnTransactId));
    EXPECT_FALSE(PencilIn(table, QRect(lastCell.left(), row.top(), 60, row.height())))
        << "the transaction id keeps its room";
    EXPECT_EQ(grid.CellText(2, kColumnType), QStringLiteral("Seller"))
        << "the texts are posted: they never change";
    EXPECT_EQ(grid.CellText(2, kColumnItem), QStringLiteral("102"));
    EXPECT_FALSE(grid.SetRowComment(0, QStringLiteral("x")));
    EXPECT_FALSE(grid.SetRowComment(4, QStringLiteral("x")));

    ASSERT_TRUE(grid.SetRowComment(2, QString()));
    EXPECT_EQ(grid.RowComment(2), QString());
    EXPECT_FALSE(PencilIn(table, table->viewport()->rect()));
    EXPECT_EQ(table->model()->index(1, 3).data(Qt::ToolTipRole).toString(), QString());

    // Setting the grid up again (Clear, or fewer rows) drops the comments with the cells.
    grid.SetRowComment(1, QStringLiteral("a"));
    grid.SetRowComment(3, QStringLiteral("c"));
    grid.SetRowCount(2);
    grid.SetRowCount(4);
    EXPECT_EQ(grid.RowComment(3), QString());
    grid.Clear();
    EXPECT_EQ(grid.RowComment(1), QString());
}

TEST_F(Grid, F2AndTheContextMenuAreReportedWithTheRowMadeCurrent) {
    Fill(3);
    grid.resize(600, 200);
    grid.show();
    int edits = 0;
    QList<int> menuRows;
    QObject::connect(&grid, &TransactionGrid::EditKey, [&] { ++edits; });
    QObject::connect(&grid, &TransactionGrid::ContextMenu, [&](int row, const QPoint&) { menuRows << row; });
    QTableView* table = grid.Table();
    QTest::keyClick(table, Qt::Key_F2);
    EXPECT_EQ(edits, 1);

    const auto menuAt = [&](int y) {
        const QPoint at(5, y);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
        QApplication::sendEvent(table->viewport(), &event);
    };
    menuAt(table->rowViewportPosition(1) + 2);
    EXPECT_EQ(grid.CurrentRow(), 2);
    menuAt(table->rowViewportPosition(2) + table->rowHeight(2) + 4); // below the last row
    EXPECT_EQ(menuRows, (QList<int>{2, 0}));
    EXPECT_EQ(grid.CurrentRow(), 0);
}

TEST_F(Grid, CurrentRowIsZeroUntilARowIsMadeCurrent) {
    EXPECT_EQ(grid.CurrentRow(), 0);
    Fill(3);
    EXPECT_EQ(grid.CurrentRow(), 0); // filling selects nothing
    EXPECT_TRUE(grid.SetCurrentRow(2));
    EXPECT_EQ(grid.CurrentRow(), 2);
    EXPECT_FALSE(grid.SetCurrentRow(4));
    EXPECT_FALSE(grid.SetCurrentRow(-1));
    EXPECT_EQ(grid.CurrentRow(), 2);
    EXPECT_TRUE(grid.SetCurrentRow(0));
    EXPECT_EQ(grid.CurrentRow(), 0);
    EXPECT_TRUE(grid.Table()->selectionModel()->selectedIndexes().isEmpty());
}

TEST_F(Grid, DroppingTheCurrentRowMovesCurrentToTheLastRowLeft) {
    Fill(4);
    grid.SetCurrentRow(4);
    grid.SetRowCount(3);
    EXPECT_EQ(grid.CurrentRow(), 2);
    grid.SetRowCount(1);
    EXPECT_EQ(grid.CurrentRow(), 0);
    grid.SetRowCount(3);
    EXPECT_EQ(grid.CurrentRow(), 0);
}

TEST_F(Grid, ClickMakesARowCurrentAndDoubleClickReportsAfterIt) {
    Fill(3);
    grid.resize(739, 252);
    grid.show();
    int currentWhenReported = -1;
    QObject::connect(&grid, &TransactionGrid::DblClick, [&] { currentWhenReported = grid.CurrentRow(); });
    QTableView* table = grid.Table();
    const QPoint cell3 = table->visualRect(table->model()->index(2, 1)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell3);
    EXPECT_EQ(grid.CurrentRow(), 3);
    const QPoint cell1 = table->visualRect(table->model()->index(0, 4)).center();
    tolvam::testing::DoubleClick(table->viewport(), cell1);
    EXPECT_EQ(currentWhenReported, 1);
}

TEST_F(Grid, AlignmentHoldsForRowsAddedLater) {
    grid.SetColumnAlignment(kColumnTitle, Qt::AlignLeft | Qt::AlignVCenter);
    Fill(1);
    grid.SetCellText(1, kColumnTitle, QStringLiteral("A lamp"));
    EXPECT_EQ(grid.Table()->model()->index(0, kColumnTitle).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(grid.Table()->model()->headerData(kColumnTitle, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignLeft | Qt::AlignVCenter));
}

// Appended rows move the scroll range at the display's pace (each new range repaints the whole scroll
// bar), and at once when the grid is refreshed.
TEST_F(Grid, TheScrollRangeFollowsAppendedRowsAndARefreshSetsItAtOnce) {
    grid.resize(739, 252);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QScrollBar* bar = grid.Table()->verticalScrollBar();
    const auto rowsOutOfView = [&] { return bar->maximum() - bar->minimum(); };
    Fill(100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowsOutOfView() > 0; }));
    const int before = rowsOutOfView();
    for (const int added : {20, 30}) {
        SCOPED_TRACE(added);
        const int rows = grid.RowCount() + added;
        grid.SetRowCount(rows);
        EXPECT_TRUE(QTest::qWaitFor([&] { return rowsOutOfView() == before + rows - 101; }));
    }
    grid.SetRowCount(grid.RowCount() + 50);
    grid.Refresh();
    EXPECT_EQ(rowsOutOfView(), before + 100);
}

// A filled row is repainted where it shows, and not at all when it is scrolled out of view.
TEST_F(Grid, ARefreshedRowIsPaintedWhereItShowsAndOnlyThere) {
    grid.resize(739, 252);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    Fill(100);
    grid.Refresh();
    QTableView* table = grid.Table();
    table->scrollTo(table->model()->index(49, 0), QAbstractItemView::PositionAtTop); // row 50 at the top
    QCoreApplication::processEvents();

    struct PaintLog : QObject {
        QList<QRect> areas;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                areas << static_cast<QPaintEvent*>(event)->rect();
            return false;
        }
    } log;
    table->viewport()->installEventFilter(&log);
    const int lastShown = table->rowAt(table->viewport()->height() - 1) + 1;
    ASSERT_GT(lastShown, 55);
    for (const int row : {50, 53, lastShown, 49, lastShown + 1, 100}) {
        SCOPED_TRACE(row);
        log.areas.clear();
        grid.RefreshRow(row);
        const bool shown = row >= 50 && row <= lastShown;
        if (!shown) {
            EXPECT_TRUE(log.areas.isEmpty());
            continue;
        }
        ASSERT_EQ(log.areas.size(), 1);
        const QRect cells = table->visualRect(table->model()->index(row - 1, 0));
        EXPECT_EQ(log.areas[0].top(), cells.top());
        // The whole row, grid line included, as far as the view shows it.
        const int shownHeight =
            std::min(table->rowHeight(row - 1), table->viewport()->height() - cells.top());
        EXPECT_EQ(log.areas[0].height(), shownHeight);
        EXPECT_EQ(log.areas[0].width(), table->viewport()->width());
    }
    table->viewport()->removeEventFilter(&log);
}

} // namespace
