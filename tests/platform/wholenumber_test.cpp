// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/wholenumber.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(WholeNumber, OnlyFiniteWholeValuesWithinSixtyFourBits)
{
    // 2^63 is the first value beyond qint64, and a double holds it exactly, whereas qint64's
    // largest value, 2^63 - 1, is not a double.
    const double twoTo63 = std::ldexp(1.0, 63);
    // 2^53 + 2 is past a double's exact-integer range, yet it is whole and must convert without
    // loss. The largest double below 2^63 is 2^63 - 1024, which is qint64's maximum minus 1023.
    // -2^63 itself fits, and the next double below it does not.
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

TEST(WholeNumber, TypedTextIsAnOptionalMinusAndDigitsThatFit)
{
    // Only ASCII digits after an optional minus are taken, and leading zeros are allowed. A plus
    // sign, a space, a point, an exponent or a non-ASCII digit is refused, and a value past qint64
    // in either direction gives nullopt.
    const struct
    {
        const char16_t *text;
        std::optional<qint64> expected;
    } rows[] = {
        {u"0", 0},
        {u"77", 77},
        {u"-12", -12},
        {u"007", 7},
        {u"9223372036854775807", std::numeric_limits<qint64>::max()},
        {u"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {u"9223372036854775808", std::nullopt},
        {u"123456789012345678901234567890", std::nullopt}, // 30 digits
        {u"12abc", std::nullopt},
        {u"", std::nullopt},
        {u"-", std::nullopt},
        {u"+5", std::nullopt},
        {u" 5", std::nullopt},
        {u"1.5", std::nullopt},
        {u"1e3", std::nullopt},
        {u"\u0661", std::nullopt}, // an Arabic-Indic digit
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.text).toStdString());
        EXPECT_EQ(wholeNumberFromText(QStringView(row.text)), row.expected);
    }
}

} // namespace
