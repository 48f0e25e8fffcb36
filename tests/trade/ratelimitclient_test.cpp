// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The client's rate-limit behaviour against the stand-in trade service over HTTP: pacing
// to the announced rules, Retry-After, restrictions and what the caller is told while it
// waits. Times are the stand-in's own request times, and only lower bounds are checked.
#include "logcapture.h"
#include "runtask.h"
#include "trade/apierror.h"
#include "trade/poetradeapi.h"
#include "trade/ratelimitgovernor.h"
#include "tradeclienttest.h"

#include <QJsonDocument>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Drives PoETradeAPI searches against a scripted trade service that records each request with its
// own arrival time, and checks how the client paces, waits, retries or refuses under rate limits.
// Each test scripts the service first, runs tasks to completion with runTask, then reads back the
// service's request log and, where needed, the critical messages logged under the network category
// and the waits announced through a CancellationToken's notifier. Timings are compared only as
// lower bounds on the gaps between recorded request times.
class RateLimitClientTest : public TradeClientTest
{
protected:
    PoETradeAPI api{&network(), fastRetries};

    static QJsonObject script(const char *json) { return QJsonDocument::fromJson(json).object(); }
    static TradeQueryPayload query()
    {
        TradeQueryPayload payload;
        payload.query.status.option = u"online"_s;
        return payload;
    }
    // Arrival times in milliseconds of the requests to the search path, in the order the service
    // recorded them; the tests compare only their differences.
    QList<qint64> searchTimes()
    {
        QList<qint64> times;
        for (const QJsonObject &request : service().requests(u"/api/trade/search/"))
            times.append(request.value(u"atMs").toInteger());
        return times;
    }
};

// The waits a token was told about, in order (0: a wait is over).
struct WaitRecorder
{
    explicit WaitRecorder(const CancellationToken &token)
    {
        // The notifier itself is the connection context, and each announced value is appended as
        // it comes, so one wait followed by its end records two entries such as 3980 then 0.
        QObject::connect(token.notifier(), &CancellationNotifier::rateLimitWait, token.notifier(),
                         [this](qint64 ms) { waits.append(ms); });
    }
    QList<qint64> waits;
};

TEST_F(RateLimitClientTest, SearchesArePacedToTheAnnouncedRuleWithoutA429)
{
    // Two searches fit in the rule's window, so of three searches the third must wait for the
    // window the first one opened, which is why the first and third requests are at least 4000 ms
    // apart.
    service().setScript(script(R"({"search": {"rules": {"Ip": "2:4:60"}}})"));
    const LogCapture log("org.tessivar.network");
    CancellationToken token;
    const WaitRecorder recorder(token);
    for (int i = 0; i < 3; ++i) {
        const auto outcome = runTask(api.search(query(), u"Mirage"_s, token));
        ASSERT_TRUE(outcome.value.has_value()) << i << ": " << outcome.errorText().toStdString();
    }

    const QList<qint64> times = searchTimes();
    ASSERT_EQ(times.size(), 3);
    EXPECT_GE(times.at(2) - times.at(0), 4000);
    EXPECT_TRUE(log.messages(QtCriticalMsg).isEmpty())
        << log.messages(QtCriticalMsg).join(u'\n').toStdString();
    // One wait, announced with its length and then as over.
    ASSERT_EQ(recorder.waits.size(), 2);
    // The announced wait covers most of the 4 s window but may not exceed the window plus the
    // governor's safety margin.
    EXPECT_GT(recorder.waits.at(0), 3000);
    EXPECT_LE(recorder.waits.at(0), 4000 + RateLimitGovernor::safetyMargin.count());
    EXPECT_EQ(recorder.waits.at(1), 0);
}

TEST_F(RateLimitClientTest, AShortRetryAfterIsWaitedInsteadOfTheSchedule)
{
    // The first answer is a 429 with Retry-After 2, so the client waits those 2 s and the second
    // attempt succeeds: two requests at least 2000 ms apart and one retry message.
    service().setScript(script(R"({"search": {"rateLimited": 1, "retryAfter": 2}})"));
    const LogCapture log("org.tessivar.network");
    const auto outcome = runTask(api.search(query(), u"Mirage"_s, {}));

    ASSERT_TRUE(outcome.value.has_value()) << outcome.errorText().toStdString();
    const QList<qint64> times = searchTimes();
    ASSERT_EQ(times.size(), 2);
    EXPECT_GE(times.at(1) - times.at(0), 2000);
    EXPECT_EQ(log.messages(QtCriticalMsg),
              QStringList{u"Rate limit exceeded on search. Retrying in 2.000000s (Attempt 1/3)"_s});
}

