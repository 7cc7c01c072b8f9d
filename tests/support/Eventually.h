#pragma once

// Waiting for a condition with events served, as QTest's QTRY_ macros wait, but failing the GoogleTest
// test when the time runs out. QTRY_ ends in QVERIFY or QCOMPARE, whose failure outside a QTest run
// only returns from the test's body: GoogleTest then counts the test as passed.
#include "TestHelpers.h"

#include <QTest>
#include <gtest/gtest.h>

constexpr int kEventuallyMs = 5000;

#define ASSERT_EVENTUALLY_WITH_TIMEOUT(condition, timeoutMs)                                                 \
    ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, timeoutMs))                    \
        << "not so within " << (timeoutMs) << " ms: " #condition
#define ASSERT_EVENTUALLY(condition) ASSERT_EVENTUALLY_WITH_TIMEOUT(condition, kEventuallyMs)

#define ASSERT_EVENTUALLY_EQ_WITH_TIMEOUT(actual, expected, timeoutMs)                                       \
    do {                                                                                                     \
        static_cast<void>(QTest::qWaitFor([&] { return (actual) == (expected); }, timeoutMs));               \
        ASSERT_EQ(actual, expected) << "within " << (timeoutMs) << " ms";                                    \
    } while (false)
#define ASSERT_EVENTUALLY_EQ(actual, expected)                                                               \
    ASSERT_EVENTUALLY_EQ_WITH_TIMEOUT(actual, expected, kEventuallyMs)
