/*
 * Checks a throttle that runs work at once when a frame has passed since the last run, and
 * otherwise holds it back and merges it. Time comes from a clock moved by hand, so the frame's
 * edges are hit exactly.
 */
#include "window/FrameThrottle.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace tolvam;

namespace {

// A throttle counting its runs, on a clock the test moves by hand.
class Throttling : public ::testing::Test {
protected:
    qint64 now = 1000;
    int runs = 0;
    QObject owner;
    // Declared last, so it is destroyed before the owner and the counter that its callbacks use.
    FrameThrottle throttle{[this] { ++runs; }, &owner, [this] { return now; }};
};

TEST_F(Throttling, TheFirstRequestRunsAtOnceAndTheNextInTheSameFrameWaitsForFinish) {
    throttle.Request();
    EXPECT_EQ(runs, 1);
    // One millisecond short of a frame still counts as the same frame; the next test shows that
    // exactly kFrameMs does not.
    now += FrameThrottle::kFrameMs - 1;
    throttle.Request();
    throttle.Request();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(throttle.Waiting());
    throttle.Finish(); // the two requests, in one run
    EXPECT_EQ(runs, 2);
    throttle.Finish(); // nothing waits
    EXPECT_EQ(runs, 2);
}

TEST_F(Throttling, ARequestAFrameAfterTheLastRunRunsAtOnce) {
    throttle.Request();
    now += FrameThrottle::kFrameMs;
    throttle.Request();
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(throttle.Waiting());
}

TEST_F(Throttling, WhatWaitsRunsWhenTheEventLoopRunsAfterTheFrame) {
    throttle.Request();
    now += 1;
    throttle.Request();
    // The test's clock is moved past the frame, but the waiting run still has to be delivered by
    // the real event loop.
    now += FrameThrottle::kFrameMs;
    EXPECT_TRUE(QTest::qWaitFor([this] { return !throttle.Waiting(); }, 5000));
    EXPECT_EQ(runs, 2);
}

TEST_F(Throttling, DroppedWorkDoesNotRun) {
    throttle.Request();
    throttle.Request();
    throttle.Drop();
    EXPECT_FALSE(throttle.Waiting());
    throttle.Finish(); // what the frame's timer calls
    EXPECT_EQ(runs, 1);
}

} // namespace
