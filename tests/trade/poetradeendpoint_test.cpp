// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "faketradeserviceprocess.h"
#include "trade/poetradeendpoint.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct EndpointCase
{
    const char *name;
    PoETradeEndpoint endpoint;
    const char *url; // nullptr: no request can be formed
    const char *method;
};

class EndpointUrls : public ::testing::TestWithParam<EndpointCase>
{
};

TEST_P(EndpointUrls, FormsTheAddressBelowTheApiBase)
{
    const TradeApiUrlOverride base(u"https://trade.example/api"_s);
    const EndpointCase &c = GetParam();
    const std::optional<HttpRequest> request = PoETradeURLBuilder::urlRequest(c.endpoint);
    if (!c.url) {
        EXPECT_FALSE(request.has_value());
        return;
    }
    ASSERT_TRUE(request.has_value());
    // toEncoded gives the percent-encoded form, so spaces in a league show as %20 and a "/" as
    // %2F, which keeps the league in one path segment.
    EXPECT_EQ(request->request.url().toEncoded(), QByteArray(c.url));
    EXPECT_EQ(request->method, QByteArray(c.method));
    // Every request that can be formed is expected to carry a 60 000 ms transfer timeout, whatever
    // the endpoint.
    EXPECT_EQ(request->request.transferTimeout(), 60'000);
}

// Text from the user or the server must not add path segments or query items. "/", "?", "#", "%",
// "," and "&" inside a league, an id or a query id are encoded, while the commas that join several
// fetch ids stay literal. A league or id of "..", and an empty league, give no request at all.
const EndpointCase endpointCases[] = {
    {"search", PoETradeEndpoint::search(u"Mirage"_s), "https://trade.example/api/trade/search/Mirage",
     "POST"},
    {"searchLeagueWithSpace", PoETradeEndpoint::search(u"My League (PL123)"_s),
     "https://trade.example/api/trade/search/My%20League%20(PL123)", "POST"},
    {"searchLeagueCannotLeaveItsSegment", PoETradeEndpoint::search(u"a/b?c#d%e"_s),
     "https://trade.example/api/trade/search/a%2Fb%3Fc%23d%25e", "POST"},
    {"searchLeagueInChinese", PoETradeEndpoint::search(u"專家模式"_s),
     "https://trade.example/api/trade/search/%E5%B0%88%E5%AE%B6%E6%A8%A1%E5%BC%8F", "POST"},
    {"searchDotLeague", PoETradeEndpoint::search(u".."_s), nullptr, ""},
    {"searchEmptyLeague", PoETradeEndpoint::search(QString()), nullptr, ""},
    {"exchange", PoETradeEndpoint::exchange(u"Hardcore Mirage"_s),
     "https://trade.example/api/trade/exchange/Hardcore%20Mirage", "POST"},
    {"fetchJoinsIdsWithCommas", PoETradeEndpoint::fetch({u"a"_s, u"b"_s}, u"Q1"_s),
     "https://trade.example/api/trade/fetch/a,b?query=Q1", "GET"},
    {"fetchIdsFromTheServerStayInTheirSegment",
     PoETradeEndpoint::fetch({u"x/../../leagues?type=y"_s, u"c,d"_s}, u"Q1"_s),
     "https://trade.example/api/trade/fetch/x%2F..%2F..%2Fleagues%3Ftype=y,c%2Cd?query=Q1", "GET"},
    {"fetchQueryIdCannotAddItems", PoETradeEndpoint::fetch({u"a"_s}, u"Q1&realm=xbox#top"_s),
     "https://trade.example/api/trade/fetch/a?query=Q1%26realm%3Dxbox%23top", "GET"},
    {"fetchDotId", PoETradeEndpoint::fetch({u".."_s}, u"Q1"_s), nullptr, ""},
    {"leaguesQueryItemsInOrder", PoETradeEndpoint::leagues(),
     "https://trade.example/api/leagues?type=main&realm=pc", "GET"},
};

// Each instance is named after its row's name, so the name must be a valid gtest name made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(PoETradeURLBuilder, EndpointUrls, ::testing::ValuesIn(endpointCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PoETradeURLBuilder, NoRequestWithoutAValidBase)
{
    // The bases are one that is not a URL, one with the ftp scheme and one with no host; each must
    // leave the builder with no request.
    for (const QString &base : {u"not a url"_s, u"ftp://trade.example/api"_s, u"https:///api"_s}) {
        const TradeApiUrlOverride override(base);
        EXPECT_FALSE(PoETradeURLBuilder::urlRequest(PoETradeEndpoint::leagues()).has_value())
            << base.toStdString();
    }
}

TEST(PoETradeURLBuilder, TrailingSlashOfTheBaseIsIgnored)
{
    // Only the path is compared: the base's trailing slash must not give "/api//leagues".
    const TradeApiUrlOverride base(u"https://trade.example/api/"_s);
    EXPECT_EQ(PoETradeURLBuilder::urlRequest(PoETradeEndpoint::leagues())->request.url().path(),
              u"/api/leagues");
}

} // namespace
