// Hover tracking with the real pointer of an X server, windows stacked by the server, and the
// screenshot of the buttons' three looks for the documentation.
#include "HoverControl.h"
#include "Printers.h"
#include "Screen.h"

#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace quivctl;
using namespace quivctl::testing;

// Qt's X11 platform asks for the session bus, and libdbus keeps a buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

constexpr int kWaitMs = 20000;

// Sees every pointer move the application receives.
class MoveWatcher : public QObject {
public:
    MoveWatcher() { qApp->installEventFilter(this); }
    ~MoveWatcher() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove)
            last = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        return false;
    }
    QPoint last{-1, -1};
};

// Moves the real pointer and waits until the application has seen it there. Moves that arrive together
// are merged, and a merged move back to where the application last saw the pointer would be no move.
bool MovePointer(QPoint global) {
    MoveWatcher watcher;
    QCursor::setPos(global);
    return QTest::qWaitFor([&] { return watcher.last == global; }, kWaitMs);
}

bool Raised(HoverControl* control) {
    const QImage shown = OnScreen(control);
    return shown.pixel(control->width() - 1, 5) == SystemColor(kColorButtonShadow, control->palette()).rgb();
}

bool Sunken(HoverControl* control) {
    const QImage shown = OnScreen(control);
    return shown.pixel(1, 5) == SystemColor(kColorButtonShadow, control->palette()).rgb();
}

HoverControl* MakeButton(QWidget* parent, const QString& caption, OleColor back, OleColor fore,
                         QRect geometry) {
    auto* button = new HoverControl(parent);
    button->InitProperties();
    button->SetCaption(caption);
    button->SetBackColor(back);
    button->SetForeColor(fore);
    button->setGeometry(geometry);
    return button;
}

// Hands a button a mouse event directly: a second button cannot be under the one pointer at once.
void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button) {
    const QPointF at(30, 15);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

class RealPointer : public ::testing::Test {
protected:
    void SetUp() override {
        QCursor::setPos(5, 5);
        window = std::make_unique<QWidget>();
        window->setGeometry(200, 200, 300, 120);
        control =
            MakeButton(window.get(), QStringLiteral("Login"), 0x00404040, 0x00FFFFFF, QRect(40, 40, 100, 30));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        rest = OnScreen(control);
        window->setMouseTracking(true);
        ASSERT_TRUE(MovePointer(window->mapToGlobal(QPoint(5, 5)))); // on the window, off the button
    }
    QPoint OnControl(int x, int y) const { return control->mapToGlobal(QPoint(x, y)); }

    std::unique_ptr<QWidget> window;
    HoverControl* control = nullptr;
    QImage rest;
};

TEST_F(RealPointer, MovingOverTheButtonRaisesItAndMovingOffFlattensIt) {
    ASSERT_TRUE(MovePointer(OnControl(20, 15)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Raised(control); }, kWaitMs));
    ASSERT_TRUE(MovePointer(OnControl(100, 15)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return OnScreen(control) == rest; }, kWaitMs));
}

TEST_F(RealPointer, AWindowOverTheButtonEndsTheHover) {
    ASSERT_TRUE(MovePointer(OnControl(20, 15)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Raised(control); }, kWaitMs));
    QWidget cover(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    cover.setGeometry(QRect(OnControl(50, -10), QSize(80, 60)));
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    cover.setMouseTracking(true);
    ASSERT_TRUE(MovePointer(OnControl(60, 15))); // over the button's area, but on the covering window
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Raised(control); }, kWaitMs));
    cover.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return OnScreen(control) == rest; }, kWaitMs));
}

// Whatever takes the pointer from the button leaves it flat: a border nothing takes away would stay.
TEST_F(RealPointer, AClickWhoseHandlerOpensADialogLeavesTheButtonFlat) {
    ASSERT_TRUE(MovePointer(OnControl(20, 15)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Raised(control); }, kWaitMs));
    QDialog dialog(window.get());
    dialog.setGeometry(QRect(window->geometry().bottomLeft() + QPoint(0, 40), QSize(200, 80)));
    QObject::connect(control, &HoverControl::Click, &dialog, [&] {
        QTimer::singleShot(0, &dialog, [&] {
            // The user goes to the dialog, answers it, and the pointer stays there.
            MovePointer(dialog.mapToGlobal(QPoint(20, 20)));
            dialog.accept();
        });
        dialog.exec();
    });
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(20, 15));
    QTest::qWait(300);
    EXPECT_EQ(OnScreen(control), rest);
}

