// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The repository over HTTP against the stand-in trade service: the item search with its
// batched fetches, the bulk exchange, the targeted search and cancellation.
#include "data/poedatabase.h"
#include "logcapture.h"
#include "runtask.h"
#include "trade/apierror.h"
#include "trade/poetradeapi.h"
#include "trade/poetradequerybuilder.h"
#include "trade/poetraderepository.h"
#include "tradeclienttest.h"
#include "tradetesthelpers.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

using ItemListing = TradeFetchResult::ItemListing;

// The text carries min so that each stat reads differently; the roll gets min as both of its first
// two fields and leaves the rest unset or false.
ParsedStat stat(const QString &tradeId, double min)
{
    ParsedStat s;
    s.text = u"+%1 to maximum Life"_s.arg(min);
    s.tradeId = {tradeId};
    s.roll = StatRoll{min, min, std::nullopt, false, std::nullopt, false};
    return s;
}

// A rare with no name and one explicit stat; it is not exchangeable, so it always takes the
// search-then-fetch path.
ParsedItem rareArmour()
{
    ParsedItem item;
    item.baseType = u"Vaal Regalia"_s;
    item.rarity = ItemRarity::rare;
    item.category = u"BodyArmour"_s;
    item.modifiers = {ParsedModifier{ModifierType::explicit_, {stat(u"explicit.stat_3299347043"_s, 70)}}};
    return item;
}

// Exchangeable with a trade tag, so it goes to the bulk exchange; passing nullopt removes the tag,
// and the item is then searched for as an item.
ParsedItem currency(std::optional<QString> tradeTag = u"divine"_s)
{
    ParsedItem item;
    item.name = u"Divine Orb"_s;
    item.exchangeable = true;
    item.tradeTag = std::move(tradeTag);
    return item;
}

// Keeps the listings' order, so comparing with fetchedIds checks both content and order.
QStringList listingIds(const QList<ItemListing> &listings)
{
    QStringList ids;
    for (const ItemListing &l : listings)
        ids.append(l.id);
    return ids;
}

// Text that does not parse gives an empty object, which leaves the script with no settings.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

class PoETradeRepositoryTest : public TradeClientTest
{
protected:
    // None of the items here is unique, so no base type is looked up.
    const PoEDatabase database;
    // fastRetries keeps the retry waits short; the rate-limit test expects a wait of 0.04 s.
    std::shared_ptr<PoETradeAPI> api = std::make_shared<PoETradeAPI>(&network(), fastRetries);
    // The repository shares this api, so the last test can call the api directly while the same
    // service records the requests.
    PoETradeRepository repository{api, database};

    TimedOutcome<TradeResult> priceCheck(const ParsedItem &item, const QString &league = u"Mirage"_s,
                                         const QSet<QString> &disabled = {},
                                         const SearchOptions &options = {},
                                         const CancellationToken &cancel = {})
    {
        // Runs the search to completion and returns either the result or the error.
        return runTask(repository.searchAndFetch(item, league, disabled, options, cancel));
    }

    // The ids the search answered with, read back from the first fetch requests.
    QStringList fetchedIds()
    {
        // Each fetch path ends in the comma-joined ids of its batch; section(u'/', -1) takes that
        // last segment.
        QStringList ids;
        for (const QJsonObject &request : service().requests(u"/api/trade/fetch/"))
            ids += request.value(u"path").toString().section(u'/', -1).split(u',');
        return ids;
    }
};

TEST_F(PoETradeRepositoryTest, TheSearchCarriesLeagueAndBodyAndEachFetchItsTenIdsAndQueryId)
{
    // 35 results: the first 20 ids are fetched in two batches of ten, so one search and two
    // fetches make three requests.
    service().setScript(json(R"({"search": {"results": 35}})"));
    const auto outcome = priceCheck(rareArmour(), u"My League (PL123)"_s);
    ASSERT_TRUE(outcome.value.has_value()) << outcome.errorText().toStdString();

    const QJsonArray requests = service().requests();
    ASSERT_EQ(requests.size(), 3);
    const QJsonObject search = requests.at(0).toObject();
    EXPECT_EQ(search.value(u"method").toString(), u"POST");
    // The league is percent-encoded into one path segment, as in the endpoint tests.
    EXPECT_EQ(search.value(u"path").toString(), u"/api/trade/search/My%20League%20(PL123)");
    EXPECT_EQ(search.value(u"headers")[u"content-type"].toString(), u"application/json");
    const TradeQueryPayload expectedBody =
        PoETradeQueryBuilder::buildSearchBody(database, rareArmour(), {}, {});
    // The body must equal what the query builder makes for the same item with an empty database,
    // no disabled ids and default options.
    EXPECT_EQ(search.value(u"body").toString().toUtf8(), toJson(expectedBody));

    const QList<QJsonObject> fetches = service().requests(u"/api/trade/fetch/");
    ASSERT_EQ(fetches.size(), 2);
    for (const QJsonObject &fetch : fetches) {
        EXPECT_EQ(fetch.value(u"method").toString(), u"GET");
        // Every fetch carries the search's query id as its "query" parameter.
        EXPECT_EQ(fetch.value(u"query").toString(), u"query="_s + outcome.value->queryId);
        EXPECT_EQ(fetch.value(u"path").toString().section(u'/', -1).split(u',').size(), 10);
    }
    EXPECT_EQ(listingIds(outcome.value->listings), fetchedIds());
}

