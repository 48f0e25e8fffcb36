// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/pricesummary.h"

#include <QString>

/** How a price check's summary reads in the window and on the command line. */
namespace PriceSummaryText {
/** "≈ 55 chaos · 9 sellers · 40–80"; without a range when all counted sellers ask the same. */
QString line(const PriceSummary &summary);
/** "Few sellers" when the summary rests on fewer than three; empty otherwise. */
QString caveat(const PriceSummary &summary);
/** How the typical price was found, a sentence a line: what counted, what did not, the rate. */
QString explanation(const PriceSummary &summary);
/** "Typical price: 55 chaos (9 sellers, 40–80 chaos; 1 divine = 160 chaos)", then "Few sellers." when thin.
 */
QString commandLine(const PriceSummary &summary);
} // namespace PriceSummaryText
