// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/wholenumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(WholeNumber, OnlyFiniteWholeValuesWithinSixtyFourBits)
{
    const double twoTo63 = std::ldexp(1.0, 63);
    const struct
    {
        double value;
        std::optional<qint64> expected;
    } rows[] = {
        {0, 0},
        {-42, -42},
        {std::ldexp(1.0, 53) + 2, (qint64(1) << 53) + 2},
        {-twoTo63, std::numeric_limits<qint64>::min()},
        {std::nextafter(twoTo63, 0.0),
         std::numeric_limits<qint64>::max() - 1023}, // the largest double below 2^63
        {twoTo63, std::nullopt},
        {std::nextafter(-twoTo63, -std::numeric_limits<double>::infinity()), std::nullopt},
        {1.5, std::nullopt},
        {-0.25, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(wholeNumber(row.value), row.expected);
    }
}

} // namespace
