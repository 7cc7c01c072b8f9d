// Shows the main window and the help window on a real X server, grabs what the screen shows and
// checks places and colours at known pixels. The pictures are written for people to look at.
#include "ScreenGrab.h"
#include "ShellFixture.h"
#include "window/ClickLabel.h"
#include "window/TransactionGrid.h"
#include "window/frmHelp.h"
#include "window/frmMain.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace tolvam;
using namespace tolvam::testing;

namespace {

const QColor kBackground(58, 110, 165);
const QColor kButton(64, 64, 64);

int CountPixels(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& wanted) {
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += wanted(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

bool IsWhite(const QColor& c) {
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}
bool IsBlue(const QColor& c) {
    return c.blue() > 180 && c.red() < 100 && c.green() < 100;
}
bool IsLightGrey(const QColor& c) {
    return c.red() > 190 && c.green() > 190 && c.blue() > 190;
}

// Place of a widget in the window's client area.
QRect PlaceIn(const QWidget& window, const QWidget* widget) {
    return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
}

// The place as laid out; a left-aligned label may carry the font slack on its right.
QRect LayoutPlace(const QWidget& window, const QWidget* widget) {
    QRect place = PlaceIn(window, widget);
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (label && (label->alignment() & Qt::AlignLeft) && !qobject_cast<const ClickLabel*>(widget))
        place.setWidth(place.width() - look::kLabelSlack);
    return place;
}

// The pictures show the program's own default addresses.
class Screenshots : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        settings = Settings();
    }
};

TEST_F(Screenshots, MainWindowMatchesItsLayout) {
    frmMain window(desktop, settings);
    const QImage shot = GrabShown(window, "main-window.png");
    ASSERT_EQ(shot.size(), QSize(790, 392));

    const std::pair<const QWidget*, QRect> places[] = {
        {window.cmdLogin, {27, 5, 83, 26}},          {window.cmdGetFeedback, {131, 6, 83, 26}},
        {window.Label2[0], {221, 13, 47, 13}},       {window.txtDate, {280, 9, 64, 21}},
        {window.Option1[0], {358, 12, 68, 15}},      {window.Option1[1], {418, 12, 68, 15}},
        {window.Option1[2], {479, 12, 68, 15}},      {window.Option1[3], {544, 12, 39, 15}},
        {window.lblBanner, {583, 0, 206, 16}},       {window.cmdHelp, {716, 16, 73, 26}},
        {window.Frame1, {23, 34, 240, 52}},          {window.optRandom, {27, 37, 115, 17}},
        {window.cmdFeedbackList, {146, 39, 17, 14}}, {window.optSpecific, {27, 60, 66, 17}},
        {window.txtFB, {45, 59, 204, 19}},           {window.cmdLeaveFeedback[0], {293, 47, 150, 26}},
        {window.Label2[1], {453, 54, 12, 13}},       {window.cmdLeaveFeedback[1], {477, 47, 150, 26}},
        {window.grid1, {26, 95, 739, 252}},          {window.lblFeedbacks, {28, 347, 157, 19}},
        {window.cmdExit, {717, 366, 72, 26}},        {window.Shape1[0], {8, 5, 16, 15}},
        {window.Shape1[1], {113, 5, 16, 15}},        {window.Shape1[2], {8, 37, 16, 15}},
        {window.Shape1[3], {274, 37, 16, 15}},
    };
    for (const auto& [widget, place] : places)
        EXPECT_EQ(LayoutPlace(window, widget), place) << widget->metaObject()->className();
    EXPECT_EQ(PlaceIn(window, window.lblStatus).topLeft(), QPoint(29, 374));

    // The window's own colour around the controls.
    for (const QPoint p : {QPoint(400, 34), QPoint(5, 380), QPoint(700, 80), QPoint(200, 360)})
        EXPECT_EQ(shot.pixelColor(p), kBackground) << p.x() << "," << p.y();

    // Buttons: dark face, white caption.
    for (const QWidget* button : {window.cmdLogin, window.cmdGetFeedback, window.cmdLeaveFeedback[0],
                                  window.cmdLeaveFeedback[1], window.cmdHelp, window.cmdExit}) {
        const QRect place = PlaceIn(window, button);
        EXPECT_EQ(shot.pixelColor(place.topLeft() + QPoint(3, 3)), kButton);
        EXPECT_GT(CountPixels(shot, place, IsWhite), 15);
    }
    EXPECT_EQ(shot.pixelColor(PlaceIn(window, window.cmdFeedbackList).topLeft() + QPoint(1, 1)), kButton);

    // White captions on the window: labels, option buttons, step badges, status line.
    for (const QWidget* label :
         {static_cast<const QWidget*>(window.Label2[0]), static_cast<const QWidget*>(window.Label2[1]),
          static_cast<const QWidget*>(window.lblFeedbacks), static_cast<const QWidget*>(window.Option1[0]),
          static_cast<const QWidget*>(window.optRandom)})
        EXPECT_GT(CountPixels(shot, PlaceIn(window, label), IsWhite), 6) << label->metaObject()->className();
    for (const QWidget* badge : window.Shape1) {
        const QRect place = PlaceIn(window, badge);
        EXPECT_GT(CountPixels(shot, place, IsWhite), 12);
        EXPECT_EQ(shot.pixelColor(place.topLeft()), kBackground); // a circle leaves the corners alone
    }
    EXPECT_GT(CountPixels(shot, PlaceIn(window, window.lblStatus), IsWhite), 2);

    // The banner is blue; the text boxes and the grid's body are white.
    EXPECT_GT(CountPixels(shot, PlaceIn(window, window.lblBanner), IsBlue), 20);
    EXPECT_TRUE(IsWhite(shot.pixelColor(PlaceIn(window, window.txtDate).center())));
    EXPECT_TRUE(IsWhite(shot.pixelColor(PlaceIn(window, window.txtFB).center())));
    EXPECT_TRUE(IsWhite(shot.pixelColor(QPoint(400, 250))));
}

// Tab from "Login" to "Get Feedback": the dotted frame follows, one pixel outside the button.
TEST_F(Screenshots, TheFocusFrameFollowsTab) {
    frmMain window(desktop, settings);
    window.show();
    window.activateWindow(); // no window manager on the test display
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(QApplication::focusWidget(), window.cmdLogin);
    QTest::keyClick(window.cmdLogin, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.cmdGetFeedback);
    const QImage shot = GrabShown(window, "main-window-focus.png");

    const QRect frame = PlaceIn(window, window.cmdGetFeedback).adjusted(-1, -1, 1, 1);
    const auto dotted = [&](QPoint from, QPoint step, int count) {
        int white = 0;
        for (int i = 0; i < count; ++i)
            white += shot.pixelColor(from + step * i) == QColor(Qt::white) ? 1 : 0;
        return white;
    };
    // Every other pixel of each side is white.
    EXPECT_EQ(dotted(frame.topLeft(), {2, 0}, frame.width() / 2), frame.width() / 2);
    EXPECT_EQ(dotted(frame.topLeft() + QPoint(1, 0), {2, 0}, frame.width() / 2 - 1), 0);
    EXPECT_EQ(dotted(frame.topRight(), {0, 2}, frame.height() / 2), frame.height() / 2);
    EXPECT_EQ(dotted(frame.bottomLeft(), {0, -2}, frame.height() / 2), frame.height() / 2);
    // Nothing around "Login" any more, and the button's own face untouched.
    const QRect login = PlaceIn(window, window.cmdLogin).adjusted(-1, -1, 1, 1);
    EXPECT_EQ(dotted(login.topLeft(), {1, 0}, login.width()), 0);
    EXPECT_EQ(shot.pixelColor(frame.topLeft() + QPoint(1, 1)), kButton);
}

// Moves the real pointer and waits until the program has seen it there.
bool MovePointer(QPoint global) {
    QPoint seen(-1, -1);
    struct Watcher : QObject {
        QPoint* seen;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::MouseMove)
                *seen = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            return false;
        }
    } watcher;
    watcher.seen = &seen;
    qApp->installEventFilter(&watcher);
    QCursor::setPos(global);
    const bool moved = QTest::qWaitFor([&] { return seen == global; }, 20000);
    qApp->removeEventFilter(&watcher);
    return moved;
}

