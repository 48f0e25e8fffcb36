// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/listingage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ListingAge, TellsTheAgeInTheLargestWholeUnit)
{
    const QDateTime now = QDateTime::fromString(u"2026-03-31T12:00:00Z"_s, Qt::ISODate);
    const struct
    {
        QString indexed;
        QString expected;
    } cases[] = {
        {u"2026-03-31T11:58:30Z"_s, u"1 minute ago"_s},      // 90 seconds
        {u"2026-03-31T11:59:57.250Z"_s, u"2 seconds ago"_s}, // fractions of a second
        {u"2026-03-31T11:59:59Z"_s, u"1 second ago"_s},
        {u"2026-03-31T12:00:00Z"_s, u"just now"_s},
        {u"2026-03-31T12:00:03Z"_s, u"just now"_s}, // in the future
        {u"2026-03-31T09:00:00Z"_s, u"3 hours ago"_s},
        {u"2026-03-31T13:00:00+02:00"_s, u"1 hour ago"_s}, // another zone
        {u"2026-03-28T12:00:00Z"_s, u"3 days ago"_s},
        {u"2026-03-24T12:00:01Z"_s, u"6 days ago"_s},
        {u"2026-03-24T12:00:00Z"_s, u"1 week ago"_s},
        {u"2026-03-21T12:00:00Z"_s, u"1 week ago"_s},  // 10 days
        {u"2026-03-17T12:00:00Z"_s, u"2 weeks ago"_s}, // 14 days
        {u"2026-03-03T12:00:00Z"_s, u"4 weeks ago"_s}, // 28 days, not yet a calendar month
        {u"2026-02-28T12:00:00Z"_s, u"1 month ago"_s},
        {u"2025-12-31T12:00:00Z"_s, u"3 months ago"_s},
        {u"2025-02-24T12:00:00Z"_s, u"1 year ago"_s}, // 400 days
        {u"2023-03-31T12:00:00Z"_s, u"3 years ago"_s},
        {u"2026-03-31T11:00:00"_s, u"2026-03-31T11:00:00"_s}, // no zone: not an internet time
        {u"yesterday"_s, u"yesterday"_s},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ListingAge::relativeTimeString(c.indexed, now), c.expected) << c.indexed.toStdString();
}

} // namespace
