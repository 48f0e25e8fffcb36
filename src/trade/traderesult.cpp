// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/traderesult.h"

#include "platform/jsonwriter.h"

void writeJson(JsonWriter &w, const TradeResult &result)
{
    w.beginObject()
        .member(u"queryId", result.queryId)
        .member(u"total", result.total)
        .key(u"listings")
        .beginArray();
    for (const TradeFetchResult::ItemListing &listing : result.listings)
        writeJson(w, listing);
    w.endArray().endObject();
}

QByteArray toJson(const TradeResult &result)
{
    JsonWriter w;
    writeJson(w, result);
    return w.take();
}
