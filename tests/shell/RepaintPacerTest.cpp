#include "window/RepaintPacer.h"

#include <QEvent>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tolvam;

namespace {

// A window with two labels whose paints are counted, and a clock the test moves by hand. A paint
// takes no time on that clock unless the test says how long it takes.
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
        // The window's first paints, as it was shown, went through the pacer too: a frame ago.
        now += RepaintPacer::kFrameMs;
        paints = {0, 0};
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints[watched == &first ? 0 : 1];
            now += paintCost;
        }
        return false;
    }

    qint64 now = 1000;
    qint64 paintCost = 0;
    QWidget window;
    QLabel first{QStringLiteral("first"), &window};
    QLabel second{QStringLiteral("second"), &window};
    RepaintPacer pacer{&window, [this] { return now; }};
    std::array<int, 2> paints{};
};

// A request is never painted inside the call: its caller is about to send a request to the site, and
// the paint is made from the event loop, while the caller waits for the answer.
TEST_F(Pacing, TheFirstRequestPaintsFromTheEventLoopAndTheNextInTheSameFrameWaitsForFlush) {
    pacer.Request(&first, first.rect());
    EXPECT_EQ(paints, (std::array<int, 2>{0, 0}));
    QCoreApplication::processEvents();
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

TEST_F(Pacing, ARequestAFrameAfterTheLastPaintPaintsWithWhatWaitedAsSoonAsTheEventLoopRuns) {
    pacer.Request(&first, first.rect());
    QCoreApplication::processEvents();
    now += 5;
    pacer.Request(&second, second.rect());
    EXPECT_EQ(paints, (std::array<int, 2>{1, 0}));
    now += RepaintPacer::kFrameMs;
    pacer.Request(&first, first.rect());
    QCoreApplication::processEvents();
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

// The widgets' own requests, a new text's update() and a repaint() that would paint at once, wait
// for the frame like the pacer's.
TEST_F(Pacing, TheWidgetsOwnRepaintsWaitForTheFrame) {
    pacer.Request(&first, first.rect());
    QCoreApplication::processEvents();
    ASSERT_EQ(paints, (std::array<int, 2>{1, 0}));
    now += 1;
    second.repaint();
    first.setText(QStringLiteral("changed"));
    QCoreApplication::processEvents(); // the text's posted request arrives
    EXPECT_EQ(paints, (std::array<int, 2>{1, 0}));
    EXPECT_TRUE(pacer.Waiting());
    pacer.Flush();
    EXPECT_EQ(paints, (std::array<int, 2>{2, 1}));

    // Once a frame has passed, a repaint() paints as soon as the event loop runs.
    now += RepaintPacer::kFrameMs;
    second.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, (std::array<int, 2>{2, 2}));
    EXPECT_FALSE(pacer.Waiting());
}

// A paint that took long makes the next one wait several times as long, so that painting keeps to a
// small share of the time.
TEST_F(Pacing, TheNextFrameIsAFrameOrFiveTimesTheLastPaintsCostAway) {
    const struct {
        qint64 cost;
        qint64 after; // since the last paint ended
        bool due;
    } cases[] = {
        {0, RepaintPacer::kFrameMs - 1, false},
        {0, RepaintPacer::kFrameMs, true},
        {3, RepaintPacer::kFrameMs, true},
        {10, RepaintPacer::kFrameMs, false},
        {10, 49, false},
        {10, 50, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cost " << c.cost << ", after " << c.after);
        now += 1000;
        paintCost = c.cost;
        pacer.Request(&first, first.rect());
        pacer.Flush();
        ASSERT_FALSE(pacer.Waiting());
        paintCost = 0;
        now += c.after;
        EXPECT_EQ(pacer.FrameDue(), c.due);
        const int before = paints[1];
        pacer.Request(&second, second.rect());
        EXPECT_EQ(paints[1], before) << "never inside the request";
        EXPECT_TRUE(pacer.Waiting());
        if (c.due) {
            QCoreApplication::processEvents();
            EXPECT_EQ(paints[1] - before, 1);
            EXPECT_FALSE(pacer.Waiting());
        }
        pacer.Flush();
    }
}

// What is cheaper done once a frame (a label's width from its text) is done before every paint: the
// pacer's, and the one of a window shown or uncovered.
TEST_F(Pacing, TheStepBeforeAPaintComesBeforeEveryPaint) {
    int widthPainted = 0;
    int prepared = 0;
    pacer.BeforePaint([&] {
        ++prepared;
        first.resize(first.sizeHint().width(), first.height());
    });
    struct WidthAtPaint : QObject {
        int* width;
        explicit WidthAtPaint(int* into) : width(into) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && *width == 0)
                *width = static_cast<QWidget*>(watched)->width();
            return false;
        }
    } watch(&widthPainted);
    first.installEventFilter(&watch);

    first.setText(QStringLiteral("a text a good deal longer than the label"));
    widthPainted = 0;
    pacer.Request(&first, first.rect());
    pacer.Flush();
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(widthPainted, first.sizeHint().width());

    // Shown again: the first paint, the exposed window's, finds the label sized to its new text.
    window.hide();
    first.setText(QStringLiteral("short"));
    widthPainted = 0;
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return widthPainted != 0; }));
    EXPECT_EQ(widthPainted, first.sizeHint().width());
    EXPECT_GE(prepared, 2);
    first.removeEventFilter(&watch);
}

TEST_F(Pacing, AHiddenWindowIsNotPaintedAndNothingStaysWaiting) {
    window.hide();
    pacer.Request(&first, first.rect());
    pacer.Flush();
    EXPECT_FALSE(pacer.Waiting());
    EXPECT_EQ(paints, (std::array<int, 2>{0, 0}));
}

} // namespace

// While the hold says so (a post waits for this thread to hand its body to Qt), a paint that falls
// due in the event loop waits for Resume(); Flush(), at a point the user must see, paints all the same.
TEST_F(Pacing, APaintDueDuringAHoldWaitsForResumeButFlushPaints) {
    bool holding = true;
    pacer.HoldWhile([&] { return holding; });
    pacer.Request(&first, first.rect());
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, (std::array<int, 2>{0, 0})) << "held";
    holding = false;
    pacer.Resume();
    EXPECT_EQ(paints, (std::array<int, 2>{1, 0})) << "resumed";
    pacer.Resume(); // nothing waited since
    EXPECT_EQ(paints, (std::array<int, 2>{1, 0}));

    holding = true;
    now += RepaintPacer::kFrameMs;
    pacer.Request(&second, second.rect());
    pacer.Flush();
    EXPECT_EQ(paints, (std::array<int, 2>{1, 1})) << "a flush is never held";
    pacer.HoldWhile({});
}