TEST_F(PoETradeRepositoryTest, FetchesTheFirstTwentyResultsInBatchesOfTen)
{
    const struct
    {
        int results;
        int fetches;
        qint64 total; // the answer's own total is not shown for no results
    } rows[] = {{0, 0, 0}, {7, 1, 7}, {10, 1, 10}, {11, 2, 11}, {35, 2, 35}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.results);
        service().setScript(QJsonObject{
            {u"search"_s, QJsonObject{{u"results"_s, row.results}, {u"total"_s, qMax(row.results, 12)}}}});
        const auto outcome = priceCheck(rareArmour());
        ASSERT_TRUE(outcome.value.has_value()) << outcome.errorText().toStdString();
        EXPECT_FALSE(outcome.value->queryId.isEmpty());
        EXPECT_EQ(service().requests(u"/api/trade/fetch/").size(), row.fetches);
        EXPECT_EQ(fetchedIds().size(), qMin(row.results, 20));
        EXPECT_EQ(listingIds(outcome.value->listings), fetchedIds());
        // With no results no fetch is made, and the total reads 0.
        EXPECT_EQ(outcome.value->total, row.results ? qMax(row.results, 12) : 0);
    }
}

TEST_F(PoETradeRepositoryTest, AFailingSecondBatchFailsTheWholeSearch)
{
    const struct
    {
        const char *fault;
        std::optional<int> status; // an APIError with this status, else a DecodingError
    } rows[] = {
        {R"({"status": 500, "body": "Fetch failed"})", 500},
        {R"({"truncate": true})", std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.fault);
        service().setScript(
            {{u"search"_s, json(R"({"results": 20})")},
             {u"fetch"_s, QJsonObject{{u"failOn"_s, QJsonObject{{u"2"_s, json(row.fault)}}}}}});
        const auto outcome = priceCheck(rareArmour());
        if (row.status) {
            const auto error = outcome.errorAs<APIError>();
            ASSERT_TRUE(error.has_value()) << outcome.errorText().toStdString();
            EXPECT_EQ(error->statusCode(), *row.status);
            EXPECT_EQ(error->description(), u"Fetch failed");
        } else {
            EXPECT_TRUE(outcome.errorAs<DecodingError>().has_value()) << outcome.errorText().toStdString();
        }
        // Both fetches were sent, yet no partial listings come back: one failing batch fails the
        // whole search.
        EXPECT_EQ(service().requests(u"/api/trade/fetch/").size(), 2);
    }
}

TEST_F(PoETradeRepositoryTest, ListingsFollowTheSearchOrderWhateverOrderTheyArriveIn)
{
    for (const char *order : {"reverse", "shuffle"}) {
        service().setScript({{u"search"_s, json(R"({"results": 20})")},
                             {u"fetch"_s, QJsonObject{{u"order"_s, QString::fromLatin1(order)}}}});
        const auto outcome = priceCheck(rareArmour());
        ASSERT_TRUE(outcome.value.has_value()) << outcome.errorText().toStdString();
        // The listings are put back into search id order, whatever order the batches and their
        // items arrive in.
        EXPECT_EQ(listingIds(outcome.value->listings), fetchedIds()) << order;
    }
}

TEST_F(PoETradeRepositoryTest, IdsWithoutAListingAreSkippedAndADuplicateKeepsTheFirstCopy)
{
    // 12 results give batches of ten and two. The script omits the item at index 1 of each batch
    // and adds a duplicate listing, which the loop below identifies by its price of 99999.
    service().setScript(json(R"({"search": {"results": 12}, "fetch": {"omit": [1], "duplicate": true}})"));
    const auto outcome = priceCheck(rareArmour());
    ASSERT_TRUE(outcome.value.has_value()) << outcome.errorText().toStdString();

    QStringList expected = fetchedIds();
    // The higher index is removed first, so index 1 still points at the same id.
    expected.removeAt(11); // the second id of the second batch
    expected.removeAt(1);  // the second id of the first batch
    EXPECT_EQ(listingIds(outcome.value->listings), expected);
    for (const ItemListing &listing : outcome.value->listings)
        EXPECT_NE(listing.listing.price->amount, 99999) << "the later copy of " << listing.id.toStdString();
}

