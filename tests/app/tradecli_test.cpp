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
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One data directory and one trade service process are created per suite and shared by every test
// in it. SetUp only resets the service's script.
class TradeCli : public ::testing::Test
{
protected:
    // The data directory is made first. An ASSERT that fails here returns from this function
    // early, so s_service stays null and the service is never started.
    static void SetUpTestSuite()
    {
        s_dataDir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(s_dataDir->isValid());
        const QString error = TestItems::writeFixtureDatabase(s_dataDir->path());
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        s_service = std::make_unique<FakeTradeServiceProcess>();
    }
    // The service is stopped before the directory it may read from is removed.
    static void TearDownTestSuite()
    {
        s_service.reset();
        s_dataDir.reset();
    }
    // A test that scripts nothing gets the service's default answers, whatever script the previous
    // test set.
    void SetUp() override
    {
        ASSERT_TRUE(s_service->isRunning());
        s_service->setScript({});
    }

    // The CLI is pointed at the shared service through TESSIVAR_TRADE_API_URL.
    // TESSIVAR_TRADE_SITE_URL and QT_LOGGING_RULES are removed from the inherited environment so
    // the printed links start with the default site address and the caller's logging rules add
    // nothing to stderr, which several tests compare exactly.
    static ProcessRun run(QStringList arguments)
    {
        arguments << u"--data-dir"_s << s_dataDir->path();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"TESSIVAR_TRADE_API_URL"_s, s_service->apiBaseUrl());
        environment.remove(u"TESSIVAR_TRADE_SITE_URL"_s);
        environment.remove(u"QT_LOGGING_RULES"_s);
        return runProcess(QString::fromUtf8(TESSIVAR_CLI_PATH), arguments, {}, environment);
    }

    static QString item(const QString &name)
    {
        return TestItems::dataDir() + u"/items/"_s + name + u".txt"_s;
    }
    static FakeTradeServiceProcess &service() { return *s_service; }
    static QString dataDir() { return s_dataDir->path(); }

private:
    static inline std::unique_ptr<QTemporaryDir> s_dataDir;
    static inline std::unique_ptr<FakeTradeServiceProcess> s_service;
};

// The expected output is built in this process by the same steps the CLI takes: parse, setup,
// initial options, then the three flags. The output must equal that body plus one newline.
TEST_F(TradeCli, QuerySendsWhatTheWindowWouldSendWithThePlayersChoices)
{
    const ProcessRun r = run({u"query"_s, u"--offline"_s, u"--listed"_s, u"1week"_s, u"--currency"_s,
                              u"chaos_divine"_s, item(u"rare-ring"_s)});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    // The same body, built in this process from the same item and choices.
    const PoEDatabase &db = TestDatabase::fixture(); // what the program was given with --data-dir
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
    // --offline asks for status "any", whereas the searches below without it ask for "online" or
    // "securable".
    EXPECT_TRUE(r.out.contains(R"("status":{"option":"any"})"));
    EXPECT_TRUE(r.out.contains(
        R"("trade_filters":{"filters":{"indexed":{"option":"1week"},"price":{"option":"chaos_divine"}}})"));
}

// Each file gives one line in argument order. The currency stack gets an exchange body with have
// and want lists, and the unique belt gets a search body.
TEST_F(TradeCli, QueryPrintsTheExchangeBodyForABulkItemAndOneLinePerFile)
{
    const ProcessRun r = run({u"query"_s, u"--merchant-only"_s, item(u"currency"_s), item(u"unique-belt"_s)});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Two files on the command line give exactly two output lines.
    ASSERT_EQ(r.lines().size(), 2);
    EXPECT_EQ(
        r.lines().at(0),
        R"({"engine":"new","query":{"status":{"option":"online"},"have":["chaos","divine"],"want":["chaos"]},"sort":{"have":"asc"}})");
    EXPECT_TRUE(
        r.lines().at(1).startsWith(R"({"query":{"status":{"option":"securable"},"name":"Headhunter")"))
        << r.lines().at(1).toStdString();
    EXPECT_TRUE(service().requests().isEmpty()); // query only prints
}

// "3d" and "exalted" are not among the offered choices. Each is refused as a usage error with exit
// code 2 before anything is printed to stdout.
TEST_F(TradeCli, QueryRefusesAChoiceThatIsNotOffered)
{
    for (const QStringList &flags :
         {QStringList{u"--listed"_s, u"3d"_s}, QStringList{u"--currency"_s, u"exalted"_s}}) {
        const ProcessRun r = run(QStringList{u"query"_s} + flags + QStringList{item(u"rare-ring"_s)});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains("must be one of")) << r.err.toStdString();
    }
}

