// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/poetradeurlbuilder.h"

#include "platform/buildsettings.h"

using namespace Qt::StringLiterals;

// Rejects texts that would be resolved away as a segment. Everything else is percent-encoded,
// except unreserved characters and those in the list. For example, "Standard League" becomes
// "Standard%20League" and "a/b" becomes "a%2Fb".
std::optional<QString> PoETradeURLBuilder::pathSegment(const QString &text)
{
    if (text.isEmpty() || text == u"." || text == u"..")
        return std::nullopt;
    // The sub-delimiters but ";" and ",", and ":" and "@", may stay as they are.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!$&'()*+=:@"));
}

namespace {

// The site base + page ("/trade/search/") + league + "/" + query id.
std::optional<QUrl> sitePage(QStringView page, const QString &league, const QString &queryId)
{
    // The base must parse strictly as an absolute URL with a host; otherwise no address is made.
    QUrl url(BuildSettings::tradeSiteBaseUrl(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return std::nullopt;
    const auto leagueSegment = PoETradeURLBuilder::pathSegment(league);
    const auto querySegment = PoETradeURLBuilder::pathSegment(queryId);
    if (!leagueSegment || !querySegment)
        return std::nullopt;

    QString path = url.path(QUrl::FullyEncoded);
    // Trailing slashes of the base path are dropped, so exactly one "/" comes from the page
    // whether or not the base ends in one.
    while (path.endsWith(u'/'))
        path.chop(1);
    // page starts and ends with "/", which separates the base from the league.
    path += page + *leagueSegment + u'/' + *querySegment;
    url.setPath(path, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}
} // namespace

std::optional<QUrl> PoETradeURLBuilder::tradeWebURL(const QString &league, const QString &queryId)
{
    return sitePage(u"/trade/search/", league, queryId);
}

std::optional<QUrl> PoETradeURLBuilder::tradeExchangeWebURL(const QString &league, const QString &queryId)
{
    return sitePage(u"/trade/exchange/", league, queryId);
}
