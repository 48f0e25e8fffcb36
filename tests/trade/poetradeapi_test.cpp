// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The HTTP client against the stand-in trade service: headers, the 429 rule, errors and
// cancellation, seen through the league call (the simplest call) and performWithRetry.
#include "common/waituntil.h"
#include "logcapture.h"
#include "runtask.h"
#include "trade/apierror.h"
#include "trade/poetradeapi.h"
#include "tradeclienttest.h"
#include "tradetesthelpers.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

class PoETradeAPITest : public TradeClientTest
{
protected:
    PoETradeAPI api{&network(), fastRetries};

    QJsonObject script(const char *json) { return QJsonDocument::fromJson(json).object(); }
};

TEST_F(PoETradeAPITest, LeaguesRequestCarriesTheSessionHeadersAndQueryItemsInOrder)
{
    const auto outcome = runTask(api.fetchLeagues({}));
    ASSERT_TRUE(outcome.value.has_value()) << outcome.errorText().toStdString();
    EXPECT_EQ(outcome.value->first().id, u"Standard");

    const QJsonArray requests = service().requests();
    ASSERT_EQ(requests.size(), 1);
    const QJsonObject request = requests.first().toObject();
    EXPECT_EQ(request.value(u"method").toString(), u"GET");
    EXPECT_EQ(request.value(u"path").toString(), u"/api/leagues");
    EXPECT_EQ(request.value(u"query").toString(), u"type=main&realm=pc");
    const QJsonObject headers = request.value(u"headers").toObject();
    EXPECT_EQ(headers.value(u"user-agent").toString().toUtf8(), PoETradeAPI::userAgent());
    EXPECT_EQ(headers.value(u"accept").toString(), u"application/json");
    EXPECT_EQ(headers.value(u"sec-fetch-dest").toString(), u"empty");
    EXPECT_EQ(headers.value(u"sec-fetch-mode").toString(), u"cors");
    EXPECT_EQ(headers.value(u"sec-fetch-site").toString(), u"same-origin");
}

// Three 429 answers, then success, make four requests. The logged waits 0.01, 0.02 and 0.04 s
// double from the fastRetries base, and "Attempt n/3" shows a limit of three retries.
TEST_F(PoETradeAPITest, ThreeRateLimitsThenSuccessRetriesWithDoublingWaits)
{
    service().setScript(script(R"({"leagues": {"rateLimited": 3}})"));
    const LogCapture log("org.tessivar.network");
    const auto outcome = runTask(api.fetchLeagues({}));

    ASSERT_TRUE(outcome.value.has_value()) << outcome.errorText().toStdString();
    EXPECT_EQ(service().requests().size(), 4);
    EXPECT_EQ(log.messages(QtCriticalMsg),
              QStringList({u"Rate limit exceeded on leagues. Retrying in 0.010000s (Attempt 1/3)"_s,
                           u"Rate limit exceeded on leagues. Retrying in 0.020000s (Attempt 2/3)"_s,
                           u"Rate limit exceeded on leagues. Retrying in 0.040000s (Attempt 3/3)"_s}));
}

// With ten 429s scripted, the first request plus three retries makes four; the client then stops
// with a rateLimited error rather than sending a fifth.
TEST_F(PoETradeAPITest, FourRateLimitsGiveUpWithoutAFifthRequest)
{
    service().setScript(script(R"({"leagues": {"rateLimited": 10}})"));
    const auto outcome = runTask(api.fetchLeagues({}));

    const auto error = outcome.errorAs<APIError>();
    ASSERT_TRUE(error.has_value()) << outcome.errorText().toStdString();
    EXPECT_EQ(error->kind(), APIError::Kind::rateLimited);
    EXPECT_EQ(error->description(), u"Rate limit exceeded. Please wait a moment before searching again.");
    EXPECT_EQ(service().requests().size(), 4);
}

// A client built without a retry argument waits 1 s before its first retry. The elapsed time is
// checked only as a lower bound.
TEST_F(PoETradeAPITest, TheFirstRetryWaitIsOneSecond)
{
    PoETradeAPI realApi(&network());
    service().setScript(script(R"({"leagues": {"rateLimited": 1}})"));
    const LogCapture log("org.tessivar.network");
    QElapsedTimer timer;
    timer.start();
    const auto outcome = runTask(realApi.fetchLeagues({}));

    ASSERT_TRUE(outcome.value.has_value()) << outcome.errorText().toStdString();
    EXPECT_GE(timer.elapsed(), 1000); // at least: a loaded machine may take longer
    EXPECT_EQ(log.messages(QtCriticalMsg),
              QStringList{u"Rate limit exceeded on leagues. Retrying in 1.000000s (Attempt 1/3)"_s});
}

