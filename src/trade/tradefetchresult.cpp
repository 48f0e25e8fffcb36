// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/tradefetchresult.h"

#include "platform/error.h"
#include "trade/recordjson_p.h"

using namespace Qt::StringLiterals;
using namespace JsonRead;
using namespace RecordJson;

using ItemListing = TradeFetchResult::ItemListing;

// Decoding

TradeItemPropertyValue TradeItemPropertyValue::fromJson(const QJsonValue &v)
{
    // Tries the whole-number reading before the string one, so 12 becomes the qint64 alternative
    // and "12" becomes the QString one. A Boolean, null, array or object falls through to the
    // throw.
    if (const std::optional<qint64> whole = integerValue(v))
        return {*whole};
    if (v.isString())
        return {v.toString()};
    // ItemDetails::fromJson catches DecodingError around the properties list, so a value of the
    // wrong type clears that item's properties instead of failing its listing.
    throw DecodingError(u"Wrong type for TradeItemPropertyValue"_s);
}

TradeItemProperty TradeItemProperty::fromJson(const QJsonObject &o, const QString &path)
{
    TradeItemProperty p;
    p.name = requireString(o, u"name", path);
    p.type = optionalInteger(o, u"type", path);
    // "values" is a list of rows, each a list of values: [["+20%", 0]] decodes to one row holding
    // a string and a whole number. A missing key leaves values absent, while [] gives a present,
    // empty list.
    if (const auto rows = optionalArray(o, u"values", path)) {
        const QString valuesPath = childPath(path, u"values");
        QList<QList<TradeItemPropertyValue>> values;
        values.reserve(rows->size());
        for (qsizetype i = 0; i < rows->size(); ++i) {
            const QString rowPath = indexPath(valuesPath, i);
            // A row that is not an array throws through toArray, with the row's own path in the
            // error.
            const QJsonArray row = toArray(rows->at(i), rowPath);
            QList<TradeItemPropertyValue> decoded;
            decoded.reserve(row.size());
            for (qsizetype j = 0; j < row.size(); ++j)
                decoded.append(TradeItemPropertyValue::fromJson(row.at(j)));
            values.append(std::move(decoded));
        }
        p.values = std::move(values);
    }
    return p;
}

TradeResponseMod TradeResponseMod::fromJson(const QJsonObject &o)
{
    // "description" wins over "text", so {"description": "a", "text": "b"} gives "a". When neither
    // is a string the text is empty, and decodeMods still appends that empty entry.
    if (const QJsonValue description = o.value(u"description"); description.isString())
        return {description.toString()};
    if (const QJsonValue text = o.value(u"text"); text.isString())
        return {text.toString()};
    return {};
}

ItemListing::PriceDetails ItemListing::PriceDetails::fromJson(const QJsonObject &o, const QString &path)
{
    return {requireNumber(o, u"amount", path), requireString(o, u"currency", path)};
}

ItemListing::OnlineStatus ItemListing::OnlineStatus::fromJson(const QJsonValue &v, const QString &path)
{
    // true gives the status "online". false gives a present OnlineStatus with no status, which
    // differs from a missing "online" key, where AccountDetails leaves the whole field absent.
    if (v.isBool())
        return {v.toBool() ? std::optional<QString>(u"online"_s) : std::nullopt};
    if (!v.isObject())
        throwTypeMismatch(path, u"a Boolean or an object");
    const QJsonValue status = v.toObject().value(u"status");
    // A status that is missing or not a string leaves status absent rather than failing.
    return {status.isString() ? std::optional<QString>(status.toString()) : std::nullopt};
}

ItemListing::AccountDetails ItemListing::AccountDetails::fromJson(const QJsonObject &o, const QString &path)
{
    AccountDetails a;
    a.name = requireString(o, u"name", path);
    a.lastCharacterName = optionalString(o, u"lastCharacterName", path);
    // Missing and null are filtered out here, before OnlineStatus::fromJson, whose type check
    // would reject null.
    if (const QJsonValue online = o.value(u"online"); !online.isUndefined() && !online.isNull())
        a.online = OnlineStatus::fromJson(online, childPath(path, u"online"));
    return a;
}

ItemListing::ListingDetails ItemListing::ListingDetails::fromJson(const QJsonObject &o, const QString &path)
{
    // The braces fill ListingDetails in member order (indexed, price, account, stock), so
    // reordering the struct's fields changes what lands where. A braced list evaluates left to
    // right, so the first failing key in that order is the one reported.
    return {requireString(o, u"indexed", path), readOptional<PriceDetails>(o, u"price", path),
            readRequired<AccountDetails>(o, u"account", path), optionalInteger(o, u"stock", path)};
}

std::optional<QStringList> ItemListing::ItemDetails::decodeMods(const QJsonObject &o, QStringView key)
{
    const QJsonValue value = o.value(key);
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray array = value.toArray();
    QStringList mods;
    for (const QJsonValue &element : array) {
        if (element.isString())
            mods.append(element.toString());
        else if (element.isObject())
            mods.append(TradeResponseMod::fromJson(element.toObject()).text);
        // Anything else (numbers, nested arrays, null) is skipped.
    }
    return mods;
}

