// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/decimalnumber.h"

#include <QString>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each row gives a text and what decimalFromText returns for it. A fifteen-digit whole number is
// read and a sixteen-digit one refused, and six places after the point are read but seven refused.
// A bare point, a comma, a space, an exponent or a named value is refused.
TEST(DecimalNumber, ReadsPlainDecimalsOnlyAndShowsTheShortestText)
{
    const struct
    {
        QString text;
        std::optional<double> value;
    } rows[] = {
        {u"1.42"_s, 1.42},
        {u"-0.5"_s, -0.5},
        {u"7"_s, 7.0},
        {u"123456789012345"_s, 123456789012345.0},
        {u"1234567890123456"_s, std::nullopt},
        {u"0.123456"_s, 0.123456},
        {u"0.1234567"_s, std::nullopt},
        {u"1."_s, std::nullopt},
        {u".5"_s, std::nullopt},
        {u"1,5"_s, std::nullopt},
        {u" 1"_s, std::nullopt},
        {u"1e3"_s, std::nullopt},
        {u"nan"_s, std::nullopt},
        {u"inf"_s, std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(decimalFromText(row.text), row.value);
    }
    // An empty text is a bound that is present but empty, while text that cannot be read gives no
    // result at all.
    EXPECT_EQ(decimalBoundFromText(QString()), std::optional<std::optional<double>>(std::optional<double>()));
    EXPECT_EQ(decimalBoundFromText(u"x"), std::nullopt);

    // 1.5 * 0.8 is not exactly 1.2 as a double, yet it shows as "1.2"; a tiny negative shows as
    // "0" with no minus sign.
    EXPECT_EQ(decimalBoundText(1.5 * 0.8), u"1.2"_s);
    EXPECT_EQ(decimalBoundText(5.0), u"5"_s);
    EXPECT_EQ(decimalBoundText(-0.0000001), u"0"_s);
    EXPECT_EQ(decimalBoundText(0.123456), u"0.123456"_s);
    EXPECT_EQ(decimalBoundText(std::nullopt), QString());
}

} // namespace
