// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/printers.h"
#include "desktop/appversion.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Parses text the test expects to be a version; on failure it records a non-fatal failure naming
// the text and returns a default AppVersion so the caller's comparison still runs.
AppVersion version(const QString &text)
{
    const std::optional<AppVersion> parsed = AppVersion::parse(text);
    EXPECT_TRUE(parsed.has_value()) << text.toStdString();
    return parsed.value_or(AppVersion());
}

// Parts compare as numbers from left to right, not as text: "1.9" < "1.10" since 9 < 10, and "2" <
// "10".
TEST(AppVersion, ComparesPartByPartAsNumbers)
{
    struct Row
    {
        QString older;
        QString newer;
    };
    const Row rows[] = {
        {u"1.9"_s, u"1.10"_s},
        {u"0.1.0"_s, u"0.2"_s},
        {u"1.2"_s, u"1.2.1"_s},
        {u"2"_s, u"10"_s},
        {u"1.99.99"_s, u"2.0"_s},
        {u"0.9.9"_s, u"0.10.0"_s},
        {u"999999998"_s, u"999999999"_s},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.older.toStdString() + " < " + row.newer.toStdString());
        EXPECT_LT(version(row.older), version(row.newer));
        EXPECT_GT(version(row.newer), version(row.older));
        // Each pair is checked with <, > and != so each operator is exercised, not only one.
        EXPECT_NE(version(row.older), version(row.newer));
    }
}

// Missing trailing parts count as zero, leading zeros and surrounding spaces are dropped, and
// toString prints the normal form, "1.02" as "1.2".
TEST(AppVersion, MissingPartsAndLeadingZerosCountAsZero)
{
    EXPECT_EQ(version(u"1.2"_s), version(u"1.2.0"_s));
    EXPECT_EQ(version(u"1.2.0.0"_s), version(u"1.2"_s));
    EXPECT_EQ(version(u"01.002"_s), version(u"1.2"_s));
    EXPECT_EQ(version(u" 1.2 "_s), version(u"1.2"_s));
    EXPECT_EQ(version(u"1.02"_s).toString(), u"1.2"_s);
}

// A version is one to eight parts of one to nine ASCII digits, joined by single dots; empty parts,
// signs, letters, other separators and non-ASCII digits are refused.
TEST(AppVersion, OnlyDotSeparatedAsciiNumbersAreVersions)
{
    const QString rejected[] = {
        u""_s,
        u" "_s,
        u"abc"_s,
        u"1.2-beta"_s,
        u"v1.2"_s,
        u"1..2"_s,
        u"1.2."_s,
        u".1"_s,
        u"+1"_s,
        u"-1"_s,
        u"1,2"_s,
        u"1 2"_s,
        u"١.٢"_s /* Arabic-Indic digits */,
        u"1234567890"_s /* ten digits */,
        u"1.2.3.4.5.6.7.8.9"_s /* nine parts */,
    };
    for (const QString &text : rejected)
        EXPECT_FALSE(AppVersion::parse(text).has_value()) << text.toStdString();
    // Eight parts and nine digits are the largest accepted, one below the refused nine parts and
    // ten digits.
    EXPECT_TRUE(AppVersion::parse(u"1.2.3.4.5.6.7.8"_s).has_value());
    EXPECT_TRUE(AppVersion::parse(u"123456789"_s).has_value());
}

} // namespace
