#pragma once

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace tolvam::testing {

// Where a screenshot test writes its picture: $TOLVAM_SCREENSHOT_DIR, or the working folder.
inline QString ScreenshotPath(const char* fileName) {
    const QByteArray dir = qgetenv("TOLVAM_SCREENSHOT_DIR");
    return QDir(dir.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(dir))
        .filePath(QLatin1String(fileName));
}

// Shows the window, grabs what the X server shows of it and saves it under the file name. A window
// shown already is not shown again (a prompt would select its text again).
inline QImage GrabShown(QWidget& window, const char* fileName) {
    if (!window.isVisible())
        window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    QTest::qWait(200); // let the server finish drawing what the window has painted
    const QImage shot =
        window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shot.save(ScreenshotPath(fileName)));
    return shot;
}

} // namespace tolvam::testing
