// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/poetradeendpoint.h"

#include "platform/buildsettings.h"
#include "trade/poetradeurlbuilder.h"

#include <QUrl>

using namespace Qt::StringLiterals;

// Private: endpoints are made only through the named factories, which fix how many segments each
// kind holds.
PoETradeEndpoint::PoETradeEndpoint(Kind kind, QStringList segments, QString queryId)
    : m_kind(kind), m_segments(std::move(segments)), m_queryId(std::move(queryId))
{}

PoETradeEndpoint PoETradeEndpoint::search(QString league)
{
    // One segment, the league, and no query id.
    return PoETradeEndpoint(Kind::search, {std::move(league)}, {});
}

PoETradeEndpoint PoETradeEndpoint::fetch(QStringList ids, QString queryId)
{
    // Each id is a segment of its own, so each is encoded separately and the commas joining them
    // stay unencoded.
    return PoETradeEndpoint(Kind::fetch, std::move(ids), std::move(queryId));
}

PoETradeEndpoint PoETradeEndpoint::exchange(QString league)
{
    return PoETradeEndpoint(Kind::exchange, {std::move(league)}, {});
}

PoETradeEndpoint PoETradeEndpoint::leagues()
{
    return PoETradeEndpoint(Kind::leagues, {}, {});
}

// Encodes every segment first; one unencodable segment makes the whole path nullopt. E.g. fetch of
// ids "a" and "b" gives "/trade/fetch/a,b".
std::optional<QString> PoETradeEndpoint::path() const
{
    QStringList encoded;
    for (const QString &segment : m_segments) {
        const std::optional<QString> e = PoETradeURLBuilder::pathSegment(segment);
        if (!e)
            return std::nullopt;
        encoded.append(*e);
    }
    switch (m_kind) {
    case Kind::search:
        // value(0) gives an empty string when there is no segment.
        return u"/trade/search/"_s + encoded.value(0);
    case Kind::fetch:
        return u"/trade/fetch/"_s + encoded.join(u',');
    case Kind::exchange:
        return u"/trade/exchange/"_s + encoded.value(0);
    case Kind::leagues:
        return u"/leagues"_s;
    }
    // Reached only when m_kind holds a value outside the four enumerators.
    return std::nullopt;
}

// Only fetch and leagues carry query items: fetch the query id, leagues the main type of the "pc"
// realm.
QList<std::pair<QString, QString>> PoETradeEndpoint::queryItems() const
{
    switch (m_kind) {
    case Kind::fetch:
        return {{u"query"_s, m_queryId}};
    case Kind::leagues:
        return {{u"type"_s, u"main"_s}, {u"realm"_s, u"pc"_s}};
    case Kind::search:
    case Kind::exchange:
        break;
    }
    return {};
}

// Search and exchange post a JSON body; fetch and leagues are plain GETs.
QByteArray PoETradeEndpoint::method() const
{
    switch (m_kind) {
    case Kind::search:
    case Kind::exchange:
        return "POST";
    case Kind::fetch:
    case Kind::leagues:
        break;
    }
    return "GET";
}

std::optional<HttpRequest> PoETradeURLBuilder::urlRequest(const PoETradeEndpoint &endpoint)
{
    const std::optional<QString> path = endpoint.path();
    // A path nullopt, from a "." or ".." segment, gives no request.
    if (!path)
        return std::nullopt;
    QString base = BuildSettings::tradeApiBaseUrl();
    // Trailing slashes are dropped so the path's leading "/" does not double, e.g. a base ending
    // in "/api/" gives "/api/leagues".
    while (base.endsWith(u'/'))
        base.chop(1);
    QUrl url(base + *path, QUrl::StrictMode);
    // Only an address with a host and an http or https scheme is sent to.
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"https" && url.scheme() != u"http"))
        return std::nullopt;

    // Values are encoded whole, so a query id from the server cannot add items of its own.
    QStringList items;
    // toPercentEncoding encodes "&" and "=" too, so a value like "a&b=c" stays one value.
    for (const auto &[key, value] : endpoint.queryItems())
        items.append(
            QString::fromLatin1(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value)));
    if (!items.isEmpty())
        url.setQuery(items.join(u'&'), QUrl::StrictMode);

    HttpRequest result;
    result.request = QNetworkRequest(url);
    // The transfer is aborted when no data moves for 60 seconds.
    result.request.setTransferTimeout(requestTimeoutMs);
    result.method = endpoint.method();
    return result;
}
