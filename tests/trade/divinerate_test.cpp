// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The divine orb's chaos value from the stand-in's exchange: what is asked, how often, and
// what a failure leaves.
#include "runtask.h"
#include "trade/apierror.h"
#include "trade/divinerate.h"
#include "trade/poetradeapi.h"
#include "tradeclienttest.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Invalid text gives an empty object, as QJsonDocument::fromJson then yields a null document.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

class DivineRateTest : public TradeClientTest
{
protected:
    // One API object serves the fixture's rate, the fresh rates and the direct exchange call, so
    // their requests share one rate limit.
    std::shared_ptr<PoETradeAPI> api = std::make_shared<PoETradeAPI>(&network(), fastRetries);
    DivineRate::Clock::time_point now = DivineRate::Clock::now();
    // The rate reads the time through this lambda. Tests move now forward to cross the half-hour
    // and five-minute windows without waiting.
    DivineRate rate{api, [this] { return now; }};

    std::optional<double> ask(const QString &league = u"Mirage"_s)
    {
        const auto outcome = runTask(rate.chaosPerDivine(league, {}));
        EXPECT_FALSE(outcome.error) << outcome.errorText().toStdString();
        // The outcome holds an optional rate inside an optional value. value_or flattens a failed
        // call to no rate, and the error itself is caught by the check above.
        return outcome.value.value_or(std::nullopt);
    }
    // Counts only exchange requests, the ones a rate question makes.
    qsizetype questions() { return service().requests(u"/api/trade/exchange/").size(); }
};

TEST_F(DivineRateTest, TheMedianOfTheTenCheapestSellersWithStockOneOfferEach)
{
    // The fixture: a seller twice, one without stock, an eleventh seller past the ten.
    EXPECT_EQ(ask(u"Hardcore Mirage"_s), 160);
    const QList<QJsonObject> requests = service().requests(u"/");
    ASSERT_EQ(requests.size(), 1);
    // The space in the league name is sent percent-encoded.
    EXPECT_EQ(requests.first().value(u"path").toString(), u"/api/trade/exchange/Hardcore%20Mirage");
    EXPECT_EQ(
        requests.first().value(u"body").toString(),
        uR"({"engine":"new","query":{"status":{"option":"online"},"have":["chaos"],"want":["divine"]},"sort":{"have":"asc"}})");
}

TEST_F(DivineRateTest, AskedOncePerHalfHourInEachLeague)
{
    EXPECT_EQ(ask(), 160);
    EXPECT_EQ(ask(), 160);
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(ask(u"Standard"_s), 160);
    EXPECT_EQ(questions(), 2);

    // 29 minutes on, the kept rate answers with no new request.
    now += 29min;
    EXPECT_EQ(ask(), 160);
    EXPECT_EQ(questions(), 2);
    // At exactly 30 minutes the kept rate has expired and is asked again.
    now += 1min;
    EXPECT_EQ(ask(), 160);
    EXPECT_EQ(questions(), 3);
}

TEST_F(DivineRateTest, AFailureIsNoRateUntilItIsAskedAgainFiveMinutesLater)
{
    // Only the first exchange request fails, with a 500 status.
    service().setScript(
        json(R"({"exchange": {"failOn": {"1": {"status": 500, "body": "Internal error"}}}})"));
    EXPECT_EQ(ask(), std::nullopt);
    now += 4min;
    // A failure is kept as no rate for the next four minutes without another request.
    EXPECT_EQ(ask(), std::nullopt);
    EXPECT_EQ(questions(), 1);
    now += 1min;
    // At five minutes it asks again and now gets 160.
    EXPECT_EQ(ask(), 160);
    EXPECT_EQ(questions(), 2);
}

TEST_F(DivineRateTest, AnExchangeWithoutChaosOffersGivesNoRate)
{
    // An exchange with no offers, offers priced only in divine, and an answer carrying no offers.
    // Each gives no rate, not an error.
    for (
        const char *script :
        {R"({"exchange": {"offers": []}})",
         R"({"exchange": {"offers": [{"account": {"name": "a#1"}, "exchange": {"currency": "divine", "amount": 1},
                                       "item": {"amount": 1, "stock": 5}}]}})",
         R"({"exchange": {"failOn": {"1": {"body": "{\"id\": 5}"}}}})"}) {
        service().setScript(json(script));
        // A fresh rate for each script, so a rate kept from the previous script cannot answer.
        DivineRate fresh(api);
        const auto outcome = runTask(fresh.chaosPerDivine(u"Mirage"_s, {}));
        ASSERT_FALSE(outcome.error) << script;
        EXPECT_EQ(*outcome.value, std::nullopt) << script;
    }
}

TEST_F(DivineRateTest, ACancelledQuestionThrowsAndIsAskedAgainNextTime)
{
    const CancellationToken cancel;
    // Cancelled before the call, so the question ends in CancelledError.
    cancel.cancel();
    const auto outcome = runTask(rate.chaosPerDivine(u"Mirage"_s, cancel));
    EXPECT_TRUE(outcome.errorAs<CancelledError>().has_value());
    // The cancellation is not kept as a result: the next question is asked and gets 160.
    EXPECT_EQ(ask(), 160);
}

TEST_F(DivineRateTest, TheQuestionKeepsToTheExchangesRateLimitLikeEveryRequestOfTheClient)
{
    // One exchange request per two seconds; a second one sooner would be refused for a minute.
    service().setScript(json(R"({"exchange": {"rules": {"Ip": "1:2:60"}}})"));
    // A different query (exalted) through the same API spends the single allowed request.
    BulkTradeQueryPayload bulk;
    bulk.query.status.option = u"online"_s;
    bulk.query.have = {u"chaos"_s};
    bulk.query.want = {u"exalted"_s};
    ASSERT_FALSE(runTask(api->exchange(bulk, u"Mirage"_s, {})).error);

    EXPECT_EQ(ask(), 160);
    const QList<QJsonObject> requests = service().requests(u"/api/trade/exchange/");
    ASSERT_EQ(requests.size(), 2);
    EXPECT_GE(requests.at(1).value(u"atMs").toInteger() - requests.at(0).value(u"atMs").toInteger(), 2000);
}

} // namespace
