// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// How the summary reads in the window and on the command line, and where the strip puts
// its marks.
#include "app/pricesummarystate.h"
#include "app/pricesummarytext.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a summary from prices that must be non-empty and in ascending order, because low and high
// are read off the two ends. The summary is thin when it has fewer than fewSellers sellers.
PriceSummary summary(const char *currency, double typical, QList<double> prices, std::optional<double> rate)
{
    PriceSummary s;
    s.currency = QString::fromUtf8(currency);
    s.typical = typical;
    s.low = prices.first();
    s.high = prices.last();
    s.sellers = int(prices.size());
    s.thin = s.sellers < PriceSummary::fewSellers;
    s.divineInChaos = rate;
    s.prices = std::move(prices);
    return s;
}

TEST(PriceSummaryText, LinesInTheWindowAndOnTheCommandLine)
{
    // Numbers show rounded, with no trailing zeros: a rate of 159.5 reads as 160 and 2.0 reads as
    // 2. The range is left out when its ends round to the same text, as 12.48 and 12.52 both read
    // as 12.5. Two sellers are thin and three are not, so fewSellers is 3. Without a rate, the
    // command line says that only divine prices counted.
    const struct
    {
        const char *name;
        PriceSummary summary;
        const char16_t *line;
        const char16_t *caveat;
        const char16_t *commandLine;
    } cases[] = {
        {"chaos with a range", summary("chaos", 55, {40, 45, 50, 52, 55, 60, 65, 70, 80}, 160),
         u"≈ 55 chaos · 9 sellers · 40–80", u"",
         u"Typical price: 55 chaos (9 sellers, 40–80 chaos; 1 divine = 160 chaos)"},
        {"divines", summary("divine", 1.4, {1.1, 1.4, 2}, 159.5), u"≈ 1.4 divine · 3 sellers · 1.1–2", u"",
         u"Typical price: 1.4 divine (3 sellers, 1.1–2 divine; 1 divine = 160 chaos)"},
        {"one seller, no range", summary("chaos", 70, {70}, 160), u"≈ 70 chaos · 1 seller", u"Few sellers",
         u"Typical price: 70 chaos (1 seller; 1 divine = 160 chaos). Few sellers."},
        {"both ends read the same", summary("chaos", 12.5, {12.48, 12.52}, 160), u"≈ 12.5 chaos · 2 sellers",
         u"Few sellers", u"Typical price: 12.5 chaos (2 sellers; 1 divine = 160 chaos). Few sellers."},
        {"without a rate", summary("divine", 1.5, {1, 1.5, 2}, std::nullopt),
         u"≈ 1.5 divine · 3 sellers · 1–2", u"",
         u"Typical price: 1.5 divine (3 sellers, 1–2 divine; no divine rate: divine prices only)"},
    };
    // Each case checks one summary three ways: the window's line, its caveat and the command-line
    // sentence.
    for (const auto &c : cases) {
        EXPECT_EQ(PriceSummaryText::line(c.summary), QString::fromUtf16(c.line)) << c.name;
        EXPECT_EQ(PriceSummaryText::caveat(c.summary), QString::fromUtf16(c.caveat)) << c.name;
        EXPECT_EQ(PriceSummaryText::commandLine(c.summary), QString::fromUtf16(c.commandLine)) << c.name;
    }
}

// The explanation opens with how the typical price was taken and ends with the rate. A "Left out"
// line appears only for a count above zero.
TEST(PriceSummaryText, TheExplanationSaysWhatCountedAndWhatDidNot)
{
    PriceSummary s = summary("chaos", 55, {40, 55, 80}, 160);
    EXPECT_EQ(PriceSummaryText::explanation(s),
              u"The median of the cheapest price of each of 3 sellers, in chaos.\n"
              u"1 divine = 160 chaos on the currency exchange."_s);
    // Counts of one and of several take singular and plural wording: 1 price, 4 sellers, 2 further
    // listings.
    s.bait = 1;
    s.beyondCheapest = 4;
    s.repeats = 2;
    s.leftOut = 1;
    EXPECT_EQ(PriceSummaryText::explanation(s),
              u"The median of the cheapest price of each of 3 sellers, in chaos.\n"
              u"Left out: 1 price far below the others (under half their median).\n"
              u"Left out: 4 sellers past the cheapest ten.\n"
              u"Left out: 2 further listings of sellers already counted.\n"
              u"Left out: 1 listing without a price or in another currency.\n"
              u"1 divine = 160 chaos on the currency exchange."_s);
    s.divineInChaos.reset();
    // An exchange summary speaks of unit prices and stock. With no rate, the closing rate line is
    // dropped and the reason is given beside the left-out listings.
    s.source = PriceSummary::Source::Exchange;
    s.bait = s.beyondCheapest = s.repeats = 0;
    s.leftOut = 3;
    EXPECT_EQ(PriceSummaryText::explanation(s),
              u"The median unit price of the cheapest offer of each of 3 sellers, in chaos.\n"
              u"Left out: 3 listings without stock, a price or in another currency (no divine rate to set "
              u"chaos beside divine)."_s);
}

// A mark is a price's place between low and high: (p − low) / (high − low).
TEST(PriceSummaryState, MarksEachCountedPriceBetweenTheLowestAndTheHighest)
{
    PriceSummaryState state;
    EXPECT_FALSE(state.hasSummary());
    EXPECT_TRUE(state.marks().isEmpty());
    QSignalSpy changed(&state, &PriceSummaryState::changed);

    state.setSummary(summary("chaos", 55, {40, 50, 55, 60, 80}, 160));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(state.hasSummary());
    // The text is the same line that PriceSummaryText gives for the window.
    EXPECT_EQ(state.text(), u"≈ 55 chaos · 5 sellers · 40–80");
    // With low 40 and high 80, 50 gives 10 / 40 = 0.25, 55 gives 15 / 40 = 0.375 and 60 gives 0.5.
    // The typical price 55 lands at 0.375 too.
    EXPECT_EQ(state.marks(), (QList<qreal>{0, 0.25, 0.375, 0.5, 1}));
    EXPECT_EQ(state.typicalMark(), 0.375);

    state.setSummary(summary("chaos", 55, {40, 50, 55, 60, 80}, 160)); // the same: no change
    EXPECT_EQ(changed.size(), 1);

    state.setSummary(summary("chaos", 70, {70}, 160)); // one price sits in the middle
    // When low equals high there is no span to divide by, so the lone price and the typical price
    // both sit at 0.5.
    EXPECT_EQ(state.marks(), QList<qreal>{0.5});
    EXPECT_EQ(state.typicalMark(), 0.5);

    state.setSummary(std::nullopt);
    // Three signals came from the first summary, the single price and the clearing; the repeated
    // summary sent none.
    EXPECT_EQ(changed.size(), 3);
    EXPECT_FALSE(state.hasSummary());
    // Once cleared, the state shows no text.
    EXPECT_TRUE(state.text().isEmpty());
}

} // namespace
