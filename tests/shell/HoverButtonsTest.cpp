/*
 * Loads the button library at run time, creates a button from it and clicks it, then checks the
 * message when loading fails. Loading comes first, since the buttons are made by the library.
 */
#include "window/HoverButtons.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tolvam;

TEST(HoverButtons, LoadsTheLibraryBesideTheExecutableAndCreatesClickableButtons) {
    QString error;
    // Stops the test here on failure, with the loader's own message, because the rest depends on
    // the library.
    ASSERT_TRUE(HoverButtons::Load(&error)) << error.toStdString();

    QWidget window;
    ButtonLayout layout;
    layout.caption = QStringLiteral("Login");
    layout.backColor = 0x00404040;
    layout.foreColor = 0x00FFFFFF;
    layout.geometry = QRect(27, 5, 83, 26);
    QWidget* button = HoverButtons::Create(&window, layout);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), layout.geometry);
    EXPECT_EQ(button->property("Caption").toString(), QStringLiteral("Login"));

    int clicks = 0;
    HoverButtons::OnClick(button, &window, [&] { ++clicks; });
    window.show();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// Each case runs in a process of its own (ctest), so no library has been loaded before it.
TEST(HoverButtons, MissingOrBrokenLibraryFailsWithAMessage) {
    // Three candidates fail in different ways: a path with no file, a text file under the
    // library's name, and a real library lacking the entry point.
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("libquivctl.so"));
    const QString notALibrary = dir.filePath(QStringLiteral("broken/libquivctl.so"));
    QDir(dir.path()).mkpath(QStringLiteral("broken"));
    QFile file(notALibrary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a shared library");
    // Closing writes the text out, so the loader meets a file with content and not an empty one.
    file.close();
    // A real shared library without the entry point.
    const QString foreign = QStringLiteral(TOLVAM_FOREIGN_LIBRARY);

    QString error;
    // No candidate is usable, so the call fails, and the one message must account for the separate
    // causes.
    EXPECT_FALSE(HoverButtons::LoadFrom({missing, notALibrary, foreign}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("libquivctl.so could not be loaded"))) << error.toStdString();
    EXPECT_TRUE(error.contains(notALibrary)) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("no class factory"))) << error.toStdString();
}
