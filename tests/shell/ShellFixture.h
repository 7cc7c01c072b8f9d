#pragma once

#include "ScriptedDesktop.h"
#include "core/Settings.h"
#include "window/HoverButtons.h"
#include "window/Look.h"

#include <QMetaObject>
#include <QObject>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace tolvam::testing {

// What a real double-click delivers: press, release, press, double-click, release.
inline void DoubleClick(QWidget* widget, const QPoint& pos) {
    QTest::mousePress(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
    QTest::mousePress(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

// Settings with recognisable addresses, and the control library loaded, for window tests.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(HoverButtons::Load(&error)) << error.toStdString();
        look::ApplyApplicationFont();
        settings.scheme = QStringLiteral("http");
        settings.itemViewHost = QStringLiteral("items.test:8080");
        settings.homePage = QStringLiteral("https://home.test/");
        settings.productPage = QStringLiteral("https://home.test/product/");
        settings.supportAddress = QStringLiteral("help@home.test");
        settings.bannerCaption = QStringLiteral("www.home.test");
    }

    // Runs one of a window's event handlers (private slots) by name, as its control would.
    template <typename... Args> static void Invoke(QObject* window, const char* handler, Args... args) {
        ASSERT_TRUE(QMetaObject::invokeMethod(window, handler, Qt::DirectConnection, args...)) << handler;
    }

    ScriptedDesktop desktop;
    Settings settings;
};

} // namespace tolvam::testing
