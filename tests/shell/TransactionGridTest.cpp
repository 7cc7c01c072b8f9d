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
#include <utility>
#include <vector>

using namespace tolvam;

namespace {

class Grid : public ::testing::Test {
protected:
    // Rows whose item numbers are 101, 102, ...: one page's insertion.
    void Fill(int rows) {
        std::vector<TransactionRow> page(static_cast<std::size_t>(rows));
        // Numbering goes on from the rows already present: with 3 rows in the list, Fill(2) adds
        // 104 and 105. The count holds still during the loop because the page is appended only
        // afterwards.
        for (int row = 0; row < rows; ++row)
            page[static_cast<std::size_t>(row)].itemNumber = QString::number(101 + list().Count() + row);
        list().Append(std::move(page));
    }

    // Returns a reference, so changes made here reach the table directly.
    TransactionList& list() { return grid.List(); }

    // Each test gets a new grid, so no rows, comments or outcomes carry over from another.
    TransactionGrid grid;
};

TEST_F(Grid, TheListAppendsAPageInOneInsertionAndKeepsItsHeader) {
    EXPECT_EQ(list().Count(), 0);
    int insertions = 0;
    // The view reacts to each insertion signal, so a page of three rows must announce itself once
    // and not three times.
    QObject::connect(&list(), &QAbstractItemModel::rowsInserted, [&] { ++insertions; });
    Fill(3);
    EXPECT_EQ(insertions, 1);
    EXPECT_EQ(list().Count(), 3);
    EXPECT_EQ(grid.Table()->model()->rowCount(), 3);
    EXPECT_EQ(grid.Table()->model()->columnCount(), kTransactionColumnCount);
    list().Truncate(1); // drops the last rows
    EXPECT_EQ(list().Row(0).itemNumber, QStringLiteral("101"));
    // With one row left, index 1 is past the end and reads as an empty row.
    EXPECT_EQ(list().Row(1).itemNumber, QString());
    list().Truncate(0);
    EXPECT_EQ(list().Count(), 0);
    // Column titles do not depend on rows, so they remain when the list is empty.
    EXPECT_EQ(grid.Table()->model()->headerData(kColumnItem, Qt::Horizontal).toString(),
              QStringLiteral("Item#"));
    Fill(2); // rows added later are the new ones, not the dropped ones back
    EXPECT_EQ(list().Row(0).itemNumber, QStringLiteral("101"));
    EXPECT_EQ(list().RowOutcome(0), Outcome::NotAttempted);
}

TEST_F(Grid, RowsOutsideTheListReadEmptyAndRefuseWrites) {
    Fill(1);
    // The list holds one row, so 0 is the only valid index. The writes try both sides of it: 1,
    // equal to the count, and -1.
    EXPECT_FALSE(list().SetRowComment(1, QStringLiteral("x")));
    EXPECT_FALSE(list().SetRowOutcome(-1, Outcome::Left));
    EXPECT_FALSE(list().SetRowLeftBefore(1, QStringLiteral("2026-12-16"), QStringLiteral("x")));
    EXPECT_EQ(list().Row(1).itemNumber, QString());
    EXPECT_EQ(list().Row(-1).itemNumber, QString());
    // A refused write must not add a row to make room for itself.
    EXPECT_EQ(list().Count(), 1);
}

// The list packs a row's texts, a byte a character while they are all Latin-1: each reads back exactly,
// whole, alone and in the grid.
TEST_F(Grid, RowsReadBackExactlyInColumnOrder) {
    struct Case {
        const char* name;
        TransactionRow row;
    };
    const Case cases[] = {
        {"plain",
         {QStringLiteral("Sold"), QStringLiteral("buyer 1"), QStringLiteral("A lamp"), QStringLiteral("123"),
          QStringLiteral("Apr-05-03 10:00:00 PDT"), QStringLiteral("987654")}},
        {"Latin-1 to its last character",
         {QStringLiteral("Sold"), QStringLiteral("bj\u00F6rn"),
          QStringLiteral("Cr\u00E8me br\u00FBl\u00E9e \u00FF"), QStringLiteral("124"), QString(),
          QStringLiteral("987655")}},
        {"one character past Latin-1, in one column",
         {QStringLiteral("Sold"), QStringLiteral("buyer 3"), QStringLiteral("Lamp \u20AC 12 \u0100"),
          QStringLiteral("125"), QStringLiteral("Apr-05-03 10:00:00 PDT"), QStringLiteral("987656")}},
        {"beyond the Basic Multilingual Plane, and a lone surrogate",
         {QStringLiteral("Bought"), QStringLiteral("\u738B\u5C0F\u660E"),
          QStringLiteral("\U0001F4A1 bulb ") + QChar(0xD800), QStringLiteral("126"), QString(),
          QStringLiteral("987657")}},
        {"every text empty", {}},
        {"empty texts between filled ones",
         {QString(), QStringLiteral("x"), QString(), QString(), QStringLiteral("y"), QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list().Clear();
        list().Append({TransactionRow(), c.row});
        const QAbstractItemModel* model = grid.Table()->model();
        const TransactionRow back = list().Row(1);
        for (int column = 0; column < kTransactionColumnCount; ++column) {
            EXPECT_EQ(back.Column(column), c.row.Column(column)) << column;
            EXPECT_EQ(list().RowText(1, column), c.row.Column(column)) << column;
            EXPECT_EQ(model->index(1, column).data().toString(), c.row.Column(column)) << column;
            EXPECT_EQ(list().RowText(0, column), QString()) << column;
        }
        EXPECT_EQ(list().FindTransaction(c.row.itemNumber, c.row.transactId, 1), 1);
    }
}

// The rows' texts are kept in slabs in the rows' order: rows dropped from the end give theirs back,
// and the rows before them, and those appended after, read back as they were, whatever their size.
TEST_F(Grid, RowsReadBackAcrossSlabsAfterTheListIsCut) {
    const auto row = [](int number) {
        TransactionRow r;
        r.itemNumber = QString::number(number);
        // Some titles wide, and now and then one longer than a slab.
        const QString title = number % 3 ? QStringLiteral("lamp ") : QStringLiteral("lamp \u20AC ");
        r.title = title.repeated(number % 97 == 0 ? 20000 : 1 + number % 40);
        return r;
    };
    const auto fill = [&](int from, int to) {
        std::vector<TransactionRow> page;
        for (int number = from; number < to; ++number)
            page.push_back(row(number));
        list().Append(page);
    };
    const auto expectRows = [&](int count) {
        ASSERT_EQ(list().Count(), count);
        for (int number = 0; number < count; ++number)
            ASSERT_EQ(list().Row(number).title, row(number).title) << number;
    };
    fill(0, 3000);
    expectRows(3000);
    for (const int cut : {2000, 1999, 1000, 97, 1}) {
        SCOPED_TRACE(cut);
        list().Truncate(cut);
        expectRows(cut);
        fill(cut, cut + 500);
        expectRows(cut + 500);
    }
    list().Clear();
    fill(0, 10);
    expectRows(10);
}

// A transaction is found by both its ids, never by one of them or by texts that run on across them.
TEST_F(Grid, ATransactionIsFoundByBothItsIds) {
    const auto row = [](const char* item, const char* id) {
        TransactionRow r;
        r.itemNumber = QString::fromUtf8(item);
        r.transactId = QString::fromUtf8(id);
        r.title = QStringLiteral("\u20AC") + r.itemNumber; // some rows wide, some not
        return r;
    };
    list().Append({row("12", "345"), row("123", "45"), row("9", "9"), row("12", "345")});
    EXPECT_EQ(list().FindTransaction(u"12", u"345"), 0);
    EXPECT_EQ(list().FindTransaction(u"12", u"345", 1), 3);
    EXPECT_EQ(list().FindTransaction(u"123", u"45"), 1);
    EXPECT_EQ(list().FindTransaction(u"9", u"9"), 2);
    for (const auto& [item, id] : {std::pair(u"12", u"45"), std::pair(u"1234", u"5"), std::pair(u"9", u"")})
        EXPECT_EQ(list().FindTransaction(item, id), -1);
    EXPECT_EQ(list().FindTransaction(u"9", u"9", 3), -1);
    EXPECT_EQ(list().FindTransaction(u"9", u"9", 4), -1);
}

TEST_F(Grid, ClearDropsEveryRowAndKeepsTheColumns) {
    Fill(2);
    // Gives the row an outcome to lose. After Clear the same index must read NotAttempted again.
    list().SetRowOutcome(1, Outcome::Left);
    list().Clear();
    EXPECT_EQ(list().Count(), 0);
    EXPECT_EQ(grid.Table()->model()->columnCount(), kTransactionColumnCount);
    EXPECT_EQ(list().Row(1).itemNumber, QString());
    EXPECT_EQ(list().RowOutcome(1), Outcome::NotAttempted);
}

// Whether the pencil's yellow shows in an area of the table's viewport.
bool PencilIn(QTableView* table, const QRect& area) {
    const QImage shown = table->viewport()->grab().toImage();
    // QRect's bottom and right are the last pixels inside the area, hence the inclusive bounds:
    // top 0 and height 20 give bottom 19. A single pixel of exactly this yellow is enough.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shown.pixelColor(x, y) == QColor(240, 190, 40))
                return true;
    return false;
}

TEST_F(Grid, ARowCommentIsTheTooltipAndAPencilAndGoesWithTheCells) {
    Fill(1);
    // The commented row sits between two filled ones, at index 1, so a pencil drawn on a
    // neighbouring row would be noticed.
    TransactionRow second;
    second.type = QStringLiteral("Seller");
    second.itemNumber = QStringLiteral("102");
    second.transactId = QStringLiteral("951062690");
    list().Append({second});
    Fill(1);
    grid.resize(739, 252);
    // Widths are set before the first picture is taken, so the comment is the only thing that
    // changes between the two pictures.
    for (int column = 0; column < kTransactionColumnCount; ++column)
        grid.SetColumnWidthTwips(column, kTransactionColumnTwips[column]);
    grid.show();
    QTableView* table = grid.Table();
    // The Type cell as painted without a comment, kept for comparison once there is one.
    const QImage typeBefore =
        table->viewport()->grab(table->visualRect(table->model()->index(1, 0))).toImage();
    ASSERT_TRUE(list().SetRowComment(1, QStringLiteral("Thanks, Ann")));
    EXPECT_EQ(list().RowComment(1), QStringLiteral("Thanks, Ann"));
    EXPECT_EQ(list().RowComment(0), QString());
    // The tooltip belongs to the row, so the pointer finds it over any column.
    for (int column = 0; column < kTransactionColumnCount; ++column)
        EXPECT_EQ(table->model()->index(1, column).data(Qt::ToolTipRole).toString(),
                  QStringLiteral("Thanks, Ann"))
            << column;
    // The pencil stands at the row's right end as it shows, and takes nothing from the type.
    const QRect row = table->visualRect(table->model()->index(1, 0));
    const int viewWidth = table->viewport()->width();
    // The pencil must lie within the last 20 pixels of the visible width, whatever the columns add
    // up to.
    EXPECT_TRUE(PencilIn(table, QRect(viewWidth - 20, row.top(), 20, row.height())));
    EXPECT_EQ(table->viewport()->grab(row).toImage(), typeBefore) << "the Type cell looks as before";
    // Covers the full height of the view except that strip on the right, so the other rows are
    // checked as well.
    EXPECT_FALSE(PencilIn(table, QRect(0, 0, viewWidth - 20, table->viewport()->height())));
    // Only the first 60 pixels of the last cell are checked, where the id's text begins. The
    // pencil may stand further right in the same cell.
    const QRect lastCell = table->visualRect(table->model()->index(1, kColumnTransactId));
    EXPECT_FALSE(PencilIn(table, QRect(lastCell.left(), row.top(), 60, row.height())))
        << "the transaction id keeps its room";
    EXPECT_EQ(list().Row(1).type, QStringLiteral("Seller")) << "the texts are posted: they never change";
    EXPECT_EQ(list().Row(1).itemNumber, QStringLiteral("102"));
    // With three rows, -1 and 3 are the nearest indexes outside the list.
    EXPECT_FALSE(list().SetRowComment(-1, QStringLiteral("x")));
    EXPECT_FALSE(list().SetRowComment(3, QStringLiteral("x")));

    // Setting a null string succeeds and removes both the pencil and the tooltip.
    ASSERT_TRUE(list().SetRowComment(1, QString()));
    EXPECT_EQ(list().RowComment(1), QString());
    EXPECT_FALSE(PencilIn(table, table->viewport()->rect()));
    EXPECT_EQ(table->model()->index(1, 3).data(Qt::ToolTipRole).toString(), QString());

    // Setting the list up again (Clear, or fewer rows) drops the comments with the rows.
    list().SetRowComment(0, QStringLiteral("a"));
    // Row 2 is dropped and then filled again, so index 2 exists at the check but is a new row. It
    // must not inherit the old comment.
    list().SetRowComment(2, QStringLiteral("c"));
    list().Truncate(1);
    Fill(2);
    EXPECT_EQ(list().RowComment(2), QString());
    list().Clear();
    EXPECT_EQ(list().RowComment(0), QString());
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
    // The key goes to the inner table, while the signal is expected from the grid around it.
    QTest::keyClick(table, Qt::Key_F2);
    EXPECT_EQ(edits, 1);

    // Builds the menu event by hand at a height in the viewport. sendEvent returns after the event
    // is handled, so the checks can follow at once.
    const auto menuAt = [&](int y) {
        const QPoint at(5, y);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
        QApplication::sendEvent(table->viewport(), &event);
    };
    menuAt(table->rowViewportPosition(1) + 2);
    EXPECT_EQ(grid.CurrentRow(), 1);
    // The top of the last row plus its height plus 4 lies on empty space. The menu is still
    // reported, with row -1, and no row stays current.
    menuAt(table->rowViewportPosition(2) + table->rowHeight(2) + 4); // below the last row
    EXPECT_EQ(menuRows, (QList<int>{1, -1}));
    EXPECT_EQ(grid.CurrentRow(), -1);
}

TEST_F(Grid, CurrentRowIsNoneUntilARowIsMadeCurrent) {
    EXPECT_EQ(grid.CurrentRow(), -1);
    Fill(3);
    EXPECT_EQ(grid.CurrentRow(), -1); // filling selects nothing
    EXPECT_TRUE(grid.SetCurrentRow(1));
    EXPECT_EQ(grid.CurrentRow(), 1);
    // Three rows allow 0 to 2, and -1 clears the current row. Other values are refused and leave
    // row 1 current.
    EXPECT_FALSE(grid.SetCurrentRow(3));
    EXPECT_FALSE(grid.SetCurrentRow(-2));
    EXPECT_EQ(grid.CurrentRow(), 1);
    EXPECT_TRUE(grid.SetCurrentRow(-1));
    EXPECT_EQ(grid.CurrentRow(), -1);
    // Clearing the current row must also remove the highlight, or the table would show a choice
    // that CurrentRow denies.
    EXPECT_TRUE(grid.Table()->selectionModel()->selectedIndexes().isEmpty());
}

TEST_F(Grid, DroppingTheCurrentRowMovesCurrentToTheLastRowLeft) {
    Fill(4);
    grid.SetCurrentRow(3);
    // Rows 0 and 1 remain, so current moves from 3 to 1. When nothing remains it becomes -1, and
    // rows added later do not bring it back.
    list().Truncate(2);
    EXPECT_EQ(grid.CurrentRow(), 1);
    list().Truncate(0);
    EXPECT_EQ(grid.CurrentRow(), -1);
    Fill(2);
    EXPECT_EQ(grid.CurrentRow(), -1);
}

TEST_F(Grid, ClickMakesARowCurrentAndDoubleClickReportsAfterIt) {
    Fill(3);
    grid.resize(739, 252);
    grid.show();
    int currentWhenReported = -1;
    // Reads the current row while the signal is being delivered, so the test fails if the row is
    // made current only afterwards. The starting -1 also exposes a signal that never comes.
    QObject::connect(&grid, &TransactionGrid::DblClick, [&] { currentWhenReported = grid.CurrentRow(); });
    QTableView* table = grid.Table();
    const QPoint cell3 = table->visualRect(table->model()->index(2, 1)).center();
    // Makes row 2 current first, so the double-click on row 0 has to move it before reporting.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell3);
    EXPECT_EQ(grid.CurrentRow(), 2);
    const QPoint cell1 = table->visualRect(table->model()->index(0, 4)).center();
    tolvam::testing::DoubleClick(table->viewport(), cell1);
    EXPECT_EQ(currentWhenReported, 0);
}

TEST_F(Grid, AlignmentHoldsForRowsAddedLater) {
    // Set while the list is empty: the alignment belongs to the column, and both its header and
    // rows appended later must follow it.
    grid.SetColumnAlignment(kColumnTitle, Qt::AlignLeft | Qt::AlignVCenter);
    TransactionRow row;
    row.title = QStringLiteral("A lamp");
    list().Append({row});
    EXPECT_EQ(grid.Table()->model()->index(0, kColumnTitle).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(grid.Table()->model()->headerData(kColumnTitle, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignLeft | Qt::AlignVCenter));
}

// Appended rows move the scroll range once the view lays them out, and at once when the grid is
// refreshed.
TEST_F(Grid, TheScrollRangeFollowsAppendedRowsAndARefreshSetsItAtOnce) {
    grid.resize(739, 252);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QScrollBar* bar = grid.Table()->verticalScrollBar();
    // The scroll range, taken as the number of rows that do not fit in the view.
    const auto rowsOutOfView = [&] { return bar->maximum() - bar->minimum(); };
    Fill(100);
    // The view lays out new rows later, from the event loop, so the test has to let events run
    // until the range changes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowsOutOfView() > 0; }));
    const int before = rowsOutOfView();
    for (const int added : {20, 30}) {
        SCOPED_TRACE(added);
        Fill(added);
        const int rows = list().Count();
        // 100 rows gave the base range. With 120 rows it must be 20 more, and with 150 rows 50
        // more.
        EXPECT_TRUE(QTest::qWaitFor([&] { return rowsOutOfView() == before + rows - 100; }));
    }
    Fill(50);
    // No events run between this call and the check, so Refresh itself must update the range. The
    // list now has 200 rows, 100 more than at the base.
    grid.Refresh();
    EXPECT_EQ(rowsOutOfView(), before + 100);
}

} // namespace
