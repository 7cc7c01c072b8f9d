#include "window/RepaintPacer.h"

#include <QEvent>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tolvam;

namespace {

// A window with two labels whose paints are counted, and a clock the test moves by hand.
class Pacing : public ::testing::Test, public QObject {
protected:
    void SetUp() override {
        window.resize(200, 100);
        first.setGeometry(0, 0, 100, 20);
        second.setGeometry(0, 50, 100, 20);
        first.installEventFilter(this);
        second.installEventFilter(this);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        paints = {0, 0};
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints[watched == &first ? 0 : 1];
        return false;
    }

    qint64 now = 1000;
    QWidget window;
    QLabel first{QStringLiteral("first"), &window};
    QLabel second{QStringLiteral("second"), &window};
    RepaintPacer pacer{&window, [this] { return now; }};
    std::array<int, 2> paints{};
};

TEST_F(Pacing, TheFirstRequestPaintsAtOnceAndTheNextInTheSameFrameWaitsForFlush) {
    pacer.Request(&first, first.rect());
    EXPECT_EQ(paints, (std::array<int, 2>{1, 0}));
    now += RepaintPacer::kFrameMs - 1;
    pacer.Request(&second, second.rect());
    pacer.Request(&first, first.rect());
    EXPECT_EQ(paints, (std::array<int, 2>{1, 0}));
    EXPECT_TRUE(pacer.Waiting());
    pacer.Flush(); // everything waiting, in one paint
    EXPECT_EQ(paints, (std::array<int, 2>{2, 1}));
    EXPECT_FALSE(pacer.Waiting());
    pacer.Flush(); // nothing waits: nothing is painted again
    EXPECT_EQ(paints, (std::array<int, 2>{2, 1}));
}

TEST_F(Pacing, ARequestAFrameAfterTheLastPaintPaintsAtOnceWithWhatWaited) {
    pacer.Request(&first, first.rect());
    now += 5;
    pacer.Request(&second, second.rect());
    EXPECT_EQ(paints, (std::array<int, 2>{1, 0}));
    now += RepaintPacer::kFrameMs;
    pacer.Request(&first, first.rect());
    EXPECT_EQ(paints, (std::array<int, 2>{2, 1}));
}

TEST_F(Pacing, WhatWaitsIsPaintedWhenTheEventLoopRunsAfterTheFrame) {
    pacer.Request(&first, first.rect());
    now += 1;
    pacer.Request(&second, second.rect());
    now += RepaintPacer::kFrameMs;
    EXPECT_TRUE(QTest::qWaitFor([this] { return !pacer.Waiting(); }, 5000));
    EXPECT_EQ(paints[1], 1);
}

TEST_F(Pacing, AHiddenWindowIsNotPaintedAndNothingStaysWaiting) {
    window.hide();
    pacer.Request(&first, first.rect());
    pacer.Flush();
    EXPECT_FALSE(pacer.Waiting());
    EXPECT_EQ(paints, (std::array<int, 2>{0, 0}));
}

} // namespace
