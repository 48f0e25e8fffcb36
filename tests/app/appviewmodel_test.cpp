// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/appviewmodel.h"
#include "app/clipboardpoller.h"
#include "common/testdatabase.h"
#include "common/waituntil.h"
#include "parsing/itemtextlimit.h"
#include "platform/urlopener.h"
#include "scriptedrepositories.h"
#include "trade/apierror.h"
#include "trade/mockleaguerepository.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The roll carries value and value × 0.9, with bounds from value × 0.9 to value × 1.1, so 50 gives
// 45 and bounds 45–55; one stat may map to several trade ids, as the fire damage stat does with
// two.
ParsedStat stat(const QString &text, QStringList ids, double value)
{
    ParsedStat s;
    s.statRef = text;
    s.text = text;
    s.tradeId = std::move(ids);
    s.roll = StatRoll{value, value * 0.9, std::nullopt, false, StatBounds{value * 0.9, value * 1.1}, false};
    s.disabled = true;
    return s;
}

// A unique item with two explicit stats: life, with one trade id, and fire damage, with two. Tests
// rely on the view model searching a unique item as soon as it arrives.
ParsedItem uniqueItem(const QString &name = u"Chains of Command"_s)
{
    ParsedItem item;
    item.name = name;
    item.baseType = u"Rawhide Boots"_s;
    item.rarity = ItemRarity::unique; // searched at once
    item.category = u"Boots"_s;
    item.itemLevel = 85;
    item.modifiers = {ParsedModifier{
        ModifierType::explicit_,
        {stat(u"# to maximum Life"_s, {u"explicit.life"_s}, 50),
         stat(u"Adds # to # Fire Damage"_s, {u"explicit.fire_a"_s, u"explicit.fire_b"_s}, 10)}}};
    // This short raw text keeps the item well under ItemTextLimit; the over-limit test pads it to
    // go past the limit.
    item.rawText = u"Item Class: Boots"_s;
    return item;
}

// The different name lets the over-limit test tell which of two items the view model kept.
ParsedItem rareItem()
{
    ParsedItem item = uniqueItem(u"Doom Knuckle"_s);
    item.rarity = ItemRarity::rare; // not searched until asked
    return item;
}

// Each listing gets the same indexed time, a chaos price and the seller "seller"; sold() below
// overrides the seller and the currency.
TradeFetchResult::ItemListing listing(const QString &id, double amount)
{
    TradeFetchResult::ItemListing l;
    l.id = id;
    l.listing.indexed = u"2026-12-01T10:00:00Z"_s;
    l.listing.price = TradeFetchResult::ItemListing::PriceDetails{amount, u"chaos"_s};
    l.listing.account.name = u"seller"_s;
    l.item.baseType = u"Rawhide Boots"_s;
    return l;
}

// A total of 0 stands for "as many as the listings", so two listings report 2, while passing 42
// reports more matches than the listings delivered.
TradeResult result(const QString &queryId, QList<TradeFetchResult::ItemListing> listings, qint64 total = 0)
{
    return TradeResult{queryId, total ? total : qint64(listings.size()), std::move(listings)};
}

// Reads the table's row ids in order, which shows which search's result landed.
QStringList listingIds(const AppViewModel &vm)
{
    QStringList ids;
    for (const auto &l : vm.priceListings()->listings())
        ids.append(l.id);
    return ids;
}

// Each test starts with three leagues loaded and Standard selected: SetUp waits for the first
// league load to end before the test body runs.
class AppViewModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        leagues = std::make_shared<ScriptedLeagueRepository>(
            QList<LeagueOption>{{u"Standard"_s, true}, {u"Keepers"_s, true}, {u"Hardcore Keepers"_s, true}});
        trade = std::make_shared<ScriptedTradeRepository>();
        vm = std::make_unique<AppViewModel>(TestDatabase::fixture(), trade, leagues, &poller, &opener);
        // An assert in SetUp stops the test before its body runs, so no test starts with leagues
        // still loading.
        ASSERT_TRUE(waitUntil([&] { return !vm->isLoadingLeagues(); }));
    }

    /** Runs the event loop until the view model's current search has ended; whether it did. */
    [[nodiscard]] bool searchEnded()
    {
        // Marked nodiscard so every caller has to check whether the wait ended in time.
        return waitUntil([&] { return !vm->isSearching(); });
    }

    std::shared_ptr<ScriptedLeagueRepository> leagues;
    std::shared_ptr<ScriptedTradeRepository> trade;
    MockClipboardPoller poller;
    RecordingUrlOpener opener;
    // Declared last, so it is destroyed first, while the poller and opener it was given are still
    // alive.
    std::unique_ptr<AppViewModel> vm;
};

