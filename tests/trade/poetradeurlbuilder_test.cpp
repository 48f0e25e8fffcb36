// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/poetradeurlbuilder.h"
#include "tradetesthelpers.h"

using namespace Qt::StringLiterals;

namespace {

/** Points the trade site setting somewhere for one test, and restores it after. */
class SiteOverride
{
public:
    // The constructor reads whether the variable is set and its current value before changing
    // anything, so the destructor can put back exactly what was there. A null QByteArray unsets
    // the variable; any other value, even an empty one, is written into it.
    explicit SiteOverride(const QByteArray &url)
        : m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        // QByteArray() is null rather than just empty, which is why the tests pass it to select
        // the built-in site.
        if (url.isNull())
            qunsetenv(name);
        else
            qputenv(name, url);
    }
    // The previous state is restored when the object leaves scope, so a site set by one test or
    // block never reaches the next. A variable that was set, even to an empty value, gets its old
    // value back; one that was unset is removed again.
    ~SiteOverride()
    {
        if (m_had)
            qputenv(name, m_old);
        else
            qunsetenv(name);
    }

private:
    // The tests show the builder's base address follows this environment variable.
    static constexpr char name[] = "TESSIVAR_TRADE_SITE_URL";
    // This is kept apart from m_old because qgetenv returns an empty array both for an unset
    // variable and for one set to empty, so the value alone cannot tell the two apart.
    bool m_had;
    QByteArray m_old;
};

// Folds the optional result into one byte string that EXPECT_EQ can compare and print. "(none)"
// has no scheme, so it cannot be mistaken for a real encoded address.
QByteArray webUrl(const QString &league, const QString &queryId)
{
    const auto url = PoETradeURLBuilder::tradeWebURL(league, queryId);
    return url ? url->toEncoded() : QByteArray("(none)");
}

TEST(TradeWebURL, LeagueAndQueryIdAreEachOnePathSegment)
{
    // Unsetting the variable makes these expectations hold whatever site the environment running
    // the tests points to.
    const SiteOverride site{QByteArray()}; // the built-in site
    struct Row
    {
        QString league;
        QString queryId;
        const char *url;
    };
    // Characters that would end or split a path segment ("/", "?", "#", "%", ";", ",") are
    // percent-encoded, a space becomes %20, and non-ASCII text becomes its UTF-8 bytes, e.g. "ä"
    // gives %C3%A4. Parentheses, "=", ":" and a leading ".." inside a longer name stay literal.
    const Row rows[] = {
        {u"Standard"_s, u"Ab12Cd"_s, "https://www.pathofexile.com/trade/search/Standard/Ab12Cd"},
        {u"Hardcore Settlers"_s, u"q"_s, "https://www.pathofexile.com/trade/search/Hardcore%20Settlers/q"},
        {u"My League (PL12345)"_s, u"q"_s,
         "https://www.pathofexile.com/trade/search/My%20League%20(PL12345)/q"},
        {u"a/b"_s, u"q"_s, "https://www.pathofexile.com/trade/search/a%2Fb/q"},
        {u"a?b#c"_s, u"q"_s, "https://www.pathofexile.com/trade/search/a%3Fb%23c/q"},
        {u"100%"_s, u"q"_s, "https://www.pathofexile.com/trade/search/100%25/q"},
        {u"a;b"_s, u"q"_s, "https://www.pathofexile.com/trade/search/a%3Bb/q"},
        {u"a,b"_s, u"q"_s, "https://www.pathofexile.com/trade/search/a%2Cb/q"},
        {u"Läge 火"_s, u"q"_s, "https://www.pathofexile.com/trade/search/L%C3%A4ge%20%E7%81%AB/q"},
        {u"..a"_s, u"q"_s, "https://www.pathofexile.com/trade/search/..a/q"},
        // The id comes from the server: it cannot climb out of the page or add a query.
        {u"Standard"_s, u"../../../logout"_s,
         "https://www.pathofexile.com/trade/search/Standard/..%2F..%2F..%2Flogout"},
        {u"Standard"_s, u"x?next=https://evil.example#y"_s,
         "https://www.pathofexile.com/trade/search/Standard/x%3Fnext=https:%2F%2Fevil.example%23y"},
    };
    for (const Row &row : rows) {
        // Labels any failure with the row's expected address, so it is clear which row broke.
        SCOPED_TRACE(row.url);
        const auto url = PoETradeURLBuilder::tradeWebURL(row.league, row.queryId);
        // ASSERT rather than EXPECT, so the dereferences below never run on an empty optional; it
        // ends only this test.
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(url->toEncoded(), QByteArray(row.url));
        EXPECT_EQ(url->host(), u"www.pathofexile.com"_s);
        EXPECT_FALSE(url->hasQuery());
        EXPECT_FALSE(url->hasFragment());
        // Read back as a browser would: five segments, the last two exactly what went in.
        const QStringList segments =
            QUrl(QString::fromLatin1(url->toEncoded())).path(QUrl::FullyEncoded).split(u'/');
        // "/trade/search/L/Q" split on '/' gives "", "trade", "search", L and Q, which is five
        // parts. An unescaped slash in either the league or the id would add parts here.
        ASSERT_EQ(segments.size(), 5);
        // Decoding a segment must give back the exact input, e.g. "a%2Fb" gives "a/b", so the
        // encoding loses nothing.
        EXPECT_EQ(QUrl::fromPercentEncoding(segments[3].toLatin1()), row.league);
        EXPECT_EQ(QUrl::fromPercentEncoding(segments[4].toLatin1()), row.queryId);
    }
}