TEST_F(RealPointer, AnotherWindowTakingTheActivationFlattensTheButton) {
    // There is no window manager on the test display: windows are activated by the program itself.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(MovePointer(OnControl(20, 15)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Raised(control); }, kWaitMs));
    QWidget other;
    other.setGeometry(QRect(window->geometry().bottomLeft() + QPoint(0, 40), QSize(200, 80)));
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(QTest::qWaitFor([&] { return OnScreen(control) == rest; }, kWaitMs));
}

TEST_F(RealPointer, LeavingAfterAClickFlattensTheButton) {
    ASSERT_TRUE(MovePointer(OnControl(20, 15)));
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(20, 15));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Raised(control); }, kWaitMs)) << "clicked: raised";
    // Straight off the window, with no move over the button between.
    QCursor::setPos(window->geometry().bottomRight() + QPoint(100, 100));
    EXPECT_TRUE(QTest::qWaitFor([&] { return OnScreen(control) == rest; }, kWaitMs));
}

// Three buttons at rest, hovered (the real pointer over it) and pressed, in the system's button colours
// and in the dark colours of the program's main window. Saved as flatbuttons.png in the folder named by
// QUIVCTL_SCREENSHOT_DIR, or the working folder.
TEST(Screenshot, ButtonsAtRestHoveredAndPressed) {
    QCursor::setPos(5, 5);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quiverly flat buttons"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    window.setFont(font);
    window.setGeometry(100, 100, 390, 150);
    window.setAutoFillBackground(true);

    const char* looks[] = {"at rest", "hovered", "pressed"};
    const char* captions[] = {"Get Feedback", "Leave Feedback", "Help"};
    HoverControl* buttons[2][3];
    for (int column = 0; column < 3; ++column) {
        const int x = 15 + column * 125;
        auto* label = new QLabel(QString::fromLatin1(looks[column]), &window);
        label->setGeometry(x, 8, 110, 16);
        label->setAlignment(Qt::AlignCenter);
        buttons[0][column] = MakeButton(&window, QString::fromLatin1(captions[column]), SystemOleColor(15),
                                        SystemOleColor(18), QRect(x, 30, 110, 30));
    }
    auto* dark = new QWidget(&window);
    dark->setGeometry(0, 75, 390, 75);
    dark->setAutoFillBackground(true);
    QPalette darkPalette = dark->palette();
    darkPalette.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
    dark->setPalette(darkPalette);
    for (int column = 0; column < 3; ++column)
        buttons[1][column] = MakeButton(dark, QString::fromLatin1(captions[column]), 0x00404040, 0x00FFFFFF,
                                        QRect(15 + column * 125, 22, 110, 30));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The real pointer hovers the lower button; the upper one gets its pointer move straight from the
    // test, with no leave for the other, and so do the pressed ones their presses.
    window.setMouseTracking(true);
    ASSERT_TRUE(MovePointer(window.mapToGlobal(QPoint(5, 70))));
    ASSERT_TRUE(MovePointer(buttons[1][1]->mapToGlobal(QPoint(30, 15))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Raised(buttons[1][1]); }, kWaitMs));
    HoverControl* upper = buttons[0][1];
    SendMouse(upper, QEvent::MouseMove, Qt::NoButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Raised(upper); }, kWaitMs));
    for (int row = 0; row < 2; ++row) {
        SendMouse(buttons[row][2], QEvent::MouseButtonPress, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Sunken(buttons[row][2]); }, kWaitMs));
    }
    EXPECT_FALSE(Raised(buttons[0][0]));

    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    const QString folder = qEnvironmentVariable("QUIVCTL_SCREENSHOT_DIR", QDir::currentPath());
    EXPECT_TRUE(shot.save(QDir(folder).filePath(QStringLiteral("flatbuttons.png"))));
    for (int row = 0; row < 2; ++row)
        SendMouse(buttons[row][2], QEvent::MouseButtonRelease, Qt::LeftButton);
}

} // namespace