// With an empty league list, the constructor must start the poller once and begin a league load,
// offering only Standard, both before and after the answer.
TEST(AppViewModelStart, StartsPollingAndLoadingLeaguesWithStandardSelected)
{
    MockClipboardPoller poller;
    RecordingUrlOpener opener;
    auto leagues = std::make_shared<MockLeagueRepository>(QList<LeagueOption>{});
    AppViewModel vm(TestDatabase::fixture(), std::make_shared<ScriptedTradeRepository>(), leagues, &poller,
                    &opener);
    EXPECT_EQ(poller.startCount(), 1);
    EXPECT_TRUE(vm.isLoadingLeagues());
    EXPECT_EQ(vm.selectedLeagueId(), u"Standard"_s);
    EXPECT_EQ(vm.availableLeagues()->leagues(), (QList<LeagueOption>{{u"Standard"_s, true}}));
    EXPECT_FALSE(vm.hasItem());
    EXPECT_FALSE(vm.isSearching());
    EXPECT_EQ(vm.errorMessage(), std::nullopt);
    EXPECT_EQ(vm.totalResultsCount(), 0);
    // All five percentage filters start at 0.8; the map minimums and the item level minimum below
    // are scaled by this factor.
    for (double p : {vm.filters()->itemLevelPercentage(), vm.filters()->qualityPercentage(),
                     vm.filters()->mapQuantityPercentage(), vm.filters()->mapRarityPercentage(),
                     vm.filters()->mapPackSizePercentage()})
        EXPECT_DOUBLE_EQ(p, 0.8);
    EXPECT_EQ(vm.filters()->selectedListedTime(), ListedTimeOption::anyTime);
    EXPECT_EQ(vm.filters()->selectedCurrency(), CurrencyOption::any);

    // The mock answers an empty list after half a second: exactly one league, "Standard".
    ASSERT_TRUE(waitUntil([&] { return !vm.isLoadingLeagues(); }));
    EXPECT_EQ(vm.availableLeagues()->leagues(), (QList<LeagueOption>{{u"Standard"_s, true}}));
    EXPECT_EQ(vm.selectedLeagueId(), u"Standard"_s);
}

TEST_F(AppViewModelTest, LoadedLeaguesSelectTheDefaultAndAFailedReloadKeepsThem)
{
    EXPECT_EQ(vm->selectedLeagueId(), u"Standard"_s); // listed, so it stays
    EXPECT_EQ(vm->availableLeagues()->rowCount(), 3);

    // A 503 failure shows its message, but the three leagues already loaded and the selection
    // stay.
    leagues->setOutcome(std::make_exception_ptr(APIError::httpError(503, u"Service Unavailable"_s)));
    vm->loadLeagues();
    ASSERT_TRUE(waitUntil([&] { return !vm->isLoadingLeagues(); }));
    EXPECT_EQ(vm->leagueErrorMessage(), u"Service Unavailable"_s);
    EXPECT_EQ(vm->availableLeagues()->rowCount(), 3);
    EXPECT_EQ(vm->selectedLeagueId(), u"Standard"_s);

    // A reload cancels the one before it; only the newer one's outcome lands.
    leagues->setOutcome(QList<LeagueOption>{{u"Solo"_s, true}});
    vm->loadLeagues();
    leagues->setOutcome(QList<LeagueOption>{{u"Standard"_s, true}, {u"Mercenaries"_s, true}});
    vm->loadLeagues();
    // The old error is cleared as soon as a new load starts, before any outcome is in.
    EXPECT_EQ(vm->leagueErrorMessage(), std::nullopt);
    // Both loads have ended, the first one cancelled, before the outcome is read.
    ASSERT_TRUE(waitUntil([&] { return !vm->isLoadingLeagues() && leagues->cancelledCount() == 1; }));
    // Only the second load's two leagues land; the first load's "Solo" never does.
    EXPECT_EQ(vm->availableLeagues()->rowCount(), 2);
}