struct HttpErrorCase
{
    const char *name;
    // Sent as the "1" entry of failOn.
    const char *fault; // the first leagues answer
    int statusCode;
    QString description;
};

class HttpErrors : public PoETradeAPITest, public ::testing::WithParamInterface<HttpErrorCase>
{
};

// The error's description must be the body text as sent. Only one request may arrive, because
// non-429 statuses are not retried.
TEST_P(HttpErrors, BecomeAnErrorWithTheBodyAsDescription)
{
    service().setScript(
        {{u"leagues"_s,
          QJsonObject{
              {u"failOn"_s, QJsonObject{{u"1"_s, QJsonDocument::fromJson(GetParam().fault).object()}}}}}});
    const auto outcome = runTask(api.fetchLeagues({}));

    const auto error = outcome.errorAs<APIError>();
    ASSERT_TRUE(error.has_value()) << outcome.errorText().toStdString();
    EXPECT_EQ(error->kind(), APIError::Kind::httpError);
    EXPECT_EQ(error->statusCode(), GetParam().statusCode);
    EXPECT_EQ(error->description(), GetParam().description);
    EXPECT_EQ(service().requests().size(), 1); // only 429 is retried
}

// A JSON error body is shown as raw text rather than parsed, and non-ASCII UTF-8 text is kept. An
// empty body is replaced by "HTTP " plus the status.
const HttpErrorCase httpErrorCases[] = {
    {"serverErrorWithText", R"({"status": 500, "body": "Internal error, please try again"})", 500,
     u"Internal error, please try again"_s},
    {"jsonErrorBodyShownAsItIs",
     R"({"status": 400, "body": "{\"error\":{\"code\":2,\"message\":\"Invalid query\"}}"})", 400,
     uR"({"error":{"code":2,"message":"Invalid query"}})"_s},
    {"textInAnotherScript", R"({"status": 503, "body": "Wartungsarbeiten – bitte später"})", 503,
     u"Wartungsarbeiten – bitte später"_s},
    {"emptyBodyNamesTheStatus", R"({"status": 502, "body": ""})", 502, u"HTTP 502"_s},
};

