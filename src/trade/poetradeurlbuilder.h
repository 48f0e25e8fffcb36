// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

/** Addresses of the trade service. */
namespace PoETradeURLBuilder {

/**
 * The trade web site's page of a search: the site base (BuildSettings::tradeSiteBaseUrl())
 * + "/trade/search/" + league + "/" + query id. League and query id are each encoded as one
 * path segment ("/", "?", "#", "%" and non-ASCII percent-encoded), so neither can change the
 * address's shape. nullopt when the base is not an absolute URL, or when the league or the
 * query id is empty, "." or "..", which no encoding keeps a browser from resolving away.
 */
std::optional<QUrl> tradeWebURL(const QString &league, const QString &queryId);

/**
 * The trade web site's page of a bulk exchange search, "/trade/exchange/" + league + "/" +
 * query id, encoded and refused like tradeWebURL: a query id of the exchange is not found
 * on the item search's page.
 */
std::optional<QUrl> tradeExchangeWebURL(const QString &league, const QString &queryId);

} // namespace PoETradeURLBuilder
