// Shows the sign-in dialog on a real X server and checks its look at known pixels. The picture is
// written for people to look at (TOLVAM_SCREENSHOT_DIR, or the current folder).
#include "ScriptedDesktop.h"
#include "core/Settings.h"
#include "signin/PasswordKeeper.h"
#include "window/HoverButtons.h"
#include "window/frmLogin.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolvam;

namespace {

bool Near(const QColor& colour, const QColor& wanted) {
    return std::abs(colour.red() - wanted.red()) < 12 && std::abs(colour.green() - wanted.green()) < 12 &&
           std::abs(colour.blue() - wanted.blue()) < 12;
}

} // namespace

TEST(LoginScreenshot, ShowsTheBoxesAndButtonsOnTheWindowsBlue) {
    QString error;
    ASSERT_TRUE(HoverButtons::Load(&error)) << error.toStdString();
    tolvam::testing::ScriptedDesktop desktop;
    Settings settings;
    PasswordKeeper keeper(settings, nullptr);
    frmLogin dialog(desktop, keeper);
    dialog.Prepare(QStringLiteral("secret"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 30000));
    QTest::qWait(200); // let the server finish drawing what the window has painted
    const QImage shot =
        dialog.screen()->grabWindow(dialog.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QByteArray dir = qgetenv("TOLVAM_SCREENSHOT_DIR");
    shot.save(QDir(dir.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(dir))
                  .filePath(QStringLiteral("login-dialog.png")));

    ASSERT_EQ(shot.size(), QSize(312, 191));
    EXPECT_TRUE(Near(shot.pixelColor(10, 10), QColor(58, 110, 165)));
    EXPECT_TRUE(Near(shot.pixelColor(66, 158), QColor(64, 64, 64))) << "OK button";
    EXPECT_TRUE(Near(shot.pixelColor(173, 158), QColor(64, 64, 64))) << "Cancel button";
    EXPECT_TRUE(Near(shot.pixelColor(250, 40), QColor(255, 255, 255))) << "user id box";
    // The password shows as asterisks, never as its text.
    EXPECT_EQ(dialog.txtPS->displayText(), QStringLiteral("******"));
}
