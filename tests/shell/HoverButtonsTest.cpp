#include "HoverButtons.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tolvam;

TEST(HoverButtons, LoadsTheLibraryBesideTheExecutableAndCreatesClickableButtons) {
    QString error;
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