TEST_F(RateLimitClientTest, ALongRetryAfterFailsAtOnceAndBlocksThatPolicyOnly)
{
    // Retry-After 60 is long enough that the client gives up on the first 429 instead of retrying,
    // although the script would refuse ten times.
    service().setScript(script(R"({"search": {"rateLimited": 10, "retryAfter": 60}})"));
    const auto first = runTask(api.search(query(), u"Mirage"_s, {}));
    const auto error = first.errorAs<APIError>();
    ASSERT_TRUE(error.has_value()) << first.errorText().toStdString();
    EXPECT_EQ(error->kind(), APIError::Kind::rateLimited);
    EXPECT_EQ(error->description(), u"The trade site asks to wait 60 s before the next search.");
    EXPECT_EQ(error->retryAfterSeconds(), 60);

    // A search during the restriction sends nothing; a targeted search is a search too.
    const auto second = runTask(api.search(query(), u"Mirage"_s, {}));
    EXPECT_TRUE(second.errorText().startsWith(u"The trade site asks to wait "))
        << second.errorText().toStdString();
    // Only a base type is set, which is enough for createTargetedQuery to build a search that then
    // meets the same restriction.
    TradeFetchResult::ItemListing listing;
    listing.item.baseType = u"Two-Stone Ring"_s;
    const auto targeted = runTask(api.createTargetedQuery(listing, u"Mirage"_s, {}));
    EXPECT_TRUE(targeted.errorAs<APIError>().has_value()) << targeted.errorText().toStdString();
    // Only the very first search reached the service; both later calls were refused without a
    // request.
    EXPECT_EQ(service().requests(u"/api/trade/search/").size(), 1);

    // The leagues are another policy.
    EXPECT_TRUE(runTask(api.fetchLeagues({})).value.has_value());
}

TEST_F(RateLimitClientTest, AnActiveRestrictionInTheStateCountsLikeRetryAfter)
{
    // A 429 with no Retry-After whose Ip state reports 30 in its third field; the client takes
    // that as the wait and, because it is long, fails at once with no retry.
    service().setScript(script(R"({"search": {"failOn": {"1": {"status": 429, "body": "slow down",
        "headers": {"X-Rate-Limit-Policy": "trade-search-request-limit", "X-Rate-Limit-Rules": "Ip",
                    "X-Rate-Limit-Ip": "8:10:30", "X-Rate-Limit-Ip-State": "9:10:30"}}}}})"));
    const auto outcome = runTask(api.search(query(), u"Mirage"_s, {}));
    EXPECT_EQ(outcome.errorText(), u"The trade site asks to wait 30 s before the next search.");
    EXPECT_EQ(service().requests().size(), 1);
}

TEST_F(RateLimitClientTest, Without429HeadersTheScheduleStaysAsItWas)
{
    // Malformed headers on the 429s change nothing: 1, 2, 4 (here 10, 20, 40 ms) and give up.
    service().setScript(script(R"({"search": {"rateLimited": 10, "failOn": {"1": {"headers":
        {"Retry-After": "soon", "X-Rate-Limit-Rules": "Ip", "X-Rate-Limit-Ip": "x:y:z"}}}}})"));
    const LogCapture log("org.tessivar.network");
    const auto outcome = runTask(api.search(query(), u"Mirage"_s, {}));
    EXPECT_EQ(outcome.errorText(), u"Rate limit exceeded. Please wait a moment before searching again.");
    // Four requests are the first attempt plus three retries, each retry logged once at critical
    // level before the generic message is returned.
    EXPECT_EQ(service().requests().size(), 4);
    EXPECT_EQ(log.messages(QtCriticalMsg).size(), 3);
}

TEST_F(RateLimitClientTest, CancellingDuringARateLimitWaitEndsAtOnceWithNothingSent)
{
    // One search per window: the first search here takes the only slot, so the next one would have
    // to wait close to a minute.
    service().setScript(script(R"({"search": {"rules": {"Ip": "1:60:60"}}})"));
    ASSERT_TRUE(runTask(api.search(query(), u"Mirage"_s, {})).value.has_value());

    CancellationToken token;
    QList<qint64> waits;
    QObject::connect(token.notifier(), &CancellationNotifier::rateLimitWait, token.notifier(),
                     [&](qint64 ms) {
                         waits.append(ms);
                         // The cancel is queued on the event loop instead of being called inside
                         // the handler, and only for the announcing value, not for the closing 0.
                         if (ms > 0)
                             QTimer::singleShot(0, [&] { token.cancel(); });
                     });
    const auto outcome = runTask(api.search(query(), u"Mirage"_s, token));

    EXPECT_TRUE(outcome.errorAs<CancelledError>().has_value()) << outcome.errorText().toStdString();
    ASSERT_EQ(waits.size(), 2);
    EXPECT_GT(waits.at(0), 50'000);
    EXPECT_EQ(waits.at(1), 0); // the status is cleared however the wait ends
    EXPECT_EQ(service().requests().size(), 1);
}

// The seconds are rounded to the nearest whole second, so both 4250 ms and 3600 ms show 4, yet a
// wait of 1 ms still shows 1 s instead of 0.
TEST(RateLimitWaitText, SaysTheSecondsLeftAndNeverZero)
{
    EXPECT_EQ(rateLimitWaitText(4000ms), u"Waiting 4 s for the trade site's rate limit");
    EXPECT_EQ(rateLimitWaitText(4250ms), u"Waiting 4 s for the trade site's rate limit");
    EXPECT_EQ(rateLimitWaitText(3600ms), u"Waiting 4 s for the trade site's rate limit");
    EXPECT_EQ(rateLimitWaitText(1ms), u"Waiting 1 s for the trade site's rate limit");
}

} // namespace
