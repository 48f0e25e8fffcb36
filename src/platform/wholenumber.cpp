// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/wholenumber.h"

#include <cmath>

std::optional<qint64> wholeNumber(double value)
{
    // -2^63 and 2^63 are exact doubles: the range is [-2^63, 2^63).
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(value) || std::trunc(value) != value || value >= limit || value < -limit)
        return std::nullopt;
    return static_cast<qint64>(value);
}