TEST_F(PoETradeRepositoryTest, RateLimitedSearchIsRetriedWithItsLabel)
{
    // Three rate-limited answers come before the success; each retry logs one critical line, and
    // the last one reads attempt 3 of 3.
    service().setScript(json(R"({"search": {"rateLimited": 3, "results": 3}})"));
    const LogCapture log("org.tessivar.network");
    const auto outcome = priceCheck(rareArmour());
    ASSERT_TRUE(outcome.value.has_value()) << outcome.errorText().toStdString();
    EXPECT_EQ(outcome.value->listings.size(), 3);
    const QStringList retries = log.messages(QtCriticalMsg);
    ASSERT_EQ(retries.size(), 3);
    EXPECT_EQ(retries.last(), u"Rate limit exceeded on search. Retrying in 0.040000s (Attempt 3/3)");
    // The fetch logs its whole answer at the info level.
    ASSERT_EQ(log.messages(QtInfoMsg).size(), 1);
    EXPECT_TRUE(log.messages(QtInfoMsg).first().startsWith(u"--- TradeFetchResult JSON Response ---\n{\n"));
}

TEST_F(PoETradeRepositoryTest, CancellingAfterTheFirstBatchSendsNoSecondFetch)
{
    service().setScript(json(R"({"search": {"results": 20}})"));
    CancellationToken token;
    LogCapture log("org.tessivar.network");
    // The first info line is the first fetch's logged answer, so cancelling there lands between
    // the two batches.
    log.setListener([&](const LogCapture::Line &line) {
        if (line.type == QtInfoMsg) // the first fetch's answer has arrived
            token.cancel();
    });
    const auto outcome = priceCheck(rareArmour(), u"Mirage"_s, {}, {}, token);
    // A cancelled search ends in a CancelledError, not in the listings of the first batch.
    EXPECT_TRUE(outcome.errorAs<CancelledError>().has_value()) << outcome.errorText().toStdString();
    EXPECT_EQ(service().requests(u"/api/trade/fetch/").size(), 1);
}

// Six offers. e-no-offer has no exchange and is dropped. a-no-items offers zero items, so it is
// kept without a price and placed last. The unit price is the paid amount divided by the item
// amount: 10/5 = 2 chaos, 6/2 = 3, 3/1 = 3 and 1/20 = 0.05 divine.
const char *bulkOffers = R"({"exchange": {"offers": [
    {"id": "a-no-items", "account": {"name": "zero#1"}, "exchange": {"currency": "chaos", "amount": 5}, "item": {"amount": 0, "stock": 3}},
    {"id": "b-three-small", "account": {"name": "small#1"}, "exchange": {"currency": "chaos", "amount": 3}, "item": {"amount": 1, "stock": 5}},
    {"id": "c-two", "account": {"name": "two#1", "online": {"league": "Mirage"}}, "exchange": {"currency": "chaos", "amount": 10}, "item": {"amount": 5, "stock": 30}},
    {"id": "d-three-large", "account": {"name": "large#1"}, "exchange": {"currency": "chaos", "amount": 6}, "item": {"amount": 2, "stock": 50}},
    {"id": "e-no-offer", "account": {"name": "none#1"}},
    {"id": "f-divine", "account": {"name": "divine#1"}, "exchange": {"currency": "divine", "amount": 1}, "item": {"amount": 20, "stock": 400}}
]}})";

