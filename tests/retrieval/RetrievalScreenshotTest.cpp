// The main window after a retrieval on a real X server: the grid filled from the simulator and the
// counter complete. The picture is the one the user's guide shows.
#include "ScreenGrab.h"
#include "SiteFixture.h"
#include "window/TransactionGrid.h"

#include <QLabel>
#include <QTableView>

using namespace tolvam;
using namespace tolvam::testing;

namespace {

class RetrievalScreenshot : public SiteFixture {};

bool IsDark(const QColor& c) {
    return c.red() < 90 && c.green() < 90 && c.blue() < 90;
}

TEST_F(RetrievalScreenshot, TheFilledGridShowsEveryVisibleRow) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "40", "--seed", "3", "--clock", "2003-04-20 12:00:00"}));
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get(), 30000));
    SignIn();
    Click("cmdGetFeedback_Click");
    ASSERT_EQ(main->transactions->Count(), 40);
    EXPECT_EQ(main->lblFeedbacks->text(), QStringLiteral("40 Feedbacks Retrieved. -- COMPLETE."));

    const QImage shot = GrabShown(*main, "main-window-retrieved.png");
    // Every row in view holds dark text on the table's light background, in its first column.
    QTableView* table = main->grid1->Table();
    const QPoint viewport = table->viewport()->mapTo(main.get(), QPoint(0, 0));
    int rowsInView = 0;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QRect cell = table->visualRect(table->model()->index(row, 0)).translated(viewport);
        if (cell.bottom() > viewport.y() + table->viewport()->height())
            break;
        int dark = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                dark += IsDark(shot.pixelColor(x, y)) ? 1 : 0;
        EXPECT_GT(dark, 10) << "row " << row + 1 << " shows no text";
        ++rowsInView;
    }
    EXPECT_GE(rowsInView, 10);
}

} // namespace