TEST_F(AppViewModelTest, LeagueSelectionAndCustomLeagueRules)
{
    vm->selectLeague(u"Keepers"_s);
    EXPECT_EQ(vm->selectedLeagueId(), u"Keepers"_s);
    // A listed league is not a custom one, so the custom text stays empty.
    EXPECT_EQ(vm->customLeagueId(), QString());
    vm->selectLeague(u"My League (PL12345)"_s);
    EXPECT_EQ(vm->customLeagueId(), u"My League (PL12345)"_s);

    // The custom text is kept as typed, while the selection takes it trimmed.
    vm->updateCustomLeague(u"  Friends (PL7)  "_s);
    EXPECT_EQ(vm->selectedLeagueId(), u"Friends (PL7)"_s);
    EXPECT_EQ(vm->customLeagueId(), u"  Friends (PL7)  "_s);
    // Only blanks: an unlisted selection falls back to the default (the second listed league).
    vm->updateCustomLeague(u"   "_s);
    EXPECT_EQ(vm->selectedLeagueId(), u"Keepers"_s);
    vm->selectLeague(u"Standard"_s);
    // An empty custom text leaves a listed selection as it is.
    vm->updateCustomLeague(u""_s);
    EXPECT_EQ(vm->selectedLeagueId(), u"Standard"_s);

    // A private league survives a reload; an unknown public one does not.
    vm->selectLeague(u"Friends (PL7)"_s);
    vm->loadLeagues();
    ASSERT_TRUE(waitUntil([&] { return !vm->isLoadingLeagues(); }));
    EXPECT_EQ(vm->selectedLeagueId(), u"Friends (PL7)"_s);
    EXPECT_EQ(vm->customLeagueId(), u"Friends (PL7)"_s);
    vm->selectLeague(u"Gone League"_s);
    vm->loadLeagues();
    ASSERT_TRUE(waitUntil([&] { return !vm->isLoadingLeagues(); }));
    // After the reload the unknown public league falls back to Keepers, the default, and the
    // custom text is cleared.
    EXPECT_EQ(vm->selectedLeagueId(), u"Keepers"_s);
    EXPECT_EQ(vm->customLeagueId(), QString());
}

// Each case pairs raw map values with their expected minimums at 0.8, rounded to the nearest whole
// number: 100 gives 80, 25 gives 20, 13 gives 10 (10.4) and 31 gives 25 (24.8). A missing value
// turns its filter off and leaves no minimum.
TEST_F(AppViewModelTest, MapItemGetsQuantityRarityAndPackSizeMinimums)
{
    struct Case
    {
        std::optional<qint64> quantity, rarity, packSize;
        std::optional<qint64> quantityMin, rarityMin, packSizeMin;
    };
    for (const Case &c : {Case{100, std::nullopt, 25, 80, std::nullopt, 20},
                          Case{13, 31, std::nullopt, 10, 25, std::nullopt}}) {
        ParsedItem map = rareItem();
        map.category = u"Map"_s;
        map.mapInfo = MapInfo{};
        map.mapInfo->tier = 16;
        map.mapInfo->itemQuantity = c.quantity;
        map.mapInfo->itemRarity = c.rarity;
        map.mapInfo->packSize = c.packSize;
        vm->handleNewItem(map);
        const SearchFilterState &f = *vm->filters();
        EXPECT_EQ(f.useMapQuantity(), c.quantity.has_value());
        EXPECT_EQ(f.mapQuantityMin(), c.quantityMin);
        EXPECT_EQ(f.useMapRarity(), c.rarity.has_value());
        EXPECT_EQ(f.mapRarityMin(), c.rarityMin);
        EXPECT_EQ(f.useMapPackSize(), c.packSize.has_value());
        EXPECT_EQ(f.mapPackSizeMin(), c.packSizeMin);
        // A map's own tier becomes the tier minimum, and the item level filter stays off for maps.
        EXPECT_TRUE(f.useMapTier());
        EXPECT_EQ(f.mapTierMin(), 16);
        EXPECT_FALSE(f.useItemLevel());
    }
    // A later item without map information turns the map filters off.
    vm->handleNewItem(rareItem());
    EXPECT_FALSE(vm->filters()->useMapQuantity());
    EXPECT_EQ(vm->filters()->mapQuantityMin(), std::nullopt);
}