TEST_F(PoETradeRepositoryTest, BulkItemsArePricedPerUnitCheapestFirstThenLargerStock)
{
    service().setScript(json(bulkOffers));
    const auto outcome = priceCheck(currency(), u"Hardcore Mirage"_s);
    ASSERT_TRUE(outcome.value.has_value()) << outcome.errorText().toStdString();

    const QList<QJsonObject> requests = service().requests(u"/");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().value(u"path").toString(), u"/api/trade/exchange/Hardcore%20Mirage");
    // The bulk body offers both chaos and divine, wants the item's trade tag, asks only for online
    // sellers and sorts by "have", ascending.
    EXPECT_EQ(
        requests.first().value(u"body").toString(),
        uR"({"engine":"new","query":{"status":{"option":"online"},"have":["chaos","divine"],"want":["divine"]},"sort":{"have":"asc"}})");

    const TradeResult &result = *outcome.value;
    // The total counts all six offers, including the one that was dropped.
    EXPECT_EQ(result.total, 6);
    // Cheapest first, and at an equal price of 3 chaos the larger stock of 50 comes before the
    // stock of 5.
    EXPECT_EQ(listingIds(result.listings), QStringList({u"f-divine"_s, u"c-two"_s, u"d-three-large"_s,
                                                        u"b-three-small"_s, u"a-no-items"_s}));
    const struct
    {
        double amount;
        QString currency;
        qint64 stock;
    } expected[] = {{0.05, u"divine"_s, 400}, {2, u"chaos"_s, 30}, {3, u"chaos"_s, 50}, {3, u"chaos"_s, 5}};
    for (int i = 0; i < 4; ++i) {
        const ItemListing::ListingDetails &details = result.listings.at(i).listing;
        ASSERT_TRUE(details.price.has_value());
        EXPECT_DOUBLE_EQ(details.price->amount, expected[i].amount);
        EXPECT_EQ(details.price->currency, expected[i].currency);
        EXPECT_EQ(details.stock, expected[i].stock);
    }
    EXPECT_FALSE(result.listings.last().listing.price.has_value()); // an offer of no items has no unit price

    const ItemListing &first = result.listings.first();
    EXPECT_EQ(first.listing.account.name, u"divine#1");
    // Bulk listings carry no item data of their own: level 0, the item's name, no mods, not
    // corrupted and no properties.
    EXPECT_EQ(first.item.ilvl, 0);
    EXPECT_EQ(first.item.name, u"Divine Orb");
    EXPECT_EQ(first.item.baseType, u"Divine Orb"); // no base type: the name
    EXPECT_EQ(first.item.explicitMods, QStringList());
    EXPECT_EQ(first.item.corrupted, false);
    EXPECT_EQ(first.item.properties, QList<TradeItemProperty>());
}

TEST_F(PoETradeRepositoryTest, OfflineBulkSearchesAskForAnyStatus)
{
    SearchOptions options;
    options.offline = true;
    options.currency = u"divine"_s; // not used on the bulk path
    // Offline turns the bulk status from "online" into "any".
    const auto outcome = priceCheck(currency(u"chaos"_s), u"Mirage"_s, {}, options);
    ASSERT_TRUE(outcome.value.has_value()) << outcome.errorText().toStdString();
    EXPECT_EQ(
        service().requests().first().toObject().value(u"body").toString(),
        uR"({"engine":"new","query":{"status":{"option":"any"},"have":["chaos","divine"],"want":["chaos"]},"sort":{"have":"asc"}})");
}

TEST(PoETradeRepository, ChoosesTheBulkExchangeOnlyWithoutEnabledStats)
{
    ParsedItem withModifier = currency();
    withModifier.modifiers = {ParsedModifier{ModifierType::enchant, {stat(u"enchant.stat_1"_s, 1)}}};
    // Bulk needs an exchangeable item with a trade tag and no enabled stat. A modifier whose ids
    // are all disabled does not count, and a non-exchangeable rare never uses bulk, even with its
    // stats disabled.
    EXPECT_TRUE(PoETradeRepository::usesBulkExchange(currency(), {}));
    EXPECT_FALSE(PoETradeRepository::usesBulkExchange(withModifier, {}));
    EXPECT_TRUE(PoETradeRepository::usesBulkExchange(withModifier, {u"enchant.stat_1"_s}));
    EXPECT_FALSE(PoETradeRepository::usesBulkExchange(currency(std::nullopt), {}));
    EXPECT_FALSE(PoETradeRepository::usesBulkExchange(rareArmour(), {u"explicit.stat_3299347043"_s}));
}

TEST_F(PoETradeRepositoryTest, AnExchangeableItemWithoutATradeTagIsSearchedForAsAnItem)
{
    // Without a tag the search and fetch path runs, so the script answers the search with two
    // results.
    service().setScript(json(R"({"search": {"results": 2}})"));
    const auto outcome = priceCheck(currency(std::nullopt));
    ASSERT_TRUE(outcome.value.has_value()) << outcome.errorText().toStdString();
    EXPECT_EQ(service().requests(u"/api/trade/search/").size(), 1);
    EXPECT_EQ(service().requests(u"/api/trade/exchange/").size(), 0);
}

