// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// tessivar-cli "query", "price" and "leagues" run as a player would run them, as separate
// processes, against the stand-in trade service.
#include "common/processrun.h"
#include "common/testdatabase.h"
#include "common/testitems.h"
#include "data/poedatabase.h"
#include "faketradeserviceprocess.h"
#include "item/itemparser.h"
#include "item/itemsetupusecase.h"
#include "trade/initialsearchoptions.h"
#include "trade/poetradequerybuilder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The whole suite shares one data directory and one service process, created once in
// SetUpTestSuite and dropped in TearDownTestSuite; each test only resets the service's script.
class TradeCli : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The fixture database is written into a fresh temporary directory, and run() passes that
        // directory to every CLI call.
        s_dataDir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(s_dataDir->isValid());
        const QString error = TestItems::writeFixtureDatabase(s_dataDir->path());
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        // The service process is given the same fixed-time environment as the CLI, so both sides
        // date listings from one instant.
        s_service = std::make_unique<FakeTradeServiceProcess>(QStringList(), environmentAtFixedTime());
    }
    static void TearDownTestSuite()
    {
        s_service.reset();
        s_dataDir.reset();
    }
    void SetUp() override
    {
        // Each test starts with an empty script, so answers scripted by one test never carry over
        // into the next.
        ASSERT_TRUE(s_service->isRunning());
        s_service->setScript({});
    }

    // The stand-in dates its listings and tessivar-cli counts their ages from one fixed time.
    static QProcessEnvironment environmentAtFixedTime()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With this time fixed, the ages in the price tables, such as "25 seconds ago", stay the
        // same from one run to the next.
        environment.insert(u"TESSIVAR_NOW"_s, u"2026-03-31T12:00:00Z"_s);
        return environment;
    }

    static ProcessRun run(QStringList arguments)
    {
        // Appends --data-dir after the caller's arguments, so every command reads the suite's
        // fixture database.
        arguments << u"--data-dir"_s << s_dataDir->path();
        QProcessEnvironment environment = environmentAtFixedTime();
        // Sends every trade API call to the service process.
        environment.insert(u"TESSIVAR_TRADE_API_URL"_s, s_service->apiBaseUrl());
        // The site URL is removed so the links the price command prints start with the default
        // trade site, which the URL prefix checks below expect.
        environment.remove(u"TESSIVAR_TRADE_SITE_URL"_s);
        // Removed so that no logging rule in the developer's environment adds lines to stderr,
        // which several tests compare exactly.
        environment.remove(u"QT_LOGGING_RULES"_s);
        return runProcess(QString::fromUtf8(TESSIVAR_CLI_PATH), arguments, {}, environment);
    }

    static QString item(const QString &name)
    {
        return TestItems::dataDir() + u"/items/"_s + name + u".txt"_s;
    }
    static FakeTradeServiceProcess &service() { return *s_service; }
    /** A text file that is not an item, in the directory; its path, or "" when it cannot be written. */
    static QString writeNote(const QTemporaryDir &dir)
    {
        QFile note(dir.filePath(u"note.txt"_s));
        if (!note.open(QIODevice::WriteOnly) || note.write("Hello, exile.\n") < 0)
            return {};
        return note.fileName();
    }
    static QString dataDir() { return s_dataDir->path(); }

private:
    static inline std::unique_ptr<QTemporaryDir> s_dataDir;
    static inline std::unique_ptr<FakeTradeServiceProcess> s_service;
};

