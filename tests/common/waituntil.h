// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QTest>

#include <chrono>

/**
 * Runs the event loop until the condition holds; whether it came true. Check it with
 * ASSERT_TRUE: Qt Test's QTRY_* macros only return from a GoogleTest body when they time
 * out, and the test passes. The patience is no claim about speed, only a guard against
 * waiting forever, so it is long enough for a loaded machine.
 */
template<typename Condition>
[[nodiscard]] bool waitUntil(Condition condition,
                             std::chrono::milliseconds patience = std::chrono::seconds(20))
{
    return QTest::qWaitFor(condition, int(patience.count()));
}