// Each instance is named by its name field, for example HttpErrors/serverErrorWithText.
INSTANTIATE_TEST_SUITE_P(PoETradeAPI, HttpErrors, ::testing::ValuesIn(httpErrorCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PoETradeAPITest, BodyThatIsNotUtf8NamesTheStatus)
{
    // "gIH/" is the bytes 80 81 FF, which no UTF-8 text contains.
    service().setScript(script(R"({"leagues": {"failOn": {"1": {"status": 500, "bodyBase64": "gIH/"}}}})"));
    const auto outcome = runTask(api.fetchLeagues({}));
    const auto error = outcome.errorAs<APIError>();
    ASSERT_TRUE(error.has_value()) << outcome.errorText().toStdString();
    // Falls back to the same status text as an empty body.
    EXPECT_EQ(error->description(), u"HTTP 500");
}

// An HTML body, a cut-off answer and a list whose entry lacks "rules" must each become a
// DecodingError. Each must also log exactly one critical line "DecodingError: " followed by the
// description. A new capture in each pass keeps the lines of separate passes apart.
TEST_F(PoETradeAPITest, UndecodableAnswersFailWithTheDecodingErrorAndALogLine)
{
    for (const char *fault : {R"({"body": "<html>maintenance</html>"})", R"({"truncate": true})",
                              R"({"body": "[{\"id\": \"Standard\"}]"})"}) {
        service().setScript(
            {{u"leagues"_s,
              QJsonObject{{u"failOn"_s, QJsonObject{{u"1"_s, QJsonDocument::fromJson(fault).object()}}}}}});
        const LogCapture log("org.tessivar.network");
        const auto outcome = runTask(api.fetchLeagues({}));

        const auto error = outcome.errorAs<DecodingError>();
        ASSERT_TRUE(error.has_value()) << fault << ": " << outcome.errorText().toStdString();
        EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{u"DecodingError: "_s + error->description()})
            << fault;
    }
}

// A dropped connection is not retried: one request and a NetworkError.
TEST_F(PoETradeAPITest, ABrokenConnectionIsANetworkError)
{
    service().setScript(script(R"({"leagues": {"failOn": {"1": {"dropConnection": true}}}})"));
    const auto outcome = runTask(api.fetchLeagues({}));
    EXPECT_TRUE(outcome.errorAs<NetworkError>().has_value()) << outcome.errorText().toStdString();
    EXPECT_EQ(service().requests().size(), 1);
}

// The client was built before the override, so this test expects the address to be read when the
// call is made. Port 1 on loopback is expected to refuse the connection, and the NetworkError must
// carry some description.
TEST_F(PoETradeAPITest, NoServiceIsANetworkError)
{
    const TradeApiUrlOverride closed(u"http://127.0.0.1:1/api"_s);
    const auto outcome = runTask(api.fetchLeagues({}));
    const auto error = outcome.errorAs<NetworkError>();
    ASSERT_TRUE(error.has_value()) << outcome.errorText().toStdString();
    EXPECT_FALSE(error->description().isEmpty());
}

// Text that cannot form a URL fails before sending, as an invalidResponse APIError.
TEST_F(PoETradeAPITest, AnAddressThatCannotBeFormedIsAnInvalidResponse)
{
    const TradeApiUrlOverride broken(u"no scheme here"_s);
    const auto outcome = runTask(api.fetchLeagues({}));
    const auto error = outcome.errorAs<APIError>();
    ASSERT_TRUE(error.has_value()) << outcome.errorText().toStdString();
    EXPECT_EQ(error->kind(), APIError::Kind::invalidResponse);
    EXPECT_EQ(error->description(), u"Invalid response type");
}

// The answer is delayed 2000 ms against a 150 ms transfer timeout. performWithRetry is called
// directly with an empty token, so the abort must be reported as a timeout NetworkError, not a
// cancellation.
TEST_F(PoETradeAPITest, ATransferTimeOutIsTheRequestTimingOutNotACancellation)
{
    service().setScript(script(R"({"leagues": {"delayMs": 2000}})"));
    std::optional<HttpRequest> request = PoETradeURLBuilder::urlRequest(PoETradeEndpoint::leagues());
    ASSERT_TRUE(request.has_value());
    request->request.setTransferTimeout(150);
    const auto outcome = runTask(api.performWithRetry(*request, u"leagues"_s, {}));
    const auto error = outcome.errorAs<NetworkError>();
    ASSERT_TRUE(error.has_value()) << outcome.errorText().toStdString();
    EXPECT_EQ(error->description(), u"The request timed out.");
}

// The listener fires on the log line of the second retry, which comes after two requests. The
// cancel is posted with a zero timer, so it runs from the event loop outside the log handler. The
// call must then end with CancelledError and no third request.
TEST_F(PoETradeAPITest, CancellingDuringARetryWaitEndsAtOnceWithNoFurtherRequest)
{
    // Waits of 0.5 s and 1 s; the call is cancelled as the second wait begins.
    PoETradeAPI slowApi(&network(), 500ms);
    service().setScript(script(R"({"leagues": {"rateLimited": 10}})"));
    CancellationToken token;
    LogCapture log("org.tessivar.network");
    log.setListener([&](const LogCapture::Line &line) {
        if (line.message.contains(u"Attempt 2/3"))
            QTimer::singleShot(0, [&] { token.cancel(); });
    });
    const auto outcome = runTask(slowApi.fetchLeagues(token));

    EXPECT_TRUE(outcome.errorAs<CancelledError>().has_value()) << outcome.errorText().toStdString();
    EXPECT_TRUE(token.isCancelled());
    EXPECT_EQ(service().requests().size(), 2); // the third request was never sent
}

TEST_F(PoETradeAPITest, CancellingDuringASlowAnswerAbortsIt)
{
    service().setScript(script(R"({"leagues": {"delayMs": 5000}})"));
    CancellationToken token;
    QTimer::singleShot(100, [&] { token.cancel(); });
    const auto outcome = runTask(api.fetchLeagues(token));

    EXPECT_TRUE(outcome.errorAs<CancelledError>().has_value()) << outcome.errorText().toStdString();
    EXPECT_EQ(service().requests().size(), 1);
}

TEST_F(PoETradeAPITest, AManagerThatGoesAwayDuringTheAnswerEndsTheCall)
{
    service().setScript(script(R"({"leagues": {"delayMs": 5000}})"));
    auto manager = std::make_unique<QNetworkAccessManager>();
    PoETradeAPI ownApi(manager.get(), fastRetries);
    // A manager deletes its replies without finishing them; the call must end all the same.
    std::optional<TaskOutcome<QList<RemoteLeague>>> outcome;
    QObject context;
    QCoro::connect(captureOutcome(ownApi.fetchLeagues({})), &context, [&](auto ended) { outcome = ended; });
    ASSERT_TRUE(waitUntil([&] { return service().requests().size() == 1; }));
    manager.reset();
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    const auto error = outcome->errorAs<NetworkError>();
    ASSERT_TRUE(error.has_value()) << outcome->errorText().toStdString();
    EXPECT_EQ(error->description(), u"The network is not available.");
}

TEST_F(PoETradeAPITest, ACancelledTokenSendsNothing)
{
    CancellationToken token;
    token.cancel();
    const auto outcome = runTask(api.fetchLeagues(token));
    EXPECT_TRUE(outcome.errorAs<CancelledError>().has_value()) << outcome.errorText().toStdString();
    EXPECT_EQ(service().requests().size(), 0);
}

} // namespace
