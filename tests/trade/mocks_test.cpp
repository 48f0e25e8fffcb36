// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "data/poedatabase.h"
#include "item/itemparser.h"
#include "runtask.h"
#include "trade/apierror.h"
#include "trade/mockdata.h"
#include "trade/mockpoetraderepository.h"
#include "tradetesthelpers.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The mock returns its sample after about a second; 950 allows timer slack. The failing mock
// rethrows its APIError. A token cancelled at 50 ms gives CancelledError. createTargetedQuery
// returns a fixed id even when every argument is empty.
TEST(MockPoETradeRepository, AnswersAfterASecondUnlessCancelled)
{
    const TradeResult sample{u"q1"_s, 4, MockData::mockListings()};
    MockPoETradeRepository repository(sample);
    const auto outcome =
        runTask(repository.searchAndFetch(MockData::chainsOfCommandItem(), u"Mirage"_s, {}, {}, {}));
    ASSERT_TRUE(outcome.value.has_value()) << outcome.errorText().toStdString();
    EXPECT_EQ(*outcome.value, sample);
    EXPECT_GE(outcome.elapsedMs, 950);

    MockPoETradeRepository failing(std::make_exception_ptr(APIError::rateLimited()));
    EXPECT_TRUE(runTask(failing.searchAndFetch({}, u"Mirage"_s, {}, {}, {})).errorAs<APIError>().has_value());

    CancellationToken token;
    QTimer::singleShot(50, [&] { token.cancel(); });
    EXPECT_TRUE(runTask(repository.searchAndFetch({}, u"Mirage"_s, {}, {}, token)).errorAs<CancelledError>());

    EXPECT_EQ(runTask(repository.createTargetedQuery({}, {}, u"Mirage"_s, {}, {}, {})).value,
              u"vxlv_mprps_vy_611");
}

// An empty PoEDatabase is enough to parse the raw text back into the same name, base type, rarity
// and item level. The four listings are fixed cases: every listing shows the same item name, the
// last has no price, the second account is "afk" and the third has no online status.
TEST(MockData, SampleItemAndListingsHangTogether)
{
    const ParsedItem item = MockData::chainsOfCommandItem();
    EXPECT_EQ(item.rawText, MockData::chainsOfCommandRawText());
    // The header alone needs no game data: the text reads as the same item.
    const PoEDatabase noData;
    const std::optional<ParsedItem> parsed = ItemParser(noData).parse(MockData::chainsOfCommandRawText());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->name, item.name);
    EXPECT_EQ(parsed->baseType, item.baseType);
    EXPECT_EQ(parsed->rarity, item.rarity);
    EXPECT_EQ(parsed->itemLevel, item.itemLevel);

    const QList<TradeFetchResult::ItemListing> listings = MockData::mockListings();
    ASSERT_EQ(listings.size(), 4);
    for (const auto &listing : listings)
        EXPECT_EQ(listing.item.name, item.name);
    EXPECT_FALSE(listings.last().listing.price.has_value());
    EXPECT_EQ(listings.at(1).listing.account.online->status, u"afk");
    EXPECT_FALSE(listings.at(2).listing.account.online.has_value());
}

} // namespace
