// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The wait every test of the event loop relies on can fail a test, unlike QTRY_* in GoogleTest.
#include "common/waituntil.h"

#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(WaitUntil, AConditionThatNeverComesTrueFailsTheTest)
{
    EXPECT_FATAL_FAILURE(ASSERT_TRUE(waitUntil([] { return false; }, 50ms)), "waitUntil");
}

TEST(WaitUntil, RunsTheEventLoopUntilTheConditionComesTrue)
{
    bool fired = false;
    QTimer::singleShot(20ms, [&] { fired = true; });
    EXPECT_TRUE(waitUntil([&] { return fired; }));
}

} // namespace