// A button whose dialog took the pointer away draws flat when the dialog has closed.
TEST_F(Screenshots, AButtonIsFlatAgainAfterItsDialogCloses) {
    frmMain window(desktop, settings);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.setMouseTracking(true);
    QWidget* help = window.cmdHelp;
    const auto rightEdge = [&] {
        const QPoint at = help->mapTo(&window, QPoint(help->width() - 1, help->height() / 2));
        return window.screen()->grabWindow(window.winId(), at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
    };
    ASSERT_TRUE(MovePointer(window.mapToGlobal(QPoint(600, 80))));
    ASSERT_TRUE(MovePointer(help->mapToGlobal(QPoint(10, 10))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rightEdge() != kButton; }, 20000)) << "hovered";
    QTimer::singleShot(100, [] {
        auto* dialog = qobject_cast<frmHelp*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        MovePointer(dialog->cmdClose->mapToGlobal(QPoint(10, 10))); // the user goes to "Close"
        dialog->reject();
    });
    QTest::mouseClick(help, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::qWait(300);
    EXPECT_EQ(rightEdge(), kButton) << "no raised border left behind";
}

TEST_F(Screenshots, HelpWindowMatchesItsLayout) {
    frmHelp help(desktop, settings);
    const QImage shot = GrabShown(help, "help-window.png");
    // The keys' paragraph after the tip: the line, the contact block and "Close" stand lower by its room.
    constexpr int k = 52;
    ASSERT_EQ(shot.size(), QSize(501, 393 + k));

    const std::pair<const QWidget*, QRect> places[] = {
        {help.lblVersion, {152, 0, 196, 22}},      {help.Image1, {399, 0, 102, 90}},
        {help.Label9[0], {4, 27, 327, 16}},        {help.Label9[1], {51, 45, 339, 28}},
        {help.Label9[2], {4, 79, 398, 48}},        {help.Label9[3], {4, 135, 465, 64}},
        {help.cmdFeedbackList, {70, 169, 17, 14}}, {help.Label9[4], {4, 206, 471, 32}},
        {help.Label9[5], {4, 245, 468, 32}},       {help.lblKeys, {4, 282, 468, 48}},
        {help.Label6, {109, 285 + k, 282, 16}},    {help.Label8, {144, 301 + k, 212, 16}},
        {help.Label7, {110, 333 + k, 280, 16}},    {help.cmdClose, {204, 363 + k, 92, 26}},
    };
    for (const auto& [widget, place] : places)
        EXPECT_EQ(LayoutPlace(help, widget), place) << widget->metaObject()->className();

    for (const QPoint p : {QPoint(2, 300 + k), QPoint(490, 200), QPoint(100, 370 + k)})
        EXPECT_EQ(shot.pixelColor(p), kBackground) << p.x() << "," << p.y();
    EXPECT_EQ(shot.pixelColor(QPoint(409, 40)), QColor(0x1f, 0x3f, 0x66)); // inside the logo
    EXPECT_TRUE(IsLightGrey(shot.pixelColor(QPoint(5, 280 + k))));
    EXPECT_TRUE(IsLightGrey(shot.pixelColor(QPoint(478, 280 + k))));
    EXPECT_EQ(shot.pixelColor(QPoint(480, 280 + k)), kBackground);
    EXPECT_EQ(shot.pixelColor(QPoint(207, 366 + k)), kButton);
    EXPECT_EQ(shot.pixelColor(QPoint(71, 170)), kButton);
    EXPECT_GT(CountPixels(shot, QRect(152, 0, 196, 22), IsLightGrey), 40);
    for (const QLabel* label : help.Label9)
        EXPECT_GT(CountPixels(shot, PlaceIn(help, label), IsWhite), 30);
    EXPECT_GT(CountPixels(shot, PlaceIn(help, help.lblKeys), IsWhite), 30);
    EXPECT_GT(CountPixels(shot, PlaceIn(help, help.Label8), IsWhite), 30);
    EXPECT_GT(CountPixels(shot, PlaceIn(help, help.Label7), IsWhite), 30);
}

} // namespace
