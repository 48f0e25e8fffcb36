// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/traderesult.h"

#include "platform/jsonwriter.h"

namespace {
// Writes the members without the enclosing braces, so writeJson and the summary variant of toJson
// share them and the latter can add "summary" inside the same object.
void writeMembers(JsonWriter &w, const TradeResult &result)
{
    w.member(u"queryId", result.queryId).member(u"total", result.total).key(u"listings").beginArray();
    // Each listing goes through its own writeJson overload, in the order the list holds them.
    for (const TradeFetchResult::ItemListing &listing : result.listings)
        writeJson(w, listing);
    w.endArray();
}
} // namespace

void writeJson(JsonWriter &w, const TradeResult &result)
{
    w.beginObject();
    writeMembers(w, result);
    w.endObject();
}

QByteArray toJson(const TradeResult &result)
{
    JsonWriter w;
    writeJson(w, result);
    return w.take();
}

QByteArray toJson(const TradeResult &result, const std::optional<PriceSummary> &summary)
{
    JsonWriter w;
    w.beginObject();
    writeMembers(w, result);
    w.key(u"summary");
    // Without a summary the key is still written, with null, so a reader always finds "summary".
    if (summary)
        writeJson(w, *summary);
    else
        w.null();
    w.endObject();
    return w.take();
}