TEST_F(TradeCli, QuerySendsWhatTheWindowWouldSendWithThePlayersChoices)
{
    // query only prints the search body and sends nothing; each flag here changes a different part
    // of it.
    const ProcessRun r = run({u"query"_s, u"--offline"_s, u"--listed"_s, u"1week"_s, u"--currency"_s,
                              u"chaos_divine"_s, item(u"rare-ring"_s)});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    // The same body, built in this process from the same item and choices.
    const PoEDatabase &db = TestDatabase::fixture(); // what the program was given with --data-dir
    // Parses the same item with the same database, runs the same setup, and sets the options to
    // match the flags, so the expected body is built exactly the way the CLI builds it.
    const std::optional<ParsedItem> parsed = ItemParser(db).parse(TestItems::text(u"rare-ring"_s));
    ASSERT_TRUE(parsed.has_value());
    const ItemSetupUseCase::SetupResult setup = ItemSetupUseCase::setup(db, *parsed);
    SearchOptions options = initialSearchOptions(setup);
    options.offline = true;
    options.listedTime = u"1week"_s;
    options.currency = u"chaos_divine"_s;
    EXPECT_EQ(r.out, toJson(PoETradeQueryBuilder::buildSearchBody(db, setup.item,
                                                                  setup.disabledModifierTradeIds, options)) +
                         '\n');
    // --offline becomes status "any", --listed becomes the indexed filter, and --currency becomes
    // the price filter.
    EXPECT_TRUE(r.out.contains(R"("status":{"option":"any"})"));
    EXPECT_TRUE(r.out.contains(
        R"("trade_filters":{"filters":{"indexed":{"option":"1week"},"price":{"option":"chaos_divine"}}})"));
}

TEST_F(TradeCli, QueryPrintsTheExchangeBodyForABulkItemAndOneLinePerFile)
{
    // One line is printed per item file, in argument order. The currency stack gets an exchange
    // body and the unique belt gets a search body, and --merchant-only sets the status on both.
    const ProcessRun r = run({u"query"_s, u"--merchant-only"_s, item(u"currency"_s), item(u"unique-belt"_s)});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_EQ(r.lines().size(), 2);
    EXPECT_EQ(
        r.lines().at(0),
        R"({"engine":"new","query":{"status":{"option":"online"},"have":["chaos","divine"],"want":["chaos"]},"sort":{"have":"asc"}})");
    EXPECT_TRUE(
        r.lines().at(1).startsWith(R"({"query":{"status":{"option":"securable"},"name":"Headhunter")"))
        << r.lines().at(1).toStdString();
    EXPECT_TRUE(service().requests().isEmpty()); // query only prints
}

TEST_F(TradeCli, QueryOfAGemAsksForItsLevelAndQualityAndNoDescriptionLines)
{
    // For a gem, the body names its type and asks for a minimum quality and gem level plus
    // corrupted false, with an empty stat filter group.
    const ProcessRun r = run({u"query"_s, item(u"gem"_s)});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out,
              QByteArray(R"({"query":{"status":{"option":"available"},"type":"Fireball",)"
                         R"("stats":[{"type":"and","filters":[]}],"filters":{"misc_filters":{"filters":)"
                         R"({"quality":{"min":16},"corrupted":{"option":"false"},"gem_level":{"min":20}}}}},)"
                         R"("sort":{"price":"asc"}})"
                         "\n"));
}

TEST_F(TradeCli, QueryRefusesAChoiceThatIsNotOffered)
{
    // 3d is not one of the offered --listed choices and exalted is not one of the --currency
    // choices; both are refused with exit code 2 before anything is printed.
    for (const QStringList &flags :
         {QStringList{u"--listed"_s, u"3d"_s}, QStringList{u"--currency"_s, u"exalted"_s}}) {
        const ProcessRun r = run(QStringList{u"query"_s} + flags + QStringList{item(u"rare-ring"_s)});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains("must be one of")) << r.err.toStdString();
    }
}