// With the default script the output is a title line, a column header, 20 listings, a count line
// and a link: 24 lines in all.
TEST_F(TradeCli, PricePrintsTheCheapestListingsOfARare)
{
    const ProcessRun r = run({u"price"_s, item(u"rare-ring"_s), u"--league"_s, u"Hardcore Mirage"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.lines();
    ASSERT_EQ(lines.size(), 24) << r.out.toStdString();
    EXPECT_EQ(lines.at(0), "Storm Knuckle Two-Stone Ring · Hardcore Mirage");
    EXPECT_EQ(lines.at(1).simplified(), "Price Seller Age iLvl");
    // Listed 25 seconds before the answer; a slow run may see a second or two more.
    EXPECT_TRUE(QRegularExpression(u"^2\\.0 chaos EmberWarden \\(online\\) 2\\d seconds ago 84$"_s)
                    .match(QString::fromUtf8(lines.at(2).simplified()))
                    .hasMatch())
        << lines.at(2).toStdString();
    EXPECT_EQ(lines.at(3).simplified(), "5.0 chaos Quillbrand (afk) 1 minute ago 82");
    EXPECT_EQ(lines.at(4).simplified(), "8.0 chaos Verdigris_Vow (offline) 12 minutes ago 79");
    // A listing without a character name shows the account name in its place.
    EXPECT_EQ(lines.at(6).simplified(),
              "14.0 chaos sunder_and_sons#5106 (online) 1 day ago 75"); // no character name
    EXPECT_EQ(lines.at(11).simplified(), "29.0 chaos Quillbrand (afk) 1 year ago 82");
    EXPECT_EQ(lines.at(22), "20 of 1342 listings shown.");
    EXPECT_TRUE(lines.at(23).startsWith("https://www.pathofexile.com/trade/search/Hardcore%20Mirage/"));

    // The league name is percent-encoded in the search path, so the space in "Hardcore Mirage"
    // becomes %20.
    const QList<QJsonObject> searches = service().requests(u"/api/trade/search/");
    ASSERT_EQ(searches.size(), 1);
    EXPECT_EQ(searches.first().value(u"path").toString(), u"/api/trade/search/Hardcore%20Mirage");
    // The 20 listings shown were fetched in two requests after the single search.
    EXPECT_EQ(service().requests(u"/api/trade/fetch/").size(), 2);
}

// Without --league the CLI asks the leagues endpoint once and searches in its default league,
// Mirage. Listing index 2 is scripted without a price, so its row shows "Offer" in the price
// column.
TEST_F(TradeCli, PriceOfAUniqueSearchesByNameInTheDefaultLeague)
{
    service().setScript(
        QJsonDocument::fromJson(R"({"search": {"results": 3, "withoutPrice": [2]}})").object());
    const ProcessRun r = run({u"price"_s, item(u"unique-belt"_s)});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.lines();
    // Title, header, the three scripted listings, the count line and the link make 7 lines.
    ASSERT_EQ(lines.size(), 7) << r.out.toStdString();
    EXPECT_EQ(lines.at(0), "Headhunter Leather Belt · Mirage");
    EXPECT_EQ(lines.at(4).simplified(), "Offer Verdigris_Vow (offline) 12 minutes ago 79");
    EXPECT_EQ(lines.at(5), "3 of 3 listings shown.");

    const QList<QJsonObject> searches = service().requests(u"/api/trade/search/");
    ASSERT_EQ(searches.size(), 1);
    EXPECT_EQ(searches.first().value(u"path").toString(), u"/api/trade/search/Mirage");
    EXPECT_TRUE(
        searches.first().value(u"body").toString().contains(uR"("name":"Headhunter","type":"Leather Belt")"));
    EXPECT_EQ(service().requests(u"/api/leagues").size(), 1);
}

// A currency stack goes through the exchange endpoint. Prices are shown per unit and the last
// column holds the stock.
TEST_F(TradeCli, PriceOfACurrencyStackListsUnitPricesAndStock)
{
    const ProcessRun r = run({u"price"_s, item(u"currency"_s), u"--league"_s, u"Mirage"_s, u"--offline"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.lines();
    // Title, header, six listings, the count line and the link make 10 lines.
    ASSERT_EQ(lines.size(), 10) << r.out.toStdString();
    EXPECT_EQ(lines.at(0), "Chaos Orb · Mirage");
    EXPECT_EQ(lines.at(1).simplified(), "Price Seller Age Stock");
    EXPECT_EQ(lines.at(2).simplified(), "0.1 divine IronLedger (online) 3 hours ago 400"); // 1 divine for 20
    EXPECT_EQ(lines.at(3).simplified(), "9.0 chaos quietmarket#5502 (online) 1 day ago 120");
    EXPECT_EQ(lines.at(4).simplified(),
              "9.0 chaos HoneyScale (online) 12 minutes ago 9"); // same price, less stock
    EXPECT_EQ(lines.at(5).simplified(), "9.5 chaos TallyMarks (afk) 1 minute ago 15"); // 19 chaos for 2
    EXPECT_EQ(lines.at(8), "6 of 7 listings shown.");
    EXPECT_TRUE(lines.at(9).startsWith("https://www.pathofexile.com/trade/exchange/Mirage/"));

    const QList<QJsonObject> exchanges = service().requests(u"/api/trade/exchange/");
    ASSERT_EQ(exchanges.size(), 1);
    // --offline turns into status "any" in the exchange body as well.
    EXPECT_TRUE(exchanges.first().value(u"body").toString().contains(uR"("status":{"option":"any"})"));
}

// --json prints the whole trade result as a single JSON line. The scripted 12 results and total of
// 40 come back as 12 listings and "total": 40.
TEST_F(TradeCli, PriceAsJsonPrintsTheTradeResult)
{
    service().setScript(QJsonDocument::fromJson(R"({"search": {"results": 12, "total": 40}})").object());
    const ProcessRun r = run({u"price"_s, item(u"weapon"_s), u"--league"_s, u"Mirage"_s, u"--json"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_EQ(r.lines().size(), 1);
    const QJsonObject result = QJsonDocument::fromJson(r.out).object();
    EXPECT_FALSE(result.value(u"queryId").toString().isEmpty());
    EXPECT_EQ(result.value(u"total").toInt(), 40);
    const QJsonArray listings = result.value(u"listings").toArray();
    ASSERT_EQ(listings.size(), 12);
    EXPECT_EQ(listings.at(0)[u"listing"][u"price"][u"amount"].toDouble(), 2);
    EXPECT_EQ(listings.at(0)[u"item"][u"baseType"].toString(), u"Jewelled Foil");
}

// The first search answer is scripted as rate limited. The CLI reports its wait on stderr, retries
// and then prints normally: title, header, two listings, the count line and the link make 6 lines.
TEST_F(TradeCli, PriceShowsRetryWaitsWhileItWaits)
{
    service().setScript(QJsonDocument::fromJson(R"({"search": {"rateLimited": 1, "results": 2}})").object());
    const ProcessRun r = run({u"price"_s, item(u"rare-ring"_s), u"--league"_s, u"Mirage"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, "tessivar-cli: Rate limit exceeded on search. Retrying in 1.000000s (Attempt 1/3)\n");
    EXPECT_EQ(r.lines().size(), 6);
}

// The scripted 503 body text becomes the whole error message. Nothing reaches stdout, and the exit
// code is 5.
TEST_F(TradeCli, PriceErrorsPrintTheDescriptionAndExitWithFive)
{
    service().setScript(
        QJsonDocument::fromJson(
            R"({"fetch": {"failOn": {"2": {"status": 503, "body": "The trade site is down for maintenance."}}}})")
            .object());
    const ProcessRun r = run({u"price"_s, item(u"rare-ring"_s), u"--league"_s, u"Mirage"_s});
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    EXPECT_EQ(r.err, "tessivar-cli: The trade site is down for maintenance.\n");
}

// Text that is not an item exits with 3 before any request reaches the service.
TEST_F(TradeCli, PriceOfATextThatIsNotAnItemExitsWithThree)
{
    QTemporaryDir dir;
    QFile note(dir.filePath(u"note.txt"_s));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write("Hello, exile.\n");
    note.close();
    const ProcessRun r = run({u"price"_s, note.fileName(), u"--league"_s, u"Mirage"_s});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_TRUE(r.err.contains("is not a Path of Exile item")) << r.err.toStdString();
    EXPECT_TRUE(service().requests().isEmpty());
}

// In text form the default league is marked by two spaces and "(default)". In JSON form it is
// given as defaultLeagueId.
TEST_F(TradeCli, LeaguesListsTheSearchableLeaguesWithTheDefaultMarked)
{
    const ProcessRun text = run({u"leagues"_s});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_EQ(text.out, "Standard\nMirage  (default)\nRuthless Mirage\nGauntlet Race (E042)\n");

    const ProcessRun json = run({u"leagues"_s, u"--json"_s});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    EXPECT_EQ(
        json.out,
        R"json({"leagues":[{"id":"Standard","isPopular":true},{"id":"Mirage","isPopular":true},{"id":"Ruthless Mirage","isPopular":true},{"id":"Gauntlet Race (E042)","isPopular":true}],"defaultLeagueId":"Mirage"})json"
        "\n");
    // requests() without a path lists every recorded request. The first is the leagues lookup of
    // the text run, and it asks for the main pc leagues.
    const QJsonObject request = service().requests().first().toObject();
    EXPECT_EQ(request.value(u"query").toString(), u"type=main&realm=pc");
}

// A league entry lacking the "rules" key makes reading the answer fail. The reader's own message
// is printed and the exit code is 5.
TEST_F(TradeCli, LeaguesFailureExitsWithFive)
{
    service().setScript(QJsonDocument::fromJson(R"({"leagues": {"list": [{"id": "Mirage"}]}})").object());
    const ProcessRun r = run({u"leagues"_s});
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_TRUE(r.err.startsWith("tessivar-cli: Key \"rules\" not found")) << r.err.toStdString();
}

} // namespace
