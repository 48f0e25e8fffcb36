// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/httpfetch.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

/** One call of the trade service's API: its path below the API base, query items and method. */
class PoETradeEndpoint
{
public:
    enum class Kind
    {
        search,
        fetch,
        exchange,
        leagues
    };

    static PoETradeEndpoint search(QString league);
    static PoETradeEndpoint fetch(QStringList ids, QString queryId);
    static PoETradeEndpoint exchange(QString league);
    static PoETradeEndpoint leagues();

    Kind kind() const { return m_kind; }
    /**
     * The path, percent-encoded: the league, and each fetch id, as one path segment, so a
     * "/", "?" or "#" in them cannot change where the request goes; the commas between
     * fetch ids stay separators. nullopt when a segment would be "." or "..", which no
     * encoding keeps from being read as a step up the path.
     */
    std::optional<QString> path() const;
    /** Query items in order, not yet encoded. */
    QList<std::pair<QString, QString>> queryItems() const;
    QByteArray method() const;

private:
    PoETradeEndpoint(Kind kind, QStringList segments, QString queryId);

    Kind m_kind;
    QStringList m_segments; // the league, or the fetch ids
    QString m_queryId;
};

namespace PoETradeURLBuilder {
/** Transfer timeout of every request to the trade service. */
inline constexpr int requestTimeoutMs = 60'000;

/**
 * The request for an endpoint below BuildSettings::tradeApiBaseUrl(), with its query items
 * and method and a 60-second transfer timeout. nullopt when no valid http(s) address results.
 */
std::optional<HttpRequest> urlRequest(const PoETradeEndpoint &endpoint);
} // namespace PoETradeURLBuilder
