// The main window from the keyboard: the shortcuts and the Tab order as assistive technology reads
// them and as real key presses reach them, Enter and Space on a flat button, the focus frame, the
// date presets as one group, and Enter on a grid row. (The hover cases need a real pointer: they are
// in the screenshot test, on a real display.)
#include "ShellFixture.h"
#include "TestHelpers.h"
#include "window/HoverButtons.h"
#include "window/KeyboardAccess.h"
#include "window/TransactionGrid.h"
#include "window/frmMain.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <map>
#include <memory>

using namespace tolvam;
using namespace tolvam::testing;

namespace {

QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QStringLiteral("<no interface>");
}

class Keyboard : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        window = std::make_unique<frmMain>(desktop, settings);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { window.reset(); }

    // The buttons' Click events counted instead of handled: a key's effect is the click it gives.
    void CountClicks(const std::vector<QWidget*>& buttons) {
        for (QWidget* button : buttons) {
            QObject::disconnect(button, SIGNAL(Click()), nullptr, nullptr);
            HoverButtons::OnClick(button, window.get(), [this, button] { ++clicks[button]; });
        }
    }
    std::vector<QWidget*> Buttons() const {
        return {window->cmdLogin, window->cmdGetFeedback,      window->cmdFeedbackList,
                window->cmdHelp,  window->cmdLeaveFeedback[0], window->cmdLeaveFeedback[1],
                window->cmdExit};
    }
    QWidget* Frame() const { return window->findChild<KeyboardAccess*>()->Frame(); }

    std::unique_ptr<frmMain> window;
    std::map<QWidget*, int> clicks;
};

TEST_F(Keyboard, EveryCommandHasItsShortcutNamedInItsTooltip) {
    const struct {
        QWidget* button;
        Qt::Key key;
        const char* description;
    } cases[] = {
        {window->cmdLogin, Qt::Key_L, "Login (Alt+L)"},
        {window->cmdGetFeedback, Qt::Key_G, "Get Feedback (Alt+G)"},
        {window->cmdLeaveFeedback[0], Qt::Key_A, "Leave Feedback For All Listed (Alt+A)"},
        {window->cmdLeaveFeedback[1], Qt::Key_S, "Leave Feedback For Selected (Alt+S)"},
        {window->cmdFeedbackList, Qt::Key_E, "Edit the comment list (Alt+E)"},
        {window->cmdHelp, Qt::Key_H, "Help (Alt+H)"},
        {window->cmdExit, Qt::Key_X, "Exit (Alt+X)"},
    };
    CountClicks(Buttons());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(AccessibleText(c.button, QAccessible::Description).toStdString(), c.description);
        EXPECT_EQ(c.button->toolTip().toStdString(), c.description);
        // Pressed wherever the focus is: here in the comment box.
        window->txtFB->setFocus();
        clicks.clear();
        QTest::keyClick(window->txtFB, c.key, Qt::AltModifier);
        EXPECT_EQ(clicks, (std::map<QWidget*, int>{{c.button, 1}}));
    }
}

TEST_F(Keyboard, TabWalksTheStepsAsAssistiveTechnologyReadsThem) {
    // Where the keyboard starts, then every Tab; each group of options is one stop (the arrows move
    // within it).
    const QStringList expected = {"Login",
                                  "Get Feedback",
                                  "older than",
                                  "60 Days",
                                  "Random (from list)",
                                  "Edit the comment list",
                                  "Comment",
                                  "Leave Feedback For All Listed",
                                  "Leave Feedback For Selected",
                                  "Transactions awaiting feedback",
                                  "Help",
                                  "Exit",
                                  "Login"};
    QStringList walked;
    for (int step = 0; step < expected.size(); ++step) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << step;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(focus);
        ASSERT_NE(face, nullptr);
        EXPECT_TRUE(face->state().focused) << step;
        walked << face->text(QAccessible::Name);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(walked, expected);

    // Shift+Tab walks back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), window->cmdLogin);
    QTest::keyClick(window->cmdLogin, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), window->cmdExit);
}

TEST_F(Keyboard, EnterAndSpaceClickTheFocusedFlatButtonOnce) {
    CountClicks(Buttons());
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 1}, {Qt::Key_Enter, Qt::KeypadModifier, 1},
        {Qt::Key_Space, Qt::NoModifier, 1},  {Qt::Key_Space, Qt::ControlModifier, 0},
        {Qt::Key_A, Qt::NoModifier, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        clicks.clear();
        window->cmdGetFeedback->setFocus();
        QTest::keyClick(window->cmdGetFeedback, c.key, c.modifiers);
        int total = 0;
        for (const auto& [button, count] : clicks)
            total += count;
        EXPECT_EQ(clicks[window->cmdGetFeedback], c.clicks);
        EXPECT_EQ(total, c.clicks) << "no other button";
    }
}

