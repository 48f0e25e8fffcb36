// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/bulktradequerypayload.h"

#include "trade/recordjson_p.h"

using namespace JsonRead;
using namespace RecordJson;

void writeJson(JsonWriter &w, const BulkTradeQuery &v)
{
    w.beginObject();
    // The status is a nested value, so its key is written first and then its own writeJson
    // overload.
    w.key(u"status");
    writeJson(w, v.status);
    w.member(u"have", v.have);
    w.member(u"want", v.want);
    // minimum goes through optionalMember, the counterpart of optionalInteger when reading.
    w.optionalMember(u"minimum", v.minimum);
    w.endObject();
}

void writeJson(JsonWriter &w, const BulkTradeQueryPayload &v)
{
    w.beginObject();
    w.member(u"engine", v.engine);
    w.key(u"query");
    writeJson(w, v.query);
    w.key(u"sort");
    writeJson(w, v.sort);
    w.endObject();
}

QByteArray toJson(const BulkTradeQueryPayload &payload)
{
    return encode(payload);
}

BulkTradeQuery BulkTradeQuery::fromJson(const QJsonObject &o, const QString &path)
{
    // The braces fill the fields in declaration order and read the same keys writeJson writes. The
    // order must follow the struct's members.
    return {readRequired<TradeStatus>(o, u"status", path), requireStringList(o, u"have", path),
            requireStringList(o, u"want", path), optionalInteger(o, u"minimum", path)};
}

BulkTradeQueryPayload BulkTradeQueryPayload::fromJson(const QJsonObject &o, const QString &path)
{
    // The engine, query and sort keys mirror writeJson above, so a written payload reads back.
    return {requireString(o, u"engine", path), readRequired<BulkTradeQuery>(o, u"query", path),
            requireStringMap(o, u"sort", path)};
}
