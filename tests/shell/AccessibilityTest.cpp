// What assistive technology sees of the main window, read through QAccessible as a screen reader
// would, and where the Tab key takes the keyboard.
#include "ShellFixture.h"
#include "window/HoverButtons.h"
#include "window/TransactionGrid.h"
#include "window/frmMain.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <memory>

using namespace tolvam;
using namespace tolvam::testing;

namespace {

// What a screen reader would be told about one widget, copied out so that a test can compare role
// and name separately.
struct Seen {
    QAccessible::Role role;
    QString name;
};

Seen Accessible(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        return {QAccessible::NoRole, QStringLiteral("<no interface>")};
    return {face->role(), face->text(QAccessible::Name)};
}

class Accessibility : public ShellFixture {
protected:
    // The base class is set up first, since the window is constructed from desktop and settings.
    void SetUp() override {
        ShellFixture::SetUp();
        window = std::make_unique<frmMain>(desktop, settings);
    }
    // Destroys the window while the fixture is still whole, before any base class member goes.
    void TearDown() override { window.reset(); }

    std::unique_ptr<frmMain> window;
};

TEST_F(Accessibility, FlatButtonsAreButtonsNamedByTheirCaptions) {
    // The buttons are held as plain QWidget pointers, so the Button role has to come from their
    // accessible interface and not from a known Qt button class.
    const struct {
        QWidget* button;
        const char* name;
    } cases[] = {
        {window->cmdLogin, "Login"},
        {window->cmdGetFeedback, "Get Feedback"},
        {window->cmdFeedbackList, "Edit the comment list"}, // its caption is only "..."
        {window->cmdLeaveFeedback[0], "Leave Feedback For All Listed"},
        {window->cmdLeaveFeedback[1], "Leave Feedback For Selected"},
        {window->cmdHelp, "Help"},
        {window->cmdExit, "Exit"},
    };
    for (const auto& c : cases) {
        // The name is used as the failure label too, because a bare role mismatch would not tell
        // which row of the table failed.
        const Seen seen = Accessible(c.button);
        EXPECT_EQ(seen.role, QAccessible::Button) << c.name;
        EXPECT_EQ(seen.name.toStdString(), c.name);
    }
}

// Covers the two directions of the interface on a button built alone, outside the main window: the
// caption flows out as the name, and a press action flows in as a click.
TEST_F(Accessibility, ButtonNameFollowsTheCaptionAndPressClicks) {
    ButtonLayout layout;
    layout.caption = QStringLiteral("Before");
    layout.geometry = QRect(0, 0, 80, 24);
    QWidget host;
    QWidget* button = HoverButtons::Create(&host, layout);
    int clicks = 0;
    HoverButtons::OnClick(button, &host, [&clicks] { ++clicks; });

    // The caption is changed through the property system, by name, and after creation. A name
    // copied once when the button was made would still read "Before" here.
    button->setProperty("Caption", QStringLiteral("After"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("After"));

    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The count is read straight after doAction, with no event loop in between, so the press has
    // to reach the handler synchronously.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    button->setProperty("Enabled", false);
    // The same action interface is used again after disabling, so the enabled state must be looked
    // up at the moment of the press. The count stays at 1.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1) << "a disabled button is not pressed";
}

// The edit boxes and the grid have no caption of their own, so their names must be given to them;
// the expected role differs by row and is therefore part of the table.
TEST_F(Accessibility, BoxesOptionsAndGridHaveNames) {
    const struct {
        QWidget* control;
        QAccessible::Role role;
        const char* name;
    } cases[] = {
        {window->txtDate, QAccessible::EditableText, "older than"},
        {window->Option1[0], QAccessible::RadioButton, "60 Days"},
        {window->Option1[1], QAccessible::RadioButton, "30 Days"},
        {window->Option1[2], QAccessible::RadioButton, "15 Days"},
        {window->Option1[3], QAccessible::RadioButton, "All"},
        {window->optRandom, QAccessible::RadioButton, "Random (from list)"},
        {window->optSpecific, QAccessible::RadioButton, "Specific comment"},
        {window->txtFB, QAccessible::EditableText, "Comment"},
        {window->grid1->Table(), QAccessible::Table, "Transactions awaiting feedback"},
    };
    for (const auto& c : cases) {
        const Seen seen = Accessible(c.control);
        EXPECT_EQ(seen.role, c.role) << c.name;
        EXPECT_EQ(seen.name.toStdString(), c.name);
    }
}

// Compares the whole focus chain first, then sends real Tab keys for the last stretch. In the
// chain each of the four date options is an entry of its own, although they act as one group when
// Tab is pressed.
TEST_F(Accessibility, TabWalksTheFourStepsThenGridHelpAndExit) {
    const std::vector<QWidget*> expected = {window->cmdLogin,
                                            window->cmdGetFeedback,
                                            window->txtDate,
                                            window->Option1[0],
                                            window->Option1[1],
                                            window->Option1[2],
                                            window->Option1[3],
                                            window->optRandom,
                                            window->cmdFeedbackList,
                                            window->optSpecific,
                                            window->txtFB,
                                            window->cmdLeaveFeedback[0],
                                            window->cmdLeaveFeedback[1],
                                            window->grid1->Table(),
                                            window->cmdHelp,
                                            window->cmdExit};
    std::vector<QWidget*> chain;
    QWidget* widget = window->cmdLogin;
    // The chain is a ring that starts and ends at cmdLogin, so the test for the end comes after
    // the first step. The size limit stops a longer chain at 17 entries, one more than the 16
    // expected, which is enough to make the comparison fail.
    do {
        // Qt's chain also links widgets that Tab passes over, such as labels; the TabFocus bit
        // picks out the real stops.
        if (widget->focusPolicy() & Qt::TabFocus)
            chain.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != window->cmdLogin && chain.size() <= expected.size());
    EXPECT_EQ(chain, expected);

    // With real keys: Tab from the grid goes on to Help instead of walking the grid's cells.
    window->show();
    // Keyboard focus is given only in an active window; without this wait focusWidget() could
    // still be null below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Two rows with a current one give Tab somewhere to go inside the table. In an empty grid the
    // key would leave it anyway and the check would prove nothing.
    window->transactions->Append(std::vector<TransactionRow>(2));
    window->grid1->SetCurrentRow(0);
    window->grid1->Table()->setFocus();
    QTest::keyClick(window->grid1->Table(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->cmdHelp);
    QTest::keyClick(window->cmdHelp, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->cmdExit);
}

} // namespace