TEST_F(TradeCli, PricePrintsTheCheapestListingsOfARare)
{
    const ProcessRun r = run({u"price"_s, item(u"rare-ring"_s), u"--league"_s, u"Hardcore Mirage"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.lines();
    ASSERT_EQ(lines.size(), 25) << r.out.toStdString();
    EXPECT_EQ(lines.at(0), "Storm Knuckle Two-Stone Ring · Hardcore Mirage");
    // Eight sellers, each at its cheapest; 2 and 5 chaos are under half their median.
    EXPECT_EQ(lines.at(1), "Typical price: 15.5 chaos (6 sellers, 8–23 chaos; 1 divine = 160 chaos)");
    EXPECT_EQ(lines.at(2).simplified(), "Price Seller Age iLvl");
    EXPECT_EQ(lines.at(3).simplified(), "2.0 chaos EmberWarden (online) 25 seconds ago 84");
    EXPECT_EQ(lines.at(4).simplified(), "5.0 chaos Quillbrand (afk) 1 minute ago 82");
    EXPECT_EQ(lines.at(5).simplified(), "8.0 chaos Verdigris_Vow (offline) 12 minutes ago 79");
    EXPECT_EQ(lines.at(7).simplified(),
              "14.0 chaos sunder_and_sons#5106 (online) 1 day ago 75"); // no character name
    EXPECT_EQ(lines.at(12).simplified(), "29.0 chaos Quillbrand (afk) 1 year ago 82");
    EXPECT_EQ(lines.at(23), "20 of 1342 listings shown.");
    EXPECT_TRUE(lines.at(24).startsWith("https://www.pathofexile.com/trade/search/Hardcore%20Mirage/"));

    const QList<QJsonObject> searches = service().requests(u"/api/trade/search/");
    ASSERT_EQ(searches.size(), 1);
    // The league name is percent-encoded in the search path, with its space written as %20.
    EXPECT_EQ(searches.first().value(u"path").toString(), u"/api/trade/search/Hardcore%20Mirage");
    // Filling the 20 shown rows takes two fetch requests.
    EXPECT_EQ(service().requests(u"/api/trade/fetch/").size(), 2);
}

TEST_F(TradeCli, PriceOfAUniqueSearchesByNameInTheDefaultLeague)
{
    // Three results, of which the one at index 2 has no price.
    service().setScript(
        QJsonDocument::fromJson(R"({"search": {"results": 3, "withoutPrice": [2]}})").object());
    const ProcessRun r = run({u"price"_s, item(u"unique-belt"_s)});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.lines();
    // 8 lines: title, summary, column header, three rows, the count line, and the link.
    ASSERT_EQ(lines.size(), 8) << r.out.toStdString();
    EXPECT_EQ(lines.at(0), "Headhunter Leather Belt · Mirage");
    // The two priced sellers ask 2 and 5 chaos, so the median is (2 + 5) / 2 = 3.5; with only two
    // sellers the summary adds "Few sellers."
    EXPECT_EQ(lines.at(1),
              "Typical price: 3.5 chaos (2 sellers, 2–5 chaos; 1 divine = 160 chaos). Few sellers.");
    // The listing without a price shows "Offer" where the price would be.
    EXPECT_EQ(lines.at(5).simplified(), "Offer Verdigris_Vow (offline) 12 minutes ago 79");
    EXPECT_EQ(lines.at(6), "3 of 3 listings shown.");

    const QList<QJsonObject> searches = service().requests(u"/api/trade/search/");
    ASSERT_EQ(searches.size(), 1);
    EXPECT_EQ(searches.first().value(u"path").toString(), u"/api/trade/search/Mirage");
    EXPECT_TRUE(
        searches.first().value(u"body").toString().contains(uR"("name":"Headhunter","type":"Leather Belt")"));
    // With no --league given, the league list is fetched once to find the default, Mirage.
    EXPECT_EQ(service().requests(u"/api/leagues").size(), 1);
}

TEST_F(TradeCli, PriceOfACurrencyStackListsUnitPricesAndStock)
{
    const ProcessRun r = run({u"price"_s, item(u"currency"_s), u"--league"_s, u"Mirage"_s, u"--offline"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.lines();
    // 11 lines: three header lines, six stock rows, the count line, and the exchange link.
    ASSERT_EQ(lines.size(), 11) << r.out.toStdString();
    EXPECT_EQ(lines.at(0), "Chaos Orb · Mirage");
    // The median unit price of the six sellers with stock; the divine offer is 8 chaos a piece.
    EXPECT_EQ(lines.at(1), "Typical price: 9.3 chaos (6 sellers, 8–12.5 chaos; 1 divine = 160 chaos)");
    EXPECT_EQ(lines.at(2).simplified(), "Price Seller Age Stock");
    EXPECT_EQ(lines.at(3).simplified(), "0.1 divine IronLedger (online) 3 hours ago 400"); // 1 divine for 20
    EXPECT_EQ(lines.at(4).simplified(), "9.0 chaos quietmarket#5502 (online) 1 day ago 120");
    EXPECT_EQ(lines.at(5).simplified(),
              "9.0 chaos HoneyScale (online) 12 minutes ago 9"); // same price, less stock
    EXPECT_EQ(lines.at(6).simplified(), "9.5 chaos TallyMarks (afk) 1 minute ago 15"); // 19 chaos for 2
    EXPECT_EQ(lines.at(9), "6 of 7 listings shown.");
    EXPECT_TRUE(lines.at(10).startsWith("https://www.pathofexile.com/trade/exchange/Mirage/"));

    const QList<QJsonObject> exchanges = service().requests(u"/api/trade/exchange/");
    ASSERT_EQ(exchanges.size(), 2); // the stack's, then the divine rate's
    // --offline puts status "any" into the stack's exchange request.
    EXPECT_TRUE(exchanges.first().value(u"body").toString().contains(uR"("status":{"option":"any"})"));
    EXPECT_TRUE(exchanges.at(1).value(u"body").toString().contains(uR"("want":["divine"])"));
}

TEST_F(TradeCli, PriceAsJsonPrintsTheTradeResult)
{
    // The service returns 12 listings but reports 40 in total; the JSON keeps both numbers.
    service().setScript(QJsonDocument::fromJson(R"({"search": {"results": 12, "total": 40}})").object());
    const ProcessRun r = run({u"price"_s, item(u"weapon"_s), u"--league"_s, u"Mirage"_s, u"--json"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // --json prints the whole result as a single line.
    ASSERT_EQ(r.lines().size(), 1);
    const QJsonObject result = QJsonDocument::fromJson(r.out).object();
    EXPECT_FALSE(result.value(u"queryId").toString().isEmpty());
    EXPECT_EQ(result.value(u"total").toInt(), 40);
    const QJsonArray listings = result.value(u"listings").toArray();
    ASSERT_EQ(listings.size(), 12);
    EXPECT_EQ(listings.at(0)[u"listing"][u"price"][u"amount"].toDouble(), 2);
    // A rare weapon is searched by its class, so the stand-in answers with the item of its own
    // listings file rather than the searched base.
    EXPECT_EQ(listings.at(0)[u"item"][u"baseType"].toString(), u"Vaal Regalia");
}

// Chaos and divine prices, a bait, a seller twice, a listing in mirrors and one without a
// price: the summary counts nine sellers between 40 and 80 chaos.
const char *const mixedListings = R"({"search": {"results": 13,
    "prices": [[5, "chaos"], [40, "chaos"], [0.3, "divine"], [50, "chaos"], [1, "mirror"], [55, "chaos"], null,
               [0.4, "divine"], [45, "chaos"], [60, "chaos"], [70, "chaos"], [80, "chaos"], [52, "chaos"]],
    "sellers": ["Lure#1", "Ash#2", "Birch#3", "Cedar#4", "Glass#5", "Dogwood#6", "Quiet#7", "Elm#8", "Ash#2",
                "Fir#9", "Gorse#10", "Hazel#11", "Ivy#12"]}})";

TEST_F(TradeCli, PriceSummarizesTheCheapestSellersAtTheExchangesDivineRate)
{
    // The same script is used for both the text run and the JSON run below.
    QJsonObject script = QJsonDocument::fromJson(mixedListings).object();
    ASSERT_TRUE(script.contains(u"search"));
    service().setScript(script);
    const ProcessRun text = run({u"price"_s, item(u"rare-ring"_s), u"--league"_s, u"Mirage"_s});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    ASSERT_GE(text.lines().size(), 3) << text.out.toStdString();
    EXPECT_EQ(text.lines().at(1), "Typical price: 55 chaos (9 sellers, 40–80 chaos; 1 divine = 160 chaos)");
    EXPECT_EQ(text.lines().at(2).simplified(), "Price Seller Age iLvl");
    // 18 lines: three header lines, one row for each of the 13 listings, the count line, and the
    // link.
    EXPECT_EQ(text.lines().size(), 18) << "every listing stays in the table";

    // The rate comes from the exchange: chaos offered for divine in the same league.
    const QList<QJsonObject> exchanges = service().requests(u"/api/trade/exchange/");
    // The divine rate is asked for with a single exchange request in the searched league.
    ASSERT_EQ(exchanges.size(), 1);
    EXPECT_EQ(exchanges.first().value(u"path").toString(), u"/api/trade/exchange/Mirage");
    EXPECT_TRUE(
        exchanges.first().value(u"body").toString().contains(uR"("have":["chaos"],"want":["divine"])"));

    // The script is set again before the second run.
    service().setScript(script);
    const ProcessRun json = run({u"price"_s, item(u"rare-ring"_s), u"--league"_s, u"Mirage"_s, u"--json"_s});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QJsonObject result = QJsonDocument::fromJson(json.out).object();
    // The JSON keeps all 13 listings, including the bait, the mirror listing, and the one without
    // a price.
    EXPECT_EQ(result.value(u"listings").toArray().size(), 13);
    EXPECT_EQ(
        result.value(u"summary").toObject(),
        QJsonDocument::fromJson(R"({"currency": "chaos", "typical": 55, "low": 40, "high": 80, "sellers": 9,
                                          "thin": false, "divineInChaos": 160})")
            .object());
}

TEST_F(TradeCli, PriceWithoutTheDivineRateCountsTheCurrencyMostListingsUse)
{
    // The exchange fails: the item is priced all the same, its divine listings left out.
    QJsonObject script = QJsonDocument::fromJson(mixedListings).object();
    ASSERT_TRUE(script.contains(u"search"));
    // The exchange answers its first request with status 500.
    script.insert(u"exchange"_s, QJsonDocument::fromJson(R"({"failOn": {"1": {"status": 500}}})").object());
    service().setScript(script);
    const ProcessRun r = run({u"price"_s, item(u"rare-ring"_s), u"--league"_s, u"Mirage"_s, u"--json"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject result = QJsonDocument::fromJson(r.out).object();
    EXPECT_EQ(result.value(u"listings").toArray().size(), 13);
    // At 160 chaos, the divine listings would be 0.3 × 160 = 48 and 0.4 × 160 = 64 chaos. Without
    // a rate those two are left out, which leaves seven sellers, 40 to 80 chaos, with 55 still in
    // the middle; divineInChaos is null.
    EXPECT_EQ(
        result.value(u"summary").toObject(),
        QJsonDocument::fromJson(R"({"currency": "chaos", "typical": 55, "low": 40, "high": 80, "sellers": 7,
                                          "thin": false, "divineInChaos": null})")
            .object());
    // The failed rate request is not retried.
    EXPECT_EQ(service().requests(u"/api/trade/exchange/").size(), 1);
}

TEST_F(TradeCli, PriceSaysWhenTheSummaryRestsOnFewSellersAndGivesNoneWithoutAPrice)
{
    // Two results, priced 2 and 5 chaos, give the same thin summary as the unique belt above.
    service().setScript(QJsonDocument::fromJson(R"({"search": {"results": 2}})").object());
    const ProcessRun thin = run({u"price"_s, item(u"rare-ring"_s), u"--league"_s, u"Mirage"_s});
    ASSERT_EQ(thin.exitCode, 0) << thin.err.toStdString();
    ASSERT_GE(thin.lines().size(), 2);
    EXPECT_EQ(thin.lines().at(1),
              "Typical price: 3.5 chaos (2 sellers, 2–5 chaos; 1 divine = 160 chaos). Few sellers.");

    // Nothing to count: no summary, and no question for the rate.
    service().setScript(
        QJsonDocument::fromJson(R"({"search": {"results": 2, "withoutPrice": [0, 1]}})").object());
    const ProcessRun none = run({u"price"_s, item(u"rare-ring"_s), u"--league"_s, u"Mirage"_s, u"--json"_s});
    ASSERT_EQ(none.exitCode, 0) << none.err.toStdString();
    const QJsonObject result = QJsonDocument::fromJson(none.out).object();
    // The summary key is present but null, so readers of the JSON can tell "no summary" apart from
    // a missing field.
    EXPECT_TRUE(result.contains(u"summary"));
    EXPECT_TRUE(result.value(u"summary").isNull());
    EXPECT_TRUE(service().requests(u"/api/trade/exchange/").isEmpty());
}

TEST_F(TradeCli, PriceAlignsSellersByTheColumnsTheirNamesTake)
{
    service().setScript(QJsonDocument::fromJson(R"({"search": {"results": 2,
        "sellers": ["강철의기사#1", "EmberWarden#2"]}})")
                            .object());
    const ProcessRun r = run({u"price"_s, item(u"rare-ring"_s), u"--league"_s, u"Mirage"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_GE(r.lines().size(), 5) << r.out.toStdString();
    // Five Hangul syllables take ten columns: the age column starts where it does below.
    const QString wide = QString::fromUtf8(r.lines().at(3));
    const QString narrow = QString::fromUtf8(r.lines().at(4));
    // Padding is counted in display columns, so the status starts right after the wide name's ten
    // columns.
    EXPECT_TRUE(wide.startsWith(u"2.0 chaos       강철의기사 (online)"_s)) << wide.toStdString();
    // The wide name takes five more columns than it has characters, so the same column falls five
    // characters earlier in that line.
    EXPECT_EQ(wide.indexOf(u"25 seconds ago"_s) + 5, narrow.indexOf(u"1 minute ago"_s))
        << r.out.toStdString();
}

TEST_F(TradeCli, PriceShowsRetryWaitsWhileItWaits)
{
    // The first search is answered with one rate-limit response before the results.
    service().setScript(QJsonDocument::fromJson(R"({"search": {"rateLimited": 1, "results": 2}})").object());
    const ProcessRun r = run({u"price"_s, item(u"rare-ring"_s), u"--league"_s, u"Mirage"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Each wait is reported on stderr, first by the retry message and then by the waiting line;
    // stdout still holds the full seven-line table.
    EXPECT_EQ(r.err, "tessivar-cli: Rate limit exceeded on search. Retrying in 1.000000s (Attempt 1/3)\n"
                     "tessivar-cli: Waiting 1 s for the trade site's rate limit\n");
    EXPECT_EQ(r.lines().size(), 7);
}

TEST_F(TradeCli, PriceOfSeveralItemsKeepsToTheTradeSitesRateLimit)
{
    // The service announces a rate-limit rule on its search answers, and the CLI must space the
    // five searches by it without receiving any 429 response.
    service().setScript(
        QJsonDocument::fromJson(R"({"search": {"rules": {"Ip": "2:4:60"}, "results": 2}})").object());
    const QStringList items{item(u"rare-ring"_s), item(u"unique-belt"_s), item(u"weapon"_s),
                            item(u"rare-map"_s), item(u"unique-gloves-advanced"_s)};
    const ProcessRun r = run(QStringList{u"price"_s, u"--league"_s, u"Mirage"_s, u"--json"_s} + items);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    // One result per item, in order, and five searches without a single 429.
    ASSERT_EQ(r.lines().size(), 5) << r.out.toStdString();
    for (const QByteArray &line : r.lines())
        EXPECT_EQ(QJsonDocument::fromJson(line).object().value(u"listings").toArray().size(), 2);
    const QList<QJsonObject> searches = service().requests(u"/api/trade/search/");
    ASSERT_EQ(searches.size(), 5);
    // The second search is the unique belt's, which shows that the items are searched in argument
    // order.
    EXPECT_TRUE(searches.at(1).value(u"body").toString().contains(u"Headhunter"));
    // The third search comes at least 4000 ms after the first, which is the wait this rule forces
    // on the CLI.
    EXPECT_GE(searches.at(2).value(u"atMs").toInteger() - searches.at(0).value(u"atMs").toInteger(), 4000);
    // The divine rate is asked once for all five.
    EXPECT_EQ(service().requests(u"/api/trade/exchange/").size(), 1);
    for (const QByteArray &line : r.lines())
        EXPECT_EQ(QJsonDocument::fromJson(line).object().value(u"summary")[u"divineInChaos"].toDouble(), 160);
    EXPECT_FALSE(r.err.contains("Rate limit exceeded")) << r.err.toStdString();
    // Stderr may hold only waiting lines of 1 to 4 seconds, and at least one of them.
    EXPECT_TRUE(QRegularExpression(u"^(tessivar-cli: Waiting [1-4] s for the trade site's rate limit\\n)+$"_s)
                    .match(QString::fromUtf8(r.err))
                    .hasMatch())
        << r.err.toStdString();
}

TEST_F(TradeCli, PriceShowsTheWaitTheTradeSiteAsksFor)
{
    // One rate-limited answer that asks for a 2-second wait.
    service().setScript(
        QJsonDocument::fromJson(R"({"search": {"rateLimited": 1, "retryAfter": 2, "results": 2}})").object());
    const ProcessRun r = run({u"price"_s, item(u"rare-ring"_s), u"--league"_s, u"Mirage"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, "tessivar-cli: Rate limit exceeded on search. Retrying in 2.000000s (Attempt 1/3)\n"
                     "tessivar-cli: Waiting 2 s for the trade site's rate limit\n");
    const QList<QJsonObject> searches = service().requests(u"/api/trade/search/");
    ASSERT_EQ(searches.size(), 2);
    // The retried search comes at least 2000 ms after the first one.
    EXPECT_GE(searches.at(1).value(u"atMs").toInteger() - searches.at(0).value(u"atMs").toInteger(), 2000);
}

TEST_F(TradeCli, PriceSendsNothingMoreWhileTheTradeSiteAsksForALongWait)
{
    // Every search is rate limited and asks for 60 seconds, longer than the CLI is willing to
    // wait.
    service().setScript(
        QJsonDocument::fromJson(R"({"search": {"rateLimited": 10, "retryAfter": 60}})").object());
    const ProcessRun r =
        run({u"price"_s, u"--league"_s, u"Mirage"_s, u"--json"_s, item(u"rare-ring"_s), item(u"weapon"_s)});
    // Exit code 5, with a null result line for each item, so the output still lines up with the
    // arguments.
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_EQ(r.out, "null\nnull\n");
    const QStringList errors = QString::fromUtf8(r.err).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(errors.size(), 2) << r.err.toStdString();
    EXPECT_EQ(errors.at(0),
              u"tessivar-cli: %1: The trade site asks to wait 60 s before the next search."_s.arg(
                  item(u"rare-ring"_s)));
    // The second item is reported after the first one's time has already passed, so it may say 59
    // rather than 60.
    EXPECT_TRUE(
        QRegularExpression(u"^tessivar-cli: .*weapon.txt: The trade site asks to wait (59|60) s before "
                           u"the next search\\.$"_s)
            .match(errors.at(1))
            .hasMatch())
        << errors.at(1).toStdString();
    // After the first long-wait answer, no further search is sent, not even for the second item.
    EXPECT_EQ(service().requests(u"/api/trade/search/").size(), 1);
}

TEST_F(TradeCli, PriceGoesOnPastATextThatIsNotAnItem)
{
    QTemporaryDir dir;
    const QString note = writeNote(dir);
    ASSERT_FALSE(note.isEmpty());
    service().setScript(QJsonDocument::fromJson(R"({"search": {"results": 1}})").object());
    // The note comes first, so the ring is still priced after a text that fails to parse.
    const ProcessRun r =
        run({u"price"_s, u"--league"_s, u"Mirage"_s, u"--json"_s, note, item(u"rare-ring"_s)});
    // Exit code 3 reports the unparsed text even though the other item succeeded.
    EXPECT_EQ(r.exitCode, 3);
    ASSERT_EQ(r.lines().size(), 2) << r.out.toStdString();
    EXPECT_EQ(r.lines().at(0), "null");
    EXPECT_EQ(QJsonDocument::fromJson(r.lines().at(1)).object().value(u"listings").toArray().size(), 1);
}

TEST_F(TradeCli, PriceErrorsPrintTheDescriptionAndExitWithFive)
{
    // One fetch request fails with a 503 whose body is the message that should reach the player.
    service().setScript(
        QJsonDocument::fromJson(
            R"({"fetch": {"failOn": {"2": {"status": 503, "body": "The trade site is down for maintenance."}}}})")
            .object());
    const ProcessRun r = run({u"price"_s, item(u"rare-ring"_s), u"--league"_s, u"Mirage"_s});
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    // Only the body of the error is printed, after the program's name prefix, and stdout stays
    // empty.
    EXPECT_EQ(r.err, "tessivar-cli: The trade site is down for maintenance.\n");
}

TEST_F(TradeCli, PriceOfATextThatIsNotAnItemExitsWithThree)
{
    QTemporaryDir dir;
    const QString note = writeNote(dir);
    ASSERT_FALSE(note.isEmpty());
    const ProcessRun r = run({u"price"_s, note, u"--league"_s, u"Mirage"_s});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_TRUE(r.err.contains("is not a Path of Exile item")) << r.err.toStdString();
    // A text that does not parse stops the command before any request is sent.
    EXPECT_TRUE(service().requests().isEmpty());
}

TEST_F(TradeCli, LeaguesListsTheSearchableLeaguesWithTheDefaultMarked)
{
    const ProcessRun text = run({u"leagues"_s});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    // The text output puts each league id on its own line and marks the default one.
    EXPECT_EQ(text.out, "Standard\nMirage  (default)\nRuthless Mirage\nGauntlet Race (E042)\n");

    const ProcessRun json = run({u"leagues"_s, u"--json"_s});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    EXPECT_EQ(
        json.out,
        R"json({"leagues":[{"id":"Standard","isPopular":true},{"id":"Mirage","isPopular":true},{"id":"Ruthless Mirage","isPopular":true},{"id":"Gauntlet Race (E042)","isPopular":true}],"defaultLeagueId":"Mirage"})json"
        "\n");
    const QJsonObject request = service().requests().first().toObject();
    // The leagues request asks only for the main leagues of the pc realm.
    EXPECT_EQ(request.value(u"query").toString(), u"type=main&realm=pc");
}

TEST_F(TradeCli, LeaguesFailureExitsWithFive)
{
    // The league answer scripted here has a list and nothing else; reading it fails, the error
    // names the missing "rules" key, and the exit code is 5, as for other trade errors.
    service().setScript(QJsonDocument::fromJson(R"({"leagues": {"list": [{"id": "Mirage"}]}})").object());
    const ProcessRun r = run({u"leagues"_s});
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_TRUE(r.err.startsWith("tessivar-cli: Key \"rules\" not found")) << r.err.toStdString();
}

} // namespace
