// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/bulktradesearchresult.h"

#include "trade/recordjson_p.h"

using namespace JsonRead;
using namespace RecordJson;

using AccountDetails = TradeFetchResult::ItemListing::AccountDetails;

// Both keys must be present. Amount is read as a plain number, so it may be fractional.
BulkOfferExchange BulkOfferExchange::fromJson(const QJsonObject &o, const QString &path)
{
    return {requireString(o, u"currency", path), requireNumber(o, u"amount", path)};
}

BulkOfferItem BulkOfferItem::fromJson(const QJsonObject &o, const QString &path)
{
    // Stock is read with requireInteger to fit its qint64 field, while amount may be fractional.
    return {requireNumber(o, u"amount", path), requireInteger(o, u"stock", path)};
}

BulkOffer BulkOffer::fromJson(const QJsonObject &o, const QString &path)
{
    // Both nested objects are required and are decoded by their own fromJson, so a fault inside
    // either fails this offer.
    return {readRequired<BulkOfferExchange>(o, u"exchange", path),
            readRequired<BulkOfferItem>(o, u"item", path)};
}

BulkListingDetails BulkListingDetails::fromJson(const QJsonObject &o, const QString &path)
{
    // Offers are decoded one by one through BulkOffer::fromJson. The account reuses the fetch
    // result's account record, so it decodes by the same rules as a single listing's seller.
    return {requireString(o, u"indexed", path), readList<BulkOffer>(o, u"offers", path),
            readRequired<AccountDetails>(o, u"account", path)};
}

BulkTradeListing BulkTradeListing::fromJson(const QJsonObject &o, const QString &path)
{
    return {requireString(o, u"id", path), readRequired<BulkListingDetails>(o, u"listing", path)};
}

// The answer's "result" is a JSON object keyed by listing id, not an array, so it is walked key by
// key instead of through readList.
BulkTradeSearchResult BulkTradeSearchResult::fromJson(const QJsonObject &o, const QString &path)
{
    BulkTradeSearchResult r;
    r.id = requireString(o, u"id", path);
    const QJsonObject listings = requireObject(o, u"result", path);
    const QString resultPath = childPath(path, u"result");
    for (auto it = listings.constBegin(); it != listings.constEnd(); ++it) {
        // Each entry's path is the result path extended by its key, so an error names the one
        // listing that failed.
        const QString entryPath = childPath(resultPath, it.key());
        // A value that is not an object fails through toObject with that path. JSON object keys
        // are unique, so each insert adds a new map entry.
        r.result.insert(it.key(), BulkTradeListing::fromJson(toObject(it.value(), entryPath), entryPath));
    }
    // Total is the exchange's own count and is kept as given; it is not compared with the number
    // of entries in result.
    r.total = requireInteger(o, u"total", path);
    return r;
}

BulkTradeSearchResult BulkTradeSearchResult::decode(QByteArrayView json)
{
    // Decoding starts from an empty path, so errors at the top level name the bare key.
    return fromJson(parseObject(json));
}

void writeJson(JsonWriter &w, const BulkOfferExchange &v)
{
    // Each writer uses the same key names its fromJson reads.
    w.beginObject().member(u"currency", v.currency).member(u"amount", v.amount).endObject();
}

void writeJson(JsonWriter &w, const BulkOfferItem &v)
{
    w.beginObject().member(u"amount", v.amount).member(u"stock", v.stock).endObject();
}

void writeJson(JsonWriter &w, const BulkOffer &v)
{
    w.beginObject().key(u"exchange");
    writeJson(w, v.exchange);
    w.key(u"item");
    writeJson(w, v.item);
    w.endObject();
}

void writeJson(JsonWriter &w, const BulkListingDetails &v)
{
    w.beginObject();
    w.member(u"indexed", v.indexed);
    w.key(u"offers");
    writeRecordList(w, v.offers);
    w.key(u"account");
    writeJson(w, v.account);
    w.endObject();
}

void writeJson(JsonWriter &w, const BulkTradeListing &v)
{
    w.beginObject().member(u"id", v.id).key(u"listing");
    writeJson(w, v.listing);
    w.endObject();
}

void writeJson(JsonWriter &w, const BulkTradeSearchResult &v)
{
    // Listings are written in QMap order, sorted by listing id, so the key order can differ from
    // the answer that was decoded.
    w.beginObject().member(u"id", v.id).key(u"result").beginObject();
    for (auto it = v.result.constBegin(); it != v.result.constEnd(); ++it) {
        w.key(it.key());
        writeJson(w, it.value());
    }
    // The first endObject closes "result" and the second closes the whole answer.
    w.endObject().member(u"total", v.total).endObject();
}

QByteArray toJson(const BulkTradeSearchResult &v)
{
    return encode(v);
}
