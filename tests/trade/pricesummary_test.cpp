// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// What a price check's listings say the item is worth: which listings count, the bait left
// out, the median, the currency it is told in, and how precise its amounts are.
#include "platform/jsonwriter.h"
#include "trade/pricesummary.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using ItemListing = TradeFetchResult::ItemListing;
using Source = PriceSummary::Source;

// One listing: "seller" asks amount in currency; no currency: no price. Stock for the exchange.
struct Ask
{
    // This is the seller's account name. Listings with the same name are counted as one seller in
    // the cases below.
    const char *seller;
    double amount = 0;
    // A null currency means the listing gets no price at all, which is different from a price of
    // 0.
    const char *currency = "chaos";
    // Stock only matters in the Exchange cases, where an offer with zero stock is left out.
    qint64 stock = 10;
};

// Builds listings in the order given, with each id being its position as text ("0", "1", …). The
// price is set only when a currency is given.
QList<ItemListing> listings(std::initializer_list<Ask> asks)
{
    QList<ItemListing> out;
    for (const Ask &ask : asks) {
        ItemListing l;
        l.id = QString::number(out.size());
        l.listing.account.name = QString::fromUtf8(ask.seller);
        if (ask.currency)
            l.listing.price = ItemListing::PriceDetails{ask.amount, QString::fromUtf8(ask.currency)};
        l.listing.stock = ask.stock;
        out.append(l);
    }
    return out;
}

// The rate is one divine's price in chaos. Both nullopt and 0 behave as no rate. An expected value
// of nullopt means no summary at all.
struct Case
{
    const char *name;
    QList<ItemListing> listings;
    std::optional<double> rate;
    Source source;
    std::optional<PriceSummary> expected;
};

// Builds the expected summary. The seller count is the size of prices, and the result is thin
// below three, e.g. {70, 90} is thin. The cases pass prices in ascending order. The repeats, bait,
// leftOut and beyondCheapest counters stay at their defaults unless with() sets them.
PriceSummary summary(const char *currency, double typical, double low, double high, QList<double> prices,
                     std::optional<double> rate = std::nullopt, Source source = Source::Listings)
{
    PriceSummary s;
    s.source = source;
    s.currency = QString::fromUtf8(currency);
    s.typical = typical;
    s.low = low;
    s.high = high;
    s.sellers = int(prices.size());
    s.thin = prices.size() < 3;
    s.divineInChaos = rate;
    s.prices = std::move(prices);
    return s;
}

// Takes a copy, applies change to it and returns it, so a case can set one extra counter on top of
// summary().
template<typename F> PriceSummary with(PriceSummary s, F change)
{
    change(s);
    return s;
}

class PriceSummaryCases : public ::testing::TestWithParam<Case>
{
};

TEST_P(PriceSummaryCases, CountsTheCheapestSellersOnce)
{
    const Case &c = GetParam();
    // The whole optional is compared, so every field, counters included, must match the expected
    // summary.
    EXPECT_EQ(PriceSummary::of(c.listings, c.rate, c.source), c.expected);
}

// The result becomes the test name's suffix, so case names must be unique identifiers.
std::string caseName(const ::testing::TestParamInfo<Case> &info)
{
    return info.param.name;
}

