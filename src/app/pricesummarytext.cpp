// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/pricesummarytext.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString amount(double value)
{
    return PriceSummary::amountText(value);
}

// The word follows the number: count(1, "seller", "sellers") gives "1 seller", and 9 gives "9
// sellers"; zero takes the plural, "0 sellers".
QString count(int n, const QString &one, const QString &many)
{
    return QString::number(n) + u' ' + (n == 1 ? one : many);
}

// "40–80", or nothing when both ends read the same.
QString range(const PriceSummary &summary)
{
    const QString low = amount(summary.low);
    const QString high = amount(summary.high);
    // The two texts are compared, not the doubles, so ends that differ yet print the same give no
    // range.
    return low == high ? QString() : low + u'–' + high;
}

// Text for the command line's parenthesis: with a rate of 160 it reads "1 divine = 160 chaos";
// without one it says that only prices in the summary's own currency counted.
QString rateText(const PriceSummary &summary)
{
    if (summary.divineInChaos)
        return u"1 divine = %1 chaos"_s.arg(amount(*summary.divineInChaos));
    return u"no divine rate: %1 prices only"_s.arg(summary.currency);
}

} // namespace

QString PriceSummaryText::line(const PriceSummary &summary)
{
    // With typical 55, currency chaos, 9 sellers, low 40 and high 80, the parts join as "≈ 55
    // chaos · 9 sellers · 40–80"; when both ends read alike the range part is dropped, leaving "≈
    // 55 chaos · 9 sellers".
    QStringList parts{u"≈ "_s + amount(summary.typical) + u' ' + summary.currency,
                      count(summary.sellers, u"seller"_s, u"sellers"_s)};
    if (const QString r = range(summary); !r.isEmpty())
        parts.append(r);
    return parts.join(u" · "_s);
}

QString PriceSummaryText::caveat(const PriceSummary &summary)
{
    // Only the summary's thin flag decides; no sellers are counted here.
    return summary.thin ? u"Few sellers"_s : QString();
}

QString PriceSummaryText::explanation(const PriceSummary &summary)
{
    // Exchange summaries take a unit price from each seller's cheapest offer, and their listings
    // can also be left out for lacking stock, so both sentences depend on the source.
    const bool exchange = summary.source == PriceSummary::Source::Exchange;
    QStringList lines;
    lines.append((exchange ? u"The median unit price of the cheapest offer of each of %1, in %2."_s
                           : u"The median of the cheapest price of each of %1, in %2."_s)
                     .arg(count(summary.sellers, u"seller"_s, u"sellers"_s), summary.currency));
    // Each left-out line appears only when its count is above zero, so a summary that dropped
    // nothing explains itself in one or two lines.
    if (summary.bait > 0)
        lines.append(u"Left out: %1 far below the others (under half their median)."_s.arg(
            count(summary.bait, u"price"_s, u"prices"_s)));
    if (summary.beyondCheapest > 0)
        lines.append(u"Left out: %1 past the cheapest ten."_s.arg(
            count(summary.beyondCheapest, u"seller"_s, u"sellers"_s)));
    if (summary.repeats > 0)
        lines.append(u"Left out: %1 of sellers already counted."_s.arg(
            count(summary.repeats, u"further listing"_s, u"further listings"_s)));
    if (summary.leftOut > 0)
        lines.append(u"Left out: %1 without %2 or in another currency%3."_s.arg(
            count(summary.leftOut, u"listing"_s, u"listings"_s),
            exchange ? u"stock, a price"_s : u"a price"_s,
            summary.divineInChaos ? QString() : u" (no divine rate to set chaos beside divine)"_s));
    if (summary.divineInChaos)
        lines.append(u"1 divine = %1 chaos on the currency exchange."_s.arg(amount(*summary.divineInChaos)));
    return lines.join(u'\n');
}

QString PriceSummaryText::commandLine(const PriceSummary &summary)
{
    QString details = count(summary.sellers, u"seller"_s, u"sellers"_s);
    if (const QString r = range(summary); !r.isEmpty())
        details += u", "_s + r + u' ' + summary.currency;
    // With typical 55 chaos, 9 sellers, 40 to 80 and a rate of 160, this gives "Typical price: 55
    // chaos (9 sellers, 40–80 chaos; 1 divine = 160 chaos)".
    QString text = u"Typical price: %1 %2 (%3; %4)"_s.arg(amount(summary.typical), summary.currency, details,
                                                          rateText(summary));
    // The window's caveat is reused, so a thin summary ends ". Few sellers." here as well.
    if (const QString c = caveat(summary); !c.isEmpty())
        text += u". "_s + c + u'.';
    return text;
}
