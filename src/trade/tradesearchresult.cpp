// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/tradesearchresult.h"

#include "trade/recordjson_p.h"

using namespace JsonRead;

TradeSearchResult TradeSearchResult::fromJson(const QJsonObject &o, const QString &path)
{
    // The braced list follows the member order id, result, total; a missing or mistyped key throws
    // from its require call, with path telling where it sat.
    return {requireString(o, u"id", path), requireStringList(o, u"result", path),
            requireInteger(o, u"total", path)};
}

TradeSearchResult TradeSearchResult::decode(QByteArrayView json)
{
    // The answer body is decoded as the root object, so path stays empty.
    return fromJson(parseObject(json));
}

void writeJson(JsonWriter &w, const TradeSearchResult &v)
{
    // The keys are the ones fromJson requires.
    w.beginObject().member(u"id", v.id).member(u"result", v.result).member(u"total", v.total).endObject();
}

QByteArray toJson(const TradeSearchResult &v)
{
    return RecordJson::encode(v);
}