// Some traces: seller a's 50, 20 and 45 collapse to 20, leaving {20, 30, 40} with median 30 and
// repeats 2. For bait, the six prices have median (40+60)/2 = 50, so 1 and 20 fall below 25 and
// the remaining {40, 60, 65, 80} give 62.5. At rate 160, 0.5 divine counts as 80. A 150-chaos
// price is 0.9375 divine, and a median of 1 divine is reported in divine. In the exchange case, 1
// stays even though it is under half of 8.
INSTANTIATE_TEST_SUITE_P(
    Table, PriceSummaryCases,
    ::testing::Values(
        Case{"OddCountTheMiddleOne", listings({{"a", 14}, {"b", 10}, {"c", 12}}), 160, Source::Listings,
             summary("chaos", 12, 10, 14, {10, 12, 14}, 160)},
        Case{"EvenCountTheMeanOfTheMiddleTwo", listings({{"a", 10}, {"b", 12}, {"c", 14}, {"d", 16}}), 160,
             Source::Listings, summary("chaos", 13, 10, 16, {10, 12, 14, 16}, 160)},
        Case{"OneSellerIsThin", listings({{"a", 70}}), 160, Source::Listings,
             summary("chaos", 70, 70, 70, {70}, 160)},
        Case{"TwoSellersAreThin", listings({{"a", 70}, {"b", 90}}), 160, Source::Listings,
             summary("chaos", 80, 70, 90, {70, 90}, 160)},
        Case{"ASellerCountsOnceAtItsCheapest",
             listings({{"a", 50}, {"a", 20}, {"b", 30}, {"c", 40}, {"a", 45}}), 160, Source::Listings,
             with(summary("chaos", 30, 20, 40, {20, 30, 40}, 160), [](PriceSummary &s) { s.repeats = 2; })},
        Case{
            "BaitBelowHalfTheMedianIsDropped",
            // the median of the six is 50: 1 and 20 are under 25
            listings({{"bait", 1}, {"cheap", 20}, {"a", 40}, {"b", 65}, {"c", 60}, {"d", 80}}), 160,
            Source::Listings,
            with(summary("chaos", 62.5, 40, 80, {40, 60, 65, 80}, 160), [](PriceSummary &s) { s.bait = 2; })},
        Case{"AllAtABaitsPriceNoneIsBelowHalfTheirMedian", listings({{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}}),
             160, Source::Listings, summary("chaos", 1, 1, 1, {1, 1, 1, 1}, 160)},
        Case{"DivineAtTheRateMirrorsAndOffersLeftOut",
             listings({{"a", 100},
                       {"b", 1, "divine"},
                       {"c", 0.5, "divine"},
                       {"d", 1, "mirror"},
                       {"e", 0, nullptr}}),
             160, Source::Listings,
             with(summary("chaos", 100, 80, 160, {80, 100, 160}, 160),
                  [](PriceSummary &s) { s.leftOut = 2; })},
        Case{"ToldInDivineFromOneDivineOn", listings({{"a", 150}, {"b", 1, "divine"}, {"c", 1.25, "divine"}}),
             160, Source::Listings, summary("divine", 1, 0.9375, 1.25, {0.9375, 1, 1.25}, 160)},
        Case{"WithoutARateTheCurrencyMostListingsUse",
             listings({{"a", 2, "divine"}, {"b", 50}, {"c", 1, "divine"}}), std::nullopt, Source::Listings,
             with(summary("divine", 1.5, 1, 2, {1, 2}), [](PriceSummary &s) { s.leftOut = 1; })},
        Case{"WithoutARateChaosOnATie", listings({{"a", 2, "divine"}, {"b", 50}}), std::nullopt,
             Source::Listings,
             with(summary("chaos", 50, 50, 50, {50}), [](PriceSummary &s) { s.leftOut = 1; })},
        Case{"AnUnusableRateIsNoRate", listings({{"a", 2, "divine"}, {"b", 50}}), 0, Source::Listings,
             with(summary("chaos", 50, 50, 50, {50}), [](PriceSummary &s) { s.leftOut = 1; })},
        Case{"OnlyTheCheapestTenSellers",
             listings({{"a", 10},
                       {"b", 11},
                       {"c", 12},
                       {"d", 13},
                       {"e", 14},
                       {"f", 15},
                       {"g", 16},
                       {"h", 17},
                       {"i", 18},
                       {"j", 19},
                       {"k", 900},
                       {"l", 1000}}),
             160, Source::Listings,
             with(summary("chaos", 14.5, 10, 19, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 160),
                  [](PriceSummary &s) { s.beyondCheapest = 2; })},
        Case{"NothingCountsNoSummary", listings({{"a", 1, "mirror"}, {"b", 0, nullptr}, {"c", -5}}), 160,
             Source::Listings, std::nullopt},
        Case{"ExchangeOffersWithStockAndNoBait",
             listings({{"a", 1, "chaos", 3}, {"b", 8}, {"c", 9}, {"d", 0.5, "chaos", 0}}), 160,
             Source::Exchange,
             with(summary("chaos", 8, 1, 9, {1, 8, 9}, 160, Source::Exchange),
                  [](PriceSummary &s) { s.leftOut = 1; })}),
    caseName);

// An empty list gives 0 rather than failing.
TEST(PriceSummary, MedianOfNoneIsZero)
{
    EXPECT_EQ(PriceSummary::median({}), 0);
}

// A priced divine listing counts, because a rate can convert it, so the rate is worth fetching. A
// mirror listing, an unpriced listing and an exchange offer with zero stock do not count.
TEST(PriceSummary, AnyCountedSaysWhetherTheRateIsNeeded)
{
    EXPECT_TRUE(
        PriceSummary::anyCounted(listings({{"a", 1, "mirror"}, {"b", 2, "divine"}}), Source::Listings));
    EXPECT_FALSE(
        PriceSummary::anyCounted(listings({{"a", 1, "mirror"}, {"b", 0, nullptr}}), Source::Listings));
    EXPECT_FALSE(PriceSummary::anyCounted(listings({{"a", 3, "chaos", 0}}), Source::Exchange));
}

// Worked examples: 1.625 is shown as "1.6", 159.5 as "160", 99.96 as "100", 0.9375 as "0.94" and
// 0.08333 as "0.083". rounded() returns the same number as a double, so stored amounts equal the
// shown ones.
TEST(PriceSummary, AmountsAreAsPreciseAsTheyAreShown)
{
    const struct
    {
        double amount;
        const char16_t *text;
        double rounded;
    } cases[] = {
        {55, u"55", 55},      {55.5, u"55.5", 55.5}, {1.4, u"1.4", 1.4},      {1.625, u"1.6", 1.6},
        {159.5, u"160", 160}, {99.96, u"100", 100},  {0.9375, u"0.94", 0.94}, {0.08333, u"0.083", 0.083},
        {1, u"1", 1},         {0, u"0", 0},          {1e-12, u"0", 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PriceSummary::amountText(c.amount), QString::fromUtf16(c.text)) << c.amount;
        // DOUBLE_EQ allows a few ULPs, since values such as 1.6 or 0.083 have no exact binary
        // form.
        EXPECT_DOUBLE_EQ(PriceSummary::rounded(c.amount), c.rounded) << c.amount;
    }
}

TEST(PriceSummary, JsonHasEveryAmountRoundedAndTheRateOrNull)
{
    PriceSummary s = summary("chaos", 55.04, 40, 80.26, {40, 55.04, 80.26}, 159.6);
    JsonWriter w;
    writeJson(w, s);
    EXPECT_EQ(w.data(), R"({"currency":"chaos","typical":55,"low":40,"high":80.3,"sellers":3,"thin":false,)"
                        R"("divineInChaos":160})");

    // Without a rate the key is still written, as null, rather than being left out.
    s.divineInChaos.reset();
    s.thin = true;
    JsonWriter withoutRate;
    writeJson(withoutRate, s);
    EXPECT_TRUE(withoutRate.data().endsWith(R"("thin":true,"divineInChaos":null})"))
        << withoutRate.data().constData();
}

} // namespace
