// The main window after a feedback run with one failed post, and the grid's context menu, on a real X
// server: the pictures the user's guide shows, and the row colours and the menu as the screen has them.
#include "GridMenu.h"
#include "ResultsWatcher.h"
#include "ScreenGrab.h"
#include "SiteFixture.h"
#include "window/TransactionGrid.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>

using namespace tolvam;
using namespace tolvam::testing;

namespace {

class RunControlScreenshot : public SiteFixture {};

// The colour the screen shows in the middle of a row's third cell.
QColor RowColourShown(const QImage& shot, frmMain& main, int row) {
    QTableView* table = main.grid1->Table();
    const QPoint viewport = table->viewport()->mapTo(&main, QPoint(0, 0));
    const QRect cell = table->visualRect(table->model()->index(row, 2)).translated(viewport);
    return shot.pixelColor(cell.right() - 3, cell.center().y());
}

TEST_F(RunControlScreenshot, ARunWithColouredRowsAndTheGridsContextMenu) {
    // Requests: sign-in, pages 1 and 2, then the posts: the seventh is the fourth post.
    ASSERT_NO_FATAL_FAILURE(Open(
        {"--transactions", "8", "--seed", "3", "--clock", "2003-04-20 12:00:00", "--fault", "status500:7"}));
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get(), 30000));
    SignIn();
    Click("cmdGetFeedback_Click");
    ASSERT_EQ(main->transactions->Count(), 8);
    main->optSpecific->setChecked(true);
    main->txtFB->setText(QStringLiteral("Smooth trade, thank you!"));
    desktop.promptAnswers = {QStringLiteral("Thanks for the quick payment, Ann!")};
    ChooseFromGridMenu(*main->grid1, 5, QStringLiteral("Comment for this transaction..."));
    ResultsWatcher results;
    Click("cmdLeaveFeedback_Click", 0);
    ASSERT_EQ(results.shown.size(), 1u);
    ASSERT_EQ(main->grid1->RowColour(3), QColor(250, 220, 220));

    const QImage run = GrabShown(*main, "main-window-run.png");
    EXPECT_EQ(RowColourShown(run, *main, 0), QColor(220, 245, 220));
    EXPECT_EQ(RowColourShown(run, *main, 3), QColor(250, 220, 220));
    EXPECT_EQ(RowColourShown(run, *main, 5), QColor(220, 245, 220));

    // The menu over the window, grabbed while it is open.
    QImage menuShot;
    QRect menuPlace;
    ChooseFromGridMenu(*main->grid1, 3, QString(), [&](QMenu& menu) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu, 30000));
        QTest::qWait(200);
        menuPlace = menu.geometry();
        const QRect place = main->frameGeometry().united(menuPlace);
        menuShot = QGuiApplication::primaryScreen()
                       ->grabWindow(0, place.x(), place.y(), place.width(), place.height())
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
    });
    ASSERT_FALSE(menuShot.isNull());
    EXPECT_TRUE(menuShot.save(ScreenshotPath("grid-context-menu.png")));
    EXPECT_GT(menuPlace.width(), 100);
}

} // namespace
