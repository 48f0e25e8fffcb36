// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/listingage.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<QDateTime> parseInternetDateTime(const QString &text)
{
    // ISODateWithMs reads times with or without milliseconds. A trailing "Z" or offset gives a
    // non-local time spec, which passes.
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    // A time without a zone is not an internet date-time; it would be read as local time.
    if (!parsed.isValid() || parsed.timeSpec() == Qt::LocalTime)
        return std::nullopt;
    return parsed;
}

// The largest n (from a first guess, which may be one too many) such that step(from, n) <= now.
template<typename Step> int wholeUnits(const QDateTime &from, const QDateTime &now, int guess, Step step)
{
    // A negative guess is clamped to zero.
    int n = std::max(guess, 0);
    // The calendar difference can overshoot by one when now's day or time of year is earlier than
    // from's. For example, a year difference of 1 drops to 0 when one year on lies after now.
    while (n > 0 && step(from, n) > now)
        --n;
    return n;
}

// A count of 1 gets the singular: 1 gives "1 day ago", 3 gives "3 days ago".
QString ago(qint64 count, QStringView unit)
{
    return QString::number(count) + u' ' + unit + (count == 1 ? u""_s : u"s"_s) + u" ago"_s;
}

} // namespace

QString ListingAge::relativeTimeString(const QString &indexed, const QDateTime &now)
{
    const std::optional<QDateTime> parsed = parseInternetDateTime(indexed);
    if (!parsed)
        return indexed;
    // Both times are turned to local time so years, months and days follow local calendar
    // boundaries.
    const QDateTime from = parsed->toLocalTime();
    const QDateTime to = now.toLocalTime();
    if (from >= to)
        return u"just now"_s;

    const int years = wholeUnits(from, to, to.date().year() - from.date().year(),
                                 [](const QDateTime &d, int n) { return d.addYears(n); });
    const QDateTime afterYears = from.addYears(years);
    const int months = wholeUnits(afterYears, to,
                                  (to.date().year() - afterYears.date().year()) * 12 + to.date().month() -
                                      afterYears.date().month(),
                                  [](const QDateTime &d, int n) { return d.addMonths(n); });
    const QDateTime afterMonths = afterYears.addMonths(months);
    // daysTo counts date changes, so the guess adds one and wholeUnits trims it back.
    const int days = wholeUnits(afterMonths, to, int(afterMonths.daysTo(to)) + 1,
                                [](const QDateTime &d, int n) { return d.addDays(n); });
    // Seconds is the remainder left after whole years, months and days, and drives the hour,
    // minute and second cases.
    const qint64 seconds = afterMonths.addDays(days).secsTo(to);

    if (years >= 1)
        return ago(years, u"year");
    if (months >= 1)
        return ago(months, u"month");
    // The plural test on days matches whole weeks: 13 days is 1 week, 14 days is 2 weeks.
    if (days >= 7)
        return u"%1 week%2 ago"_s.arg(days / 7).arg(days > 13 ? u"s"_s : QString());
    if (days >= 1)
        return ago(days, u"day");
    // Integer division truncates, so 5400 seconds reads "1 hour ago".
    if (seconds >= 3600)
        return ago(seconds / 3600, u"hour");
    if (seconds >= 60)
        return ago(seconds / 60, u"minute");
    if (seconds >= 1)
        return ago(seconds, u"second");
    return u"just now"_s;
}
