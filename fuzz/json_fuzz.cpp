// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The JSON reader, and every record Tessivar both reads and writes: whatever decodes from
// the input must read back the same from the JSON it is written as. The game data's compact
// line reader must read the input as the JSON decoder does, or leave it to it.
#include "fuzzsupport.h"
#include "fuzztargets.h"

#include "data/basetype.h"
#include "data/dbstat.h"
#include "parsing/parseditemjson.h"
#include "platform/error.h"
#include "platform/jsonread.h"
#include "platform/jsonwriter.h"
#include "trade/bulktradequerypayload.h"
#include "trade/searchoptions.h"
#include "trade/tradequerypayload.h"

#include <QJsonObject>

#include <cstddef>
#include <cstdint>

namespace {
template<typename T> QByteArray written(const T &value)
{
    JsonWriter w;
    writeJson(w, value);
    return w.take();
}

// Decodes the record from the object; when it decodes, it must survive a round trip.
template<typename T, typename FromJson>
void readBack(const char *what, const QJsonObject &o, FromJson fromJson)
{
    std::optional<T> value;
    try {
        value = fromJson(o);
    } catch (const DecodingError &) {
        return;
    }
    FuzzSupport::checkRoundTrip(what, *value, written<T>, [&](const QByteArray &json) {
        return T(fromJson(JsonRead::parseObject(json)));
    });
}

// What the compact reader makes of the line, when anything, is what the JSON decoder makes of it.
template<typename T, typename Compact, typename FromJson>
void readAlike(const char *what, QByteArrayView line, Compact compact, FromJson fromJson)
{
    const std::optional<T> fast = compact(line);
    if (!fast)
        return;
    std::optional<T> full;
    try {
        full = fromJson(JsonRead::parse(line));
    } catch (const DecodingError &) {
    }
    if (full != fast)
        FuzzSupport::roundTripFailed(what, written<T>(*fast),
                                     full ? written<T>(*full) : QByteArray("no record"));
}
} // namespace

int FuzzTargets::json(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Each line, as the game database hands its lines to the readers.
    for (qsizetype start = 0, end = 0; start <= bytes.size(); start = end + 1) {
        end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView line = bytes.sliced(start, end - start);
        readAlike<BaseType>("a base type line", line, BaseType::fromCompactLine, [](const QJsonValue &v) {
            return BaseType::fromJson(JsonRead::toObject(v, {}));
        });
        readAlike<DBStatOrGroup>("a stat line", line, dbStatOrGroupFromCompactLine,
                                 [](const QJsonValue &v) { return dbStatOrGroupFromJson(v); });
    }
    QJsonValue value;
    try {
        value = JsonRead::parse(bytes);
    } catch (const DecodingError &) {
        return 0;
    }
    if (!value.isObject())
        return 0;
    const QJsonObject o = value.toObject();
    readBack<ParsedItem>("an item", o, [](const QJsonObject &j) { return parsedItemFromJson(j); });
    readBack<SearchOptions>("search options", o,
                            [](const QJsonObject &j) { return SearchOptions::fromJson(j); });
    readBack<TradeQueryPayload>("a search body", o,
                                [](const QJsonObject &j) { return TradeQueryPayload::fromJson(j); });
    readBack<BulkTradeQueryPayload>("an exchange body", o,
                                    [](const QJsonObject &j) { return BulkTradeQueryPayload::fromJson(j); });
    readBack<BaseType>("a base type record", o, [](const QJsonObject &j) { return BaseType::fromJson(j); });
    readBack<DBStatOrGroup>("a stat record", o,
                            [](const QJsonObject &j) { return dbStatOrGroupFromJson(j); });
    return 0;
}
