// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

/** Addresses of the trade service. */
namespace PoETradeURLBuilder {

/**
 * A text (league, query id, listing id) as one path segment of an address: everything but
 * the unreserved characters and "!$&'()*+=:@" is percent-encoded, "/", "?", "#", "%", ";"
 * and "," included, so the text can neither leave its segment nor split a list of ids.
 * nullopt for an empty text, ".", or "..", which no encoding keeps from being resolved away.
 */
std::optional<QString> pathSegment(const QString &text);

/**
 * The trade web site's page of a search: the site base (BuildSettings::tradeSiteBaseUrl())
 * + "/trade/search/" + league + "/" + query id, each of them one pathSegment(). nullopt when
 * the base is not an absolute URL, or when the league or the query id cannot be a segment.
 */
std::optional<QUrl> tradeWebURL(const QString &league, const QString &queryId);

/**
 * The trade web site's page of a bulk exchange search, "/trade/exchange/" + league + "/" +
 * query id, encoded and refused like tradeWebURL: a query id of the exchange is not found
 * on the item search's page.
 */
std::optional<QUrl> tradeExchangeWebURL(const QString &league, const QString &queryId);

} // namespace PoETradeURLBuilder