ItemListing::ItemDetails ItemListing::ItemDetails::fromJson(const QJsonObject &o, const QString &path)
{
    ItemDetails d;
    // Only these three keys are required, and a missing or mistyped one throws out of this
    // decoder. The fields below fall back to absent instead of throwing a DecodingError.
    d.ilvl = requireInteger(o, u"ilvl", path);
    d.name = requireString(o, u"name", path);
    d.baseType = requireString(o, u"baseType", path);
    d.explicitMods = decodeMods(o, u"explicitMods");
    d.implicitMods = decodeMods(o, u"implicitMods");
    d.fracturedMods = decodeMods(o, u"fracturedMods");
    d.enchantMods = decodeMods(o, u"enchantMods");
    d.craftedMods = decodeMods(o, u"craftedMods");
    if (const QJsonValue corrupted = o.value(u"corrupted"); corrupted.isBool())
        d.corrupted = corrupted.toBool();
    // Only DecodingError is caught. A failure inside any one property drops the whole list for
    // this item, not just that property.
    try {
        d.properties = readOptionalList<TradeItemProperty>(o, u"properties", path);
    } catch (const DecodingError &) {
        d.properties = std::nullopt; // the service's property lines vary too much to fail a listing over
    }
    return d;
}

ItemListing ItemListing::fromJson(const QJsonObject &o, const QString &path)
{
    // The braces follow member order again: id, listing, item. Because id is read first, a listing
    // missing both id and item reports id.
    return {requireString(o, u"id", path), readRequired<ListingDetails>(o, u"listing", path),
            readRequired<ItemDetails>(o, u"item", path)};
}

TradeFetchResult TradeFetchResult::fromJson(const QJsonObject &o, const QString &path)
{
    return {readList<ItemListing>(o, u"result", path)};
}

TradeFetchResult TradeFetchResult::decode(QByteArrayView json)
{
    return fromJson(parseObject(json));
}

// Encoding

void writeJson(JsonWriter &w, const TradeItemPropertyValue &v)
{
    // The variant has exactly two alternatives, so when it holds no qint64 the std::get for
    // QString finds its value.
    if (const auto *number = std::get_if<qint64>(&v.value))
        w.value(*number);
    else
        w.value(std::get<QString>(v.value));
}

void writeJson(JsonWriter &w, const TradeItemProperty &v)
{
    w.beginObject();
    w.member(u"name", v.name);
    w.optionalMember(u"type", v.type);
    // Writing values only when present keeps absent and empty apart: absent is left out, and an
    // empty list is written as an array with no rows.
    if (v.values) {
        w.key(u"values").beginArray();
        for (const QList<TradeItemPropertyValue> &row : *v.values)
            writeRecordList(w, row);
        w.endArray();
    }
    w.endObject();
}

void writeJson(JsonWriter &w, const ItemListing::PriceDetails &v)
{
    w.beginObject().member(u"amount", v.amount).member(u"currency", v.currency).endObject();
}

void writeJson(JsonWriter &w, const ItemListing::OnlineStatus &v)
{
    // The Boolean form is never written back. true was decoded to status "online" and is written
    // as {"status": "online"}, false is written as {}, and both decode again to equal OnlineStatus
    // values.
    w.beginObject().optionalMember(u"status", v.status).endObject();
}

void writeJson(JsonWriter &w, const ItemListing::AccountDetails &v)
{
    w.beginObject();
    w.member(u"name", v.name);
    w.optionalMember(u"lastCharacterName", v.lastCharacterName);
    writeOptionalRecord(w, u"online", v.online);
    w.endObject();
}

void writeJson(JsonWriter &w, const ItemListing::ListingDetails &v)
{
    w.beginObject();
    w.member(u"indexed", v.indexed);
    writeOptionalRecord(w, u"price", v.price);
    w.key(u"account");
    writeJson(w, v.account);
    w.optionalMember(u"stock", v.stock);
    w.endObject();
}

void writeJson(JsonWriter &w, const ItemListing::ItemDetails &v)
{
    w.beginObject();
    w.member(u"ilvl", v.ilvl);
    w.member(u"name", v.name);
    w.member(u"baseType", v.baseType);
    w.optionalMember(u"explicitMods", v.explicitMods);
    w.optionalMember(u"implicitMods", v.implicitMods);
    w.optionalMember(u"fracturedMods", v.fracturedMods);
    w.optionalMember(u"enchantMods", v.enchantMods);
    w.optionalMember(u"craftedMods", v.craftedMods);
    w.optionalMember(u"corrupted", v.corrupted);
    // Properties that were dropped during decoding stay absent here and are left out, so decoding
    // the output again gives absent again.
    if (v.properties) {
        w.key(u"properties");
        writeRecordList(w, *v.properties);
    }
    w.endObject();
}

void writeJson(JsonWriter &w, const ItemListing &v)
{
    w.beginObject();
    w.member(u"id", v.id);
    w.key(u"listing");
    writeJson(w, v.listing);
    w.key(u"item");
    writeJson(w, v.item);
    w.endObject();
}

void writeJson(JsonWriter &w, const TradeFetchResult &v)
{
    w.beginObject().key(u"result");
    writeRecordList(w, v.result);
    w.endObject();
}

QByteArray toJson(const ItemListing &v)
{
    return encode(v);
}

QByteArray toJson(const TradeFetchResult &v)
{
    return encode(v);
}
