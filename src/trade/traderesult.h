// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/pricesummary.h"
#include "trade/tradefetchresult.h"

#include <QByteArray>
#include <QList>
#include <QString>

class JsonWriter;

/** The outcome of one price check. */
struct TradeResult
{
    QString queryId;                               // for the trade site's address and the fetches
    qint64 total = 0;                              // matches on the server; 0 when the item search found none
    QList<TradeFetchResult::ItemListing> listings; // in display order
    bool operator==(const TradeResult &) const = default;
};

/** {"queryId", "total", "listings": [listing...]}, listings as the fetch answer writes them. */
void writeJson(JsonWriter &w, const TradeResult &result);
QByteArray toJson(const TradeResult &result);
/** The same object with "summary" last: the summary's object, or null when no listing counted. */
QByteArray toJson(const TradeResult &result, const std::optional<PriceSummary> &summary);
