/*
 * Opens the Help window on the fixture's desktop and checks its texts, its links and its closing.
 * Clicks on the links end up in the desktop's list of opened addresses, so no browser or mail
 * program starts. The version text is tested apart, as it needs no window.
 */
#include "ShellFixture.h"
#include "window/frmHelp.h"

#include <QLabel>
#include <QTest>

using namespace tolvam;
using namespace tolvam::testing;

namespace {

using HelpWindow = ShellFixture;

TEST(HelpVersion, WritesPlainDecimalNumbers) {
    EXPECT_EQ(frmHelp::VersionText(1, 1), QStringLiteral("Tolvamere v1.1"));
    // The minor number is a whole number, not a fraction: 1.10 keeps its zero and stays distinct
    // from 1.1.
    EXPECT_EQ(frmHelp::VersionText(1, 10), QStringLiteral("Tolvamere v1.10"));
    EXPECT_EQ(frmHelp::VersionText(12, 0), QStringLiteral("Tolvamere v12.0"));
}

TEST_F(HelpWindow, ShowsTheVersionAndTheTextsAsWritten) {
    frmHelp help(desktop, settings);
    EXPECT_EQ(help.lblVersion->text(), QStringLiteral("Tolvamere v1.1"));
    EXPECT_EQ(help.Label9[0]->text(),
              QStringLiteral("Step 1 - Login - Provide your ebay user id and password."));
    EXPECT_EQ(help.Label9[3]->text(),
              QStringLiteral(
                  "Step 3 -Select Feedback - Select the random feedback option to leave feedback from a "
                  "list of various feedback choices.  (You can manage the provided list by clicking the   "
                  "  button.)  Or, you may fill out the feedback field to leave just that specified "
                  "feedback for each person in that list."));
    // The two link labels show the configured values, so they are compared with the settings and
    // not with fixed text.
    EXPECT_EQ(help.Label8->text(), settings.supportAddress);
    EXPECT_EQ(help.Label7->text(), settings.productPage);
    EXPECT_FALSE(help.Image1->pixmap().isNull());
    EXPECT_EQ(help.Image1->pixmap().size(), QSize(100, 88));
    EXPECT_TRUE(help.windowTitle().startsWith(QStringLiteral("Tolvamere")));
    // After the fixed texts, the keys.
    for (const char* key : {"Alt+L", "Alt+G", "Alt+A", "Alt+S", "F2", "Ctrl+H", "Esc"})
        EXPECT_TRUE(help.lblKeys->text().contains(QLatin1String(key))) << key;
}

TEST_F(HelpWindow, LinksOpenTheirAddressesAndTheWindowStaysOpen) {
    frmHelp help(desktop, settings);
    help.show();
    // Opening is made to fail, yet the attempts are still recorded, so one pass checks both the
    // addresses and the silence on failure.
    desktop.openSucceeds = false; // failures are ignored
    QTest::mouseClick(help.Label8, Qt::LeftButton);
    QTest::mouseClick(help.Label7, Qt::LeftButton);
    QTest::mouseClick(help.Image1, Qt::LeftButton);
    // The list is in click order. The support address is shown bare in the label but opened with a
    // mailto prefix.
    EXPECT_EQ(desktop.openedAddresses, (QStringList{QStringLiteral("mailto:help@home.test"),
                                                    settings.productPage, settings.homePage}));
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(HelpWindow, ThePictureOfTheListButtonDoesNothingAndCloseCloses) {
    frmHelp help(desktop, settings);
    help.show();
    // This button only illustrates the text beside it; a click must neither open an address nor
    // close the window.
    QTest::mouseClick(help.cmdFeedbackList, Qt::LeftButton);
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(desktop.openedAddresses.isEmpty());
    QTest::mouseClick(help.cmdClose, Qt::LeftButton);
    // The window is a local object, so it can still be asked whether it is visible after closing.
    EXPECT_FALSE(help.isVisible());
}

} // namespace