TEST_F(PoETradeRepositoryTest, TargetedQueryNarrowsTheSearchToTheListingsPriceAndSeller)
{
    ItemListing listing;
    listing.listing.price = ItemListing::PriceDetails{5, u"divine"_s};
    listing.listing.account.name = u"lanternfish#2220"_s;
    SearchOptions options;
    options.listedTime = u"3days"_s;
    options.currency = u"chaos"_s;

    const auto outcome =
        runTask(repository.createTargetedQuery(listing, rareArmour(), u"Mirage"_s, {}, options, {}));
    ASSERT_TRUE(outcome.value.has_value()) << outcome.errorText().toStdString();
    // The targeted query answers with a non-empty query id.
    EXPECT_FALSE(outcome.value->isEmpty());

    const QList<QJsonObject> requests = service().requests(u"/");
    ASSERT_EQ(requests.size(), 1); // no fetch follows
    const TradeQueryPayload sent = TradeQueryPayload::fromJson(
        QJsonDocument::fromJson(requests.first().value(u"body").toString().toUtf8()).object());
    // The expected body is the normal search body with status "any", a price of exactly 5 divine
    // taken from the listing, and the seller's account. The listing's currency replaces the
    // options' chaos.
    TradeQueryPayload expected = PoETradeQueryBuilder::buildSearchBody(database, rareArmour(), {}, options);
    expected.query.status.option = u"any"_s;
    expected.query.filters.trade_filters->filters.price = PriceFilterValue{5, 5, u"divine"_s};
    expected.query.filters.trade_filters->filters.account = AccountFilterInput{u"lanternfish#2220"_s};
    EXPECT_EQ(sent, expected);
    // The listing-time filter from the options is kept.
    EXPECT_EQ(sent.query.filters.trade_filters->filters.indexed->option, u"3days");
}

TEST_F(PoETradeRepositoryTest, TargetedQueryOfAnUnpricedListingKeepsThePriceFilterOfTheOptions)
{
    ItemListing listing;
    listing.listing.account.name = u"mossgrave#0091"_s;
    SearchOptions options;
    options.currency = u"chaos_divine"_s;
    ASSERT_TRUE(
        runTask(repository.createTargetedQuery(listing, rareArmour(), u"Mirage"_s, {}, options, {})).value);
    const TradeQueryPayload sent = TradeQueryPayload::fromJson(
        QJsonDocument::fromJson(service().requests().first().toObject().value(u"body").toString().toUtf8())
            .object());
    // An unpriced listing sets no bounds, so the currency from the options stays in the price
    // filter.
    EXPECT_EQ(sent.query.filters.trade_filters->filters.price,
              (PriceFilterValue{std::nullopt, std::nullopt, u"chaos_divine"_s}));
    EXPECT_EQ(sent.query.filters.trade_filters->filters.account, AccountFilterInput{u"mossgrave#0091"_s});
}

TEST_F(PoETradeRepositoryTest, TheClientsTargetedQueryIsMadeFromTheListingAlone)
{
    ItemListing listing;
    // The leading <<set:...>> markers are removed, so the body's name reads "Storm Coil".
    listing.item.name = u"<<set:MS>><<set:M>><<set:S>>Storm Coil"_s;
    listing.item.baseType = u"Diamond Ring"_s;
    listing.listing.price = ItemListing::PriceDetails{12, u"chaos"_s};
    listing.listing.account.name = u"mossgrave#0091"_s;
    // The api's own version uses only the listing: no stats and no type or misc filters.
    ASSERT_TRUE(runTask(api->createTargetedQuery(listing, u"Mirage"_s, {})).value);

    ItemListing unnamed;
    unnamed.item.name = u"<<set:MS>><<set:M>><<set:S>>"_s;
    unnamed.listing.account.name = u"thornback#7733"_s;
    ASSERT_TRUE(runTask(api->createTargetedQuery(unnamed, u"Mirage"_s, {})).value);

    const QList<QJsonObject> requests = service().requests(u"/api/trade/search/");
    ASSERT_EQ(requests.size(), 2);
    // The price is sent as min and max of 12 with no currency option.
    EXPECT_EQ(
        requests.at(0).value(u"body").toString(),
        uR"({"query":{"status":{"option":"any"},"name":"Storm Coil","type":"Diamond Ring","filters":{"trade_filters":{"filters":{"price":{"min":12,"max":12},"account":{"input":"mossgrave#0091"}}}}},"sort":{"price":"asc"}})");
    // A name that is only markers, and no price or base type, leave just the status and the
    // account filter.
    EXPECT_EQ(
        requests.at(1).value(u"body").toString(),
        uR"({"query":{"status":{"option":"any"},"filters":{"trade_filters":{"filters":{"account":{"input":"thornback#7733"}}}}},"sort":{"price":"asc"}})");
}

} // namespace
