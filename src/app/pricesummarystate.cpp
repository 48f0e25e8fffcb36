// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/pricesummarystate.h"

#include "app/pricesummarytext.h"

#include <algorithm>

void PriceSummaryState::setSummary(std::optional<PriceSummary> summary)
{
    // No changed() is sent when the summary is equal, so bound texts are not recomputed for
    // nothing.
    if (summary == m_summary)
        return;
    m_summary = std::move(summary);
    Q_EMIT changed();
}

QString PriceSummaryState::text() const
{
    return m_summary ? PriceSummaryText::line(*m_summary) : QString();
}

QString PriceSummaryState::caveat() const
{
    return m_summary ? PriceSummaryText::caveat(*m_summary) : QString();
}

QString PriceSummaryState::explanation() const
{
    return m_summary ? PriceSummaryText::explanation(*m_summary) : QString();
}

QList<qreal> PriceSummaryState::marks() const
{
    QList<qreal> out;
    if (!m_summary)
        return out;
    // One mark per price, each a 0..1 position between the summary's low and high.
    for (double price : m_summary->prices)
        out.append(position(price, m_summary->low, m_summary->high));
    return out;
}

qreal PriceSummaryState::typicalMark() const
{
    // Without a summary, the mark sits at 0.5, the middle of the bar.
    return m_summary ? position(m_summary->typical, m_summary->low, m_summary->high) : 0.5;
}

qreal PriceSummaryState::position(double price, double low, double high)
{
    // A range of zero width, an inverted range or NaN puts every price in the middle and avoids
    // dividing by zero. Otherwise, low 2, high 10 and price 4 give 0.25. Prices outside the range
    // clamp to 0 or 1.
    if (!(high > low))
        return 0.5;
    return std::clamp((price - low) / (high - low), 0.0, 1.0);
}