TEST_F(Keyboard, TheFocusFrameSurroundsTheFocusedFlatButtonOnly) {
    for (QWidget* button : Buttons()) {
        SCOPED_TRACE(AccessibleText(button, QAccessible::Name).toStdString());
        button->setFocus();
        ASSERT_TRUE(Frame()->isVisible());
        EXPECT_EQ(Frame()->parentWidget(), button->parentWidget());
        EXPECT_EQ(Frame()->geometry(), button->geometry().adjusted(-1, -1, 1, 1));
        // It covers only the line around the button, never the button itself.
        EXPECT_TRUE(Frame()->mask().intersected(QRect(QPoint(1, 1), button->size())).isEmpty());
    }
    // A dotted line in the buttons' text colour (white), pixel by pixel around "Get Feedback".
    window->cmdGetFeedback->setFocus();
    const QRect around = window->cmdGetFeedback->geometry().adjusted(-1, -1, 1, 1);
    const QImage shown = window->grab(around).toImage();
    for (int x = 0; x < around.width(); ++x)
        EXPECT_EQ(shown.pixelColor(x, 0) == QColor(Qt::white), x % 2 == 0) << x;
    EXPECT_EQ(shown.pixelColor(0, around.height() - 1) == QColor(Qt::white), true);

    // Away from the flat buttons, no frame.
    QTest::keyClick(window->cmdGetFeedback, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->txtDate);
    EXPECT_FALSE(Frame()->isVisible());
    QTest::keyClick(window->txtDate, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(Frame()->isVisible());
}

TEST_F(Keyboard, TheWindowKeepsItsSize) {
    EXPECT_EQ(window->minimumSize(), QSize(790, 392));
    EXPECT_EQ(window->maximumSize(), QSize(790, 392));
    window->resize(1000, 600);
    EXPECT_EQ(window->size(), QSize(790, 392));
}

// Clicking or pressing Space on the selected preset keeps it selected and writes its date again; a
// click on a comment option takes no preset's dot away.
TEST_F(Keyboard, TheDatePresetsStayOneGroup) {
    window->clock = [] { return QDateTime(QDate(2003, 4, 20), QTime(12, 0)); };
    const auto selected = [this] {
        QStringList on;
        for (QRadioButton* option : window->Option1)
            if (option->isChecked())
                on << option->text();
        return on;
    };
    QTest::mouseClick(window->Option1[2], Qt::LeftButton);
    EXPECT_EQ(selected(), QStringList{"15 Days"});
    window->txtDate->setText(QStringLiteral("3/15/2003"));
    QTest::mouseClick(window->Option1[2], Qt::LeftButton);
    EXPECT_EQ(selected(), QStringList{"15 Days"});
    EXPECT_EQ(window->txtDate->text(), QStringLiteral("4/05/2003")) << "the preset applied again";

    window->txtDate->setText(QStringLiteral("3/15/2003"));
    window->Option1[2]->setFocus();
    QTest::keyClick(window->Option1[2], Qt::Key_Space);
    EXPECT_EQ(selected(), QStringList{"15 Days"});
    EXPECT_EQ(window->txtDate->text(), QStringLiteral("4/05/2003"));

    QTest::mouseClick(window->optSpecific, Qt::LeftButton);
    QTest::mouseClick(window->optRandom, Qt::LeftButton);
    EXPECT_EQ(selected(), QStringList{"15 Days"});
    // The arrows move the selection within the group and apply the preset they reach.
    window->Option1[2]->setFocus();
    QTest::keyClick(window->Option1[2], Qt::Key_Right);
    EXPECT_EQ(selected(), QStringList{"All"});
    EXPECT_EQ(window->txtDate->text(), QString());
}

TEST_F(Keyboard, EnterOnAGridRowOpensItsItemPageAndAFailureIsSaid) {
    std::vector<TransactionRow> rows(2);
    rows[0].itemNumber = QStringLiteral("101");
    rows[1].itemNumber = QStringLiteral("102");
    window->transactions->Append(std::move(rows));
    QTableView* table = window->grid1->Table();
    table->setFocus();
    window->grid1->SetCurrentRow(1);
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(desktop.openedAddresses,
              QStringList{QStringLiteral("http://items.test:8080/ws/eBayISAPI.dll?ViewItem&item=102")});
    EXPECT_EQ(window->StatusText(), QStringLiteral("--")) << "opened: nothing to say";

    desktop.openSucceeds = false;
    QTest::keyClick(table, Qt::Key_Up);
    QTest::keyClick(table, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(desktop.openedAddresses.size(), 2);
    EXPECT_TRUE(desktop.openedAddresses.last().endsWith(QStringLiteral("item=101")));
    EXPECT_EQ(window->StatusText(),
              QStringLiteral("The item page could not be opened: no web browser is set up."));
    EXPECT_TRUE(desktop.boxes.empty());
}

} // namespace