TEST_F(AppViewModelTest, UniqueItemIsSearchedAtOnceAndTheResultLands)
{
    // The scripted answer arrives after 50 ms, so isSearching can be seen true while it runs; its
    // total of 42 is more than the two listings delivered.
    trade->push(result(u"q1"_s, {listing(u"a"_s, 5), listing(u"b"_s, 7)}, 42), 50ms);
    poller.send(uniqueItem());
    ASSERT_TRUE(waitUntil([&] { return vm->hasItem(); }));
    EXPECT_TRUE(vm->isSearching());
    ASSERT_TRUE(searchEnded());
    EXPECT_EQ(listingIds(*vm), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(vm->lastQueryId(), u"q1"_s);
    EXPECT_EQ(vm->totalResultsCount(), 42);
    EXPECT_EQ(vm->errorMessage(), std::nullopt);
    ASSERT_EQ(trade->calls().size(), 1);
    // The search goes to the league selected in SetUp.
    EXPECT_EQ(trade->calls().first().league, u"Standard"_s);

    vm->openTradeInBrowser();
    ASSERT_EQ(opener.opened().size(), 1);
    // The browser address is built from the league and the query id that the search returned.
    EXPECT_TRUE(opener.opened().first().toString().endsWith(u"/trade/search/Standard/q1"_s));
}

TEST_F(AppViewModelTest, RareItemWaitsForTheSearchButton)
{
    poller.send(rareItem());
    ASSERT_TRUE(waitUntil([&] { return vm->hasItem(); }));
    EXPECT_FALSE(vm->isSearching());
    EXPECT_TRUE(trade->calls().isEmpty());
    vm->openTradeInBrowser(); // no search yet: nothing to open
    EXPECT_TRUE(opener.opened().isEmpty());
}

// The first search's answer would come later (300 ms) than the second's (20 ms); the first is
// cancelled instead of landing afterwards.
TEST_F(AppViewModelTest, OfTwoQuickSearchesOnlyTheSecondLands)
{
    vm->handleNewItem(rareItem());
    trade->push(result(u"first"_s, {listing(u"old"_s, 1)}), 300ms);
    trade->push(result(u"second"_s, {listing(u"new"_s, 2)}), 20ms);
    vm->performSearch();
    vm->performSearch();
    ASSERT_TRUE(searchEnded());
    // The first search has ended too, cancelled, and left the second one's outcome alone.
    ASSERT_TRUE(waitUntil([&] { return trade->cancelledCount() == 1; }));
    EXPECT_EQ(listingIds(*vm), QStringList{u"new"_s});
    EXPECT_EQ(vm->lastQueryId(), u"second"_s);
    EXPECT_FALSE(vm->isSearching());
}

// An empty result is reported through the error message, but its query id and total of 0 are still
// taken.
TEST_F(AppViewModelTest, EmptyResultSaysSoAndKeepsTheQueryId)
{
    vm->handleNewItem(rareItem());
    trade->push(result(u"empty-q"_s, {}, 0));
    vm->performSearch();
    ASSERT_TRUE(searchEnded());
    EXPECT_EQ(vm->priceListings()->rowCount(), 0);
    EXPECT_EQ(vm->errorMessage(), u"No listings found."_s);
    EXPECT_EQ(vm->lastQueryId(), u"empty-q"_s);
    EXPECT_EQ(vm->totalResultsCount(), 0);
}

TEST_F(AppViewModelTest, FailuresShowTheirDescription)
{
    vm->handleNewItem(rareItem());
    // A rate-limit failure is shown with its own description, and the table stays empty.
    trade->push(std::make_exception_ptr(APIError::rateLimited()));
    vm->performSearch();
    ASSERT_TRUE(searchEnded());
    EXPECT_EQ(vm->errorMessage(), u"Rate limit exceeded. Please wait a moment before searching again."_s);
    EXPECT_EQ(vm->priceListings()->rowCount(), 0);
}

TEST_F(AppViewModelTest, ARateLimitWaitIsShownCountingDownUntilTheSearchGoesOn)
{
    vm->handleNewItem(rareItem());
    QSignalSpy changes(vm.get(), &AppViewModel::rateLimitStatusChanged);
    // This answer comes only after a wait of 1400 ms, which the status shows as 1 s; performSearch
    // sets the status at once, before any wait has run.
    trade->pushAfterRateLimitWait(result(u"q"_s, {listing(u"a"_s, 5)}), 1400ms);
    vm->performSearch();
    EXPECT_EQ(vm->rateLimitStatus(), u"Waiting 1 s for the trade site's rate limit"_s);
    EXPECT_TRUE(vm->isSearching());

    // The search lands when the wait is over, and the status goes with the wait.
    ASSERT_TRUE(searchEnded());
    EXPECT_EQ(vm->rateLimitStatus(), QString());
    EXPECT_EQ(listingIds(*vm), QStringList{u"a"_s});
    // At least two changes: one when the wait is shown and one when it is cleared.
    EXPECT_GE(changes.size(), 2);
}

TEST_F(AppViewModelTest, AWaitOfAReplacedSearchDoesNotLingerOrHideTheNewOne)
{
    vm->handleNewItem(rareItem());
    // Three scripted answers in order: a 60 s wait, a 3 s wait and one with no wait, each taken by
    // one performSearch below.
    trade->pushAfterRateLimitWait(result(u"old"_s, {listing(u"old"_s, 1)}), 60'000ms);
    trade->pushAfterRateLimitWait(result(u"new"_s, {listing(u"new"_s, 2)}), 3'000ms);
    trade->push(result(u"newest"_s, {listing(u"newest"_s, 3)}));
    vm->performSearch();
    EXPECT_EQ(vm->rateLimitStatus(), u"Waiting 60 s for the trade site's rate limit"_s);

    // The second search waits too: the first one's wait ending by its cancellation keeps it shown.
    vm->performSearch();
    ASSERT_TRUE(waitUntil([&] { return trade->cancelledCount() == 1; }));
    // The cancelled first wait must not clear the status that the second search has set.
    EXPECT_EQ(vm->rateLimitStatus(), u"Waiting 3 s for the trade site's rate limit"_s);

    // The third has no wait: once the second is cancelled nothing is shown.
    vm->performSearch();
    ASSERT_TRUE(searchEnded());
    ASSERT_TRUE(waitUntil([&] { return trade->cancelledCount() == 2; }));
    // Once the second search is cancelled the status is empty, and only the third search's listing
    // is in the table.
    EXPECT_EQ(vm->rateLimitStatus(), QString());
    EXPECT_EQ(listingIds(*vm), QStringList{u"newest"_s});
}

TEST_F(AppViewModelTest, TargetedSearchOpensTheListingOrSaysWhyNot)
{
    trade->push(result(u"q"_s, {listing(u"a"_s, 5)}));
    vm->handleNewItem(uniqueItem());
    ASSERT_TRUE(searchEnded());

    trade->pushTargeted(u"target-1"_s);
    // Asks for a targeted search on row 0 and opens the address it returns; isTargetedSearching is
    // true while the request runs.
    vm->openInTrade(0);
    EXPECT_TRUE(vm->isTargetedSearching());
    ASSERT_TRUE(waitUntil([&] { return !vm->isTargetedSearching(); }));
    ASSERT_EQ(opener.opened().size(), 1);
    EXPECT_TRUE(opener.opened().first().toString().endsWith(u"/Standard/target-1"_s));

    trade->pushTargeted(std::make_exception_ptr(APIError::httpError(400, u"Invalid query"_s)));
    vm->openInTrade(0);
    ASSERT_TRUE(waitUntil([&] { return !vm->isTargetedSearching(); }));
    // A failed targeted search puts its message after "Failed to create targeted search: " and
    // opens nothing.
    EXPECT_EQ(vm->errorMessage(), u"Failed to create targeted search: Invalid query"_s);
    EXPECT_EQ(vm->priceListings()->rowCount(), 1); // the table is left as it was
    EXPECT_EQ(opener.opened().size(), 1);
}

TEST_F(AppViewModelTest, ASecondCheckInTradeWhileTheFirstRunsStartsNothing)
{
    trade->push(result(u"q"_s, {listing(u"a"_s, 5), listing(u"b"_s, 6)}));
    vm->handleNewItem(uniqueItem());
    ASSERT_TRUE(searchEnded());

    trade->pushTargeted(u"target-1"_s, 100ms);
    trade->pushTargeted(u"target-2"_s);
    vm->openInTrade(0);
    vm->openInTrade(1); // a double click, or a click on another row, while the first request runs
    // The second click is dropped, not queued: target-2 stays in the script until the later click
    // takes it.
    EXPECT_EQ(trade->targetedCount(), 1);
    ASSERT_TRUE(waitUntil([&] { return !vm->isTargetedSearching(); }));
    EXPECT_EQ(trade->targetedCount(), 1);
    ASSERT_EQ(opener.opened().size(), 1);
    EXPECT_TRUE(opener.opened().first().toString().endsWith(u"/Standard/target-1"_s));

    vm->openInTrade(1); // once it has ended, the next click works again
    ASSERT_TRUE(waitUntil([&] { return opener.opened().size() == 2; }));
    EXPECT_TRUE(opener.opened().last().toString().endsWith(u"/Standard/target-2"_s));
    EXPECT_FALSE(vm->isTargetedSearching());
}

TEST_F(AppViewModelTest, NewItemClosesCompareAndClearsTheTableBeforeAnySearch)
{
    trade->push(result(u"q"_s, {listing(u"a"_s, 5)}));
    vm->handleNewItem(uniqueItem());
    ASSERT_TRUE(searchEnded());
    vm->compareListing(0);
    ASSERT_TRUE(vm->isComparing());

    // The spy is attached after the first search, so it counts only the new item's reset: exactly
    // one.
    QSignalSpy tableReset(vm->priceListings(), &QAbstractItemModel::modelReset);
    vm->handleNewItem(rareItem());
    EXPECT_FALSE(vm->isComparing());
    EXPECT_EQ(vm->priceListings()->rowCount(), 0);
    EXPECT_EQ(vm->lastQueryId(), std::nullopt);
    EXPECT_EQ(vm->totalResultsCount(), 0);
    EXPECT_EQ(tableReset.count(), 1);
    EXPECT_EQ(trade->calls().size(), 1); // the rare one starts no search
}

TEST_F(AppViewModelTest, AnItemWhoseTextIsOverTheLimitIsIgnored)
{
    ParsedItem atLimit = rareItem();
    // Padded with 'x' to exactly ItemTextLimit::maxLength characters, which is still accepted.
    atLimit.rawText = atLimit.rawText.leftJustified(ItemTextLimit::maxLength, u'x');
    vm->handleNewItem(atLimit);
    ASSERT_TRUE(vm->hasItem());

    ParsedItem overLimit = uniqueItem(u"Too Long"_s);
    overLimit.rawText = atLimit.rawText + u'x';
    // One character over the limit: the whole item is ignored, so the name stays and the unique is
    // not searched.
    vm->handleNewItem(overLimit);
    EXPECT_EQ(vm->itemName(), u"Doom Knuckle"_s);
    EXPECT_FALSE(vm->isSearching()); // the unique would have been searched at once
    EXPECT_TRUE(trade->calls().isEmpty());
}

TEST_F(AppViewModelTest, NewItemCancelsTheRunningSearch)
{
    vm->handleNewItem(rareItem());
    trade->push(result(u"late"_s, {listing(u"late"_s, 1)}), 200ms);
    vm->performSearch();
    ASSERT_TRUE(vm->isSearching());

    vm->handleNewItem(rareItem()); // not searched by itself
    // isSearching turns false at once, while the cancellation reaches the repository only later.
    EXPECT_FALSE(vm->isSearching());
    ASSERT_TRUE(waitUntil([&] { return trade->cancelledCount() == 1; }));
    EXPECT_EQ(vm->priceListings()->rowCount(), 0);
    EXPECT_EQ(vm->lastQueryId(), std::nullopt);
}

// The listing's id and seller are both the given name, so every sold listing counts as a different
// seller.
TradeFetchResult::ItemListing sold(const QString &seller, double amount, const QString &currency = u"chaos"_s)
{
    TradeFetchResult::ItemListing l = listing(seller, amount);
    l.listing.account.name = seller;
    l.listing.price->currency = currency;
    return l;
}

TEST_F(AppViewModelTest, TheSummaryFollowsTheListingsOnceTheDivineRateIsIn)
{
    vm->handleNewItem(rareItem());
    trade->divineRate = 160;
    trade->divineRateDelay = 100ms;
    // At a rate of 160, the values counted are 100 and 120 chaos and 1 divine = 160 chaos; the
    // mirror listing has no rate and is not counted. That makes 3 sellers, a middle value of 120
    // and a range of 100–160.
    trade->push(result(u"q"_s, {sold(u"a"_s, 100), sold(u"b"_s, 1, u"divine"_s), sold(u"c"_s, 120),
                                sold(u"d"_s, 1, u"mirror"_s)}));
    QSignalSpy finished(vm.get(), &AppViewModel::searchFinished);
    vm->performSearch();
    ASSERT_TRUE(searchEnded());
    // The listings are shown while the rate is still on its way.
    EXPECT_EQ(vm->priceListings()->rowCount(), 4);
    // searchFinished comes only once the summary is done, so it has not been emitted yet while the
    // rate is still pending.
    EXPECT_FALSE(vm->summary()->hasSummary());
    EXPECT_TRUE(finished.isEmpty());

    ASSERT_TRUE(waitUntil([&] { return finished.size() == 1; }));
    EXPECT_EQ(vm->summary()->text(), u"≈ 120 chaos · 3 sellers · 100–160"_s);
    // The divine rate is asked for only once.
    EXPECT_EQ(trade->divineRateCalls(), 1);

    // A new search starts without the old summary; a new item too.
    trade->push(result(u"q2"_s, {sold(u"a"_s, 100)}));
    vm->performSearch();
    EXPECT_FALSE(vm->summary()->hasSummary());
    ASSERT_TRUE(waitUntil([&] { return finished.size() == 2; }));
    // A single seller shows no range, and "seller" in the singular.
    EXPECT_EQ(vm->summary()->text(), u"≈ 100 chaos · 1 seller"_s);
    vm->handleNewItem(rareItem());
    EXPECT_FALSE(vm->summary()->hasSummary());
}

TEST_F(AppViewModelTest, ANewItemWhileTheRateIsAskedLeavesNoSummary)
{
    vm->handleNewItem(rareItem());
    trade->divineRate = 160;
    trade->divineRateDelay = 200ms;
    trade->push(result(u"q"_s, {sold(u"a"_s, 100)}));
    vm->performSearch();
    ASSERT_TRUE(searchEnded());
    ASSERT_TRUE(waitUntil([&] { return trade->divineRateCalls() == 1; }));
    vm->handleNewItem(rareItem());
    // The search has already ended, so the cancellation counted here is the pending rate request,
    // which the new item ends.
    ASSERT_TRUE(waitUntil([&] { return trade->cancelledCount() == 1; }));
    EXPECT_FALSE(vm->summary()->hasSummary());
}

TEST_F(AppViewModelTest, ListingsThatCannotCountAskForNoRateAndHaveNoSummary)
{
    vm->handleNewItem(rareItem());
    trade->divineRate = 160;
    TradeFetchResult::ItemListing offer = sold(u"b"_s, 1);
    offer.listing.price.reset();
    // Neither a mirror price nor a listing without any price can be counted, so no rate is asked
    // for and no summary is made, but searchFinished still comes.
    trade->push(result(u"q"_s, {sold(u"a"_s, 1, u"mirror"_s), offer}));
    QSignalSpy finished(vm.get(), &AppViewModel::searchFinished);
    vm->performSearch();
    ASSERT_TRUE(waitUntil([&] { return finished.size() == 1; }));
    EXPECT_EQ(vm->priceListings()->rowCount(), 2);
    EXPECT_FALSE(vm->summary()->hasSummary());
    EXPECT_EQ(trade->divineRateCalls(), 0);
}

TEST_F(AppViewModelTest, SearchUsesTheFiltersAndSwitchedOffIdsOfTheMoment)
{
    vm->handleNewItem(rareItem());
    vm->toggleModifier(u"explicit.life"_s);
    vm->toggleModifier(u"explicit.life"_s); // twice: as it was
    EXPECT_EQ(vm->disabledModifierTradeIds(), QSet<QString>());

    // A row switches all of its stat's ids together.
    vm->modifiers()->setData(vm->modifiers()->index(1), false, ModifierListModel::EnabledRole);
    EXPECT_EQ(vm->disabledModifierTradeIds(), (QSet<QString>{u"explicit.fire_a"_s, u"explicit.fire_b"_s}));
    EXPECT_FALSE(vm->modifiers()->index(1).data(ModifierListModel::EnabledRole).toBool());
    // This leaves only fire_b in the disabled set, which is what the search call below carries.
    vm->toggleModifier(u"explicit.fire_a"_s); // one id back on: the stat is still off
    EXPECT_FALSE(vm->modifiers()->index(1).data(ModifierListModel::EnabledRole).toBool());

    vm->filters()->setSearchOffline(true);
    vm->filters()->setSelectedCurrencyLabel(u"Divine Orb"_s);
    vm->selectLeague(u"Keepers"_s);
    vm->performSearch();
    ASSERT_TRUE(searchEnded());
    ASSERT_EQ(trade->calls().size(), 1);
    const auto &call = trade->calls().first();
    EXPECT_EQ(call.league, u"Keepers"_s);
    EXPECT_EQ(call.disabled, QSet<QString>{u"explicit.fire_b"_s});
    EXPECT_TRUE(call.options.offline);
    // The label "Divine Orb" turns into the currency value "divine".
    EXPECT_EQ(call.options.currency, u"divine"_s);
    // The item level minimum is 85 × 0.8 = 68.
    EXPECT_EQ(call.options.itemLevelMin, 68);

    // Seller and listing choices are kept for the next item.
    vm->handleNewItem(rareItem());
    EXPECT_TRUE(vm->filters()->searchOffline());
    EXPECT_EQ(vm->filters()->selectedCurrency(), CurrencyOption::divine);
}

TEST_F(AppViewModelTest, DestroyingTheViewModelDuringASearchIsSafe)
{
    vm->handleNewItem(rareItem());
    trade->push(result(u"q"_s, {listing(u"a"_s, 1)}), 100ms);
    vm->performSearch();
    // The view model is destroyed while its search is still pending; the repository must see that
    // search cancelled.
    vm.reset();
    // The task ends with CancelledError and touches nothing (ASan would see it if it did).
    ASSERT_TRUE(waitUntil([&] { return trade->cancelledCount() == 1; }));
}

TEST_F(AppViewModelTest, ADivineOrbIsSummarizedInChaosWithoutTheRate)
{
    // At its own rate a Divine Orb is always one divine: only its chaos price says anything.
    ParsedItem divine = rareItem();
    divine.tradeTag = u"divine"_s;
    vm->handleNewItem(divine);
    trade->divineRate = 160;
    // For a divine item only chaos prices count: 150 and 160 give 2 sellers, around 155, with the
    // range 150–160. The listing priced in divines is left out, and no rate is asked for.
    trade->push(result(u"q"_s, {sold(u"a"_s, 150), sold(u"b"_s, 160), sold(u"c"_s, 1, u"divine"_s)}));
    QSignalSpy finished(vm.get(), &AppViewModel::searchFinished);
    vm->performSearch();
    ASSERT_TRUE(waitUntil([&] { return finished.size() == 1; }));
    EXPECT_EQ(vm->summary()->text(), u"≈ 155 chaos · 2 sellers · 150–160"_s);
    EXPECT_EQ(trade->divineRateCalls(), 0);
}

} // namespace