// An empty text, "." or ".." in either place gives no address at all rather than a path that a
// browser would collapse or shorten when it resolves it.
TEST(TradeWebURL, DotSegmentsAndEmptyTextsGiveNoAddress)
{
    const SiteOverride site{QByteArray()};
    EXPECT_EQ(webUrl(u"Standard"_s, u".."_s), "(none)");
    EXPECT_EQ(webUrl(u"Standard"_s, u"."_s), "(none)");
    EXPECT_EQ(webUrl(u"Standard"_s, u""_s), "(none)");
    EXPECT_EQ(webUrl(u".."_s, u"q"_s), "(none)");
    EXPECT_EQ(webUrl(u""_s, u"q"_s), "(none)");
}

// Each block has its own override, and each is restored before the next block sets another.
TEST(TradeWebURL, FollowsTheSiteSetting)
{
    {
        const SiteOverride site("http://127.0.0.1:8080");
        EXPECT_EQ(webUrl(u"Standard"_s, u"q1"_s), "http://127.0.0.1:8080/trade/search/Standard/q1");
    }
    {
        // A base with its own path and trailing slash keeps that path, and the trade path follows
        // it with a single slash.
        const SiteOverride site("http://127.0.0.1:8080/poe/");
        EXPECT_EQ(webUrl(u"Standard"_s, u"q1"_s), "http://127.0.0.1:8080/poe/trade/search/Standard/q1");
    }
    {
        // A setting that cannot be parsed, or is cut short as on the next one, gives no address.
        // It does not fall back to the built-in site.
        const SiteOverride site("not a url");
        EXPECT_EQ(webUrl(u"Standard"_s, u"q1"_s), "(none)");
    }
    {
        const SiteOverride site("http://[::1");
        EXPECT_EQ(webUrl(u"Standard"_s, u"q1"_s), "(none)");
    }
}

TEST(TradeExchangeWebURL, ABulkSearchOpensOnTheExchangePageWithTheSameEncoding)
{
    const SiteOverride site{QByteArray()};
    // This does the same folding as webUrl, but for the exchange builder.
    const auto page = [](const QString &league, const QString &queryId) {
        const auto url = PoETradeURLBuilder::tradeExchangeWebURL(league, queryId);
        return url ? url->toEncoded() : QByteArray("(none)");
    };
    EXPECT_EQ(page(u"Hardcore Settlers"_s, u"Ab12"_s),
              "https://www.pathofexile.com/trade/exchange/Hardcore%20Settlers/Ab12");
    EXPECT_EQ(page(u"Standard"_s, u"../x?y"_s),
              "https://www.pathofexile.com/trade/exchange/Standard/..%2Fx%3Fy");
    EXPECT_EQ(page(u"Standard"_s, u".."_s), "(none)");
}

} // namespace
