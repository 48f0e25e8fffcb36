// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/tradequerypayload.h"

#include "trade/recordjson_p.h"

using namespace Qt::StringLiterals;
using namespace JsonRead;
using namespace RecordJson;

// Encoding

void writeJson(JsonWriter &w, const TradeStatus &v)
{
    // Written as {"option": ...}, the same shape TradeStatus::fromJson reads back with a required
    // string.
    w.beginObject().member(u"option", v.option).endObject();
}

void writeJson(JsonWriter &w, const TradeFilterValue &v)
{
    w.beginObject();
    // The keys match those TradeFilterValue::fromJson reads: min and max as numbers, option as an
    // integer.
    numberMember(w, u"min", v.min);
    numberMember(w, u"max", v.max);
    w.optionalMember(u"option", v.option);
    w.endObject();
}

void writeJson(JsonWriter &w, const TradeStatFilter &v)
{
    w.beginObject();
    w.member(u"id", v.id);
    writeOptionalRecord(w, u"value", v.value);
    w.optionalMember(u"disabled", v.disabled);
    w.endObject();
}

void writeJson(JsonWriter &w, const TradeStatsGroup &v)
{
    w.beginObject();
    w.member(u"type", v.type);
    w.key(u"filters");
    // filters is not optional, so it is written even with no entries. TradeStatsGroup::fromJson
    // requires it through readList.
    writeRecordList(w, v.filters);
    writeOptionalRecord(w, u"value", v.value);
    w.endObject();
}

void writeJson(JsonWriter &w, const TradeOptionFilter &v)
{
    w.beginObject().member(u"option", v.option).endObject();
}

void writeJson(JsonWriter &w, const SocketsFilterValue &v)
{
    w.beginObject();
    numberMember(w, u"min", v.min);
    numberMember(w, u"max", v.max);
    numberMember(w, u"w", v.w);
    w.endObject();
}

void writeJson(JsonWriter &w, const SocketFilterDetail &v)
{
    w.beginObject();
    // links decodes back as a TradeFilterValue and sockets as a SocketsFilterValue, the one value
    // type with a "w" key.
    writeOptionalRecord(w, u"links", v.links);
    writeOptionalRecord(w, u"sockets", v.sockets);
    w.endObject();
}

void writeJson(JsonWriter &w, const MiscFilterDetail &v)
{
    w.beginObject();
    writeOptionalRecord(w, u"ilvl", v.ilvl);
    writeOptionalRecord(w, u"quality", v.quality);
    writeOptionalRecord(w, u"corrupted", v.corrupted);
    writeOptionalRecord(w, u"foulborn_item", v.foulborn_item);
    writeOptionalRecord(w, u"gem_level", v.gem_level);
    w.endObject();
}

void writeJson(JsonWriter &w, const PriceFilterValue &v)
{
    w.beginObject();
    numberMember(w, u"min", v.min);
    numberMember(w, u"max", v.max);
    w.optionalMember(u"option", v.option);
    w.endObject();
}

void writeJson(JsonWriter &w, const AccountFilterInput &v)
{
    w.beginObject().member(u"input", v.input).endObject();
}

void writeJson(JsonWriter &w, const TradeFilterDetail &v)
{
    w.beginObject();
    writeOptionalRecord(w, u"indexed", v.indexed);
    writeOptionalRecord(w, u"price", v.price);
    writeOptionalRecord(w, u"account", v.account);
    w.endObject();
}

void writeJson(JsonWriter &w, const MapFilterDetail &v)
{
    w.beginObject();
    writeOptionalRecord(w, u"map_tier", v.map_tier);
    writeOptionalRecord(w, u"map_iiq", v.map_iiq);
    writeOptionalRecord(w, u"map_iir", v.map_iir);
    writeOptionalRecord(w, u"map_packsize", v.map_packsize);
    writeOptionalRecord(w, u"map_blighted", v.map_blighted);
    writeOptionalRecord(w, u"map_uberblighted", v.map_uberblighted);
    w.endObject();
}

void writeJson(JsonWriter &w, const TypeFilterDetail &v)
{
    w.beginObject();
    writeOptionalRecord(w, u"category", v.category);
    writeOptionalRecord(w, u"rarity", v.rarity);
    w.endObject();
}

void writeJson(JsonWriter &w, const WeaponFilterDetail &v)
{
    w.beginObject();
    writeOptionalRecord(w, u"pdps", v.pdps);
    writeOptionalRecord(w, u"edps", v.edps);
    writeOptionalRecord(w, u"dps", v.dps);
    writeOptionalRecord(w, u"aps", v.aps);
    writeOptionalRecord(w, u"crit", v.crit);
    w.endObject();
}

void writeJson(JsonWriter &w, const ArmourFilterDetail &v)
{
    w.beginObject();
    writeOptionalRecord(w, u"ar", v.ar);
    writeOptionalRecord(w, u"ev", v.ev);
    writeOptionalRecord(w, u"es", v.es);
    writeOptionalRecord(w, u"ward", v.ward);
    writeOptionalRecord(w, u"block", v.block);
    w.endObject();
}

void writeJson(JsonWriter &w, const TradeFilters &v)
{
    w.beginObject();
    // Each key is spelled exactly as its field. Each group's detail record is wrapped again as
    // {"filters": {...}} by the TradeFilterGroup writer.
    writeOptionalRecord(w, u"socket_filters", v.socket_filters);
    writeOptionalRecord(w, u"misc_filters", v.misc_filters);
    writeOptionalRecord(w, u"trade_filters", v.trade_filters);
    writeOptionalRecord(w, u"map_filters", v.map_filters);
    writeOptionalRecord(w, u"type_filters", v.type_filters);
    writeOptionalRecord(w, u"weapon_filters", v.weapon_filters);
    writeOptionalRecord(w, u"armour_filters", v.armour_filters);
    w.endObject();
}

void writeJson(JsonWriter &w, const TradeQuery &v)
{
    w.beginObject();
    w.key(u"status");
    writeJson(w, v.status);
    w.optionalMember(u"name", v.name);
    // type goes out as an object only when both it and typeDiscriminator are set: type "T" with
    // discriminator "d" gives {"option": "T", "discriminator": "d"}. A discriminator without a
    // type takes the else branch and is dropped along with the absent type. A type alone is
    // written as a plain string.
    if (v.type && v.typeDiscriminator) {
        w.key(u"type").beginObject();
        w.member(u"option", *v.type).member(u"discriminator", *v.typeDiscriminator);
        w.endObject();
    } else {
        w.optionalMember(u"type", v.type);
    }
    // A present stats list is written even when empty, which keeps it apart from absent stats,
    // whose key is skipped.
    if (v.stats) {
        w.key(u"stats");
        writeRecordList(w, *v.stats);
    }
    // filters is written even when it is the default empty set.
    w.key(u"filters");
    writeJson(w, v.filters);
    w.endObject();
}

void writeJson(JsonWriter &w, const QMap<QString, QString> &map)
{
    w.beginObject();
    // QMap iterates in ascending key order, so the same map always writes its members in the same
    // order.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        w.member(it.key(), it.value());
    w.endObject();
}

void writeJson(JsonWriter &w, const TradeQueryPayload &v)
{
    w.beginObject();
    w.key(u"query");
    writeJson(w, v.query);
    // sort is always written, and TradeQueryPayload::fromJson requires it.
    w.key(u"sort");
    writeJson(w, v.sort);
    w.endObject();
}

QByteArray toJson(const TradeQueryPayload &payload)
{
    return encode(payload);
}

// Decoding

TradeStatus TradeStatus::fromJson(const QJsonObject &o, const QString &path)
{
    return {requireString(o, u"option", path)};
}

TradeFilterValue TradeFilterValue::fromJson(const QJsonObject &o, const QString &path)
{
    // option is read as an integer here, unlike PriceFilterValue, whose option is a string.
    return {optionalNumber(o, u"min", path), optionalNumber(o, u"max", path),
            optionalInteger(o, u"option", path)};
}

TradeStatFilter TradeStatFilter::fromJson(const QJsonObject &o, const QString &path)
{
    return {requireString(o, u"id", path), readOptional<TradeFilterValue>(o, u"value", path),
            optionalBool(o, u"disabled", path)};
}

TradeStatsGroup TradeStatsGroup::fromJson(const QJsonObject &o, const QString &path)
{
    // A group without "filters" fails to decode, even though an empty list is valid.
    return {requireString(o, u"type", path), readList<TradeStatFilter>(o, u"filters", path),
            readOptional<TradeFilterValue>(o, u"value", path)};
}

TradeOptionFilter TradeOptionFilter::fromJson(const QJsonObject &o, const QString &path)
{
    // Decodes the shape the TradeOptionFilter writer produces: an object whose option is a
    // required string.
    return {requireString(o, u"option", path)};
}

SocketsFilterValue SocketsFilterValue::fromJson(const QJsonObject &o, const QString &path)
{
    return {optionalNumber(o, u"min", path), optionalNumber(o, u"max", path), optionalNumber(o, u"w", path)};
}

SocketFilterDetail SocketFilterDetail::fromJson(const QJsonObject &o, const QString &path)
{
    return {readOptional<TradeFilterValue>(o, u"links", path),
            readOptional<SocketsFilterValue>(o, u"sockets", path)};
}

MiscFilterDetail MiscFilterDetail::fromJson(const QJsonObject &o, const QString &path)
{
    // corrupted and foulborn_item take an option string, while ilvl, quality and gem_level take
    // min/max ranges.
    return {readOptional<TradeFilterValue>(o, u"ilvl", path),
            readOptional<TradeFilterValue>(o, u"quality", path),
            readOptional<TradeOptionFilter>(o, u"corrupted", path),
            readOptional<TradeOptionFilter>(o, u"foulborn_item", path),
            readOptional<TradeFilterValue>(o, u"gem_level", path)};
}

PriceFilterValue PriceFilterValue::fromJson(const QJsonObject &o, const QString &path)
{
    // Takes the same keys as TradeFilterValue, but option here is a currency string such as
    // "divine" rather than an integer.
    return {optionalNumber(o, u"min", path), optionalNumber(o, u"max", path),
            optionalString(o, u"option", path)};
}

AccountFilterInput AccountFilterInput::fromJson(const QJsonObject &o, const QString &path)
{
    return {requireString(o, u"input", path)};
}

TradeFilterDetail TradeFilterDetail::fromJson(const QJsonObject &o, const QString &path)
{
    return {readOptional<TradeOptionFilter>(o, u"indexed", path),
            readOptional<PriceFilterValue>(o, u"price", path),
            readOptional<AccountFilterInput>(o, u"account", path)};
}

MapFilterDetail MapFilterDetail::fromJson(const QJsonObject &o, const QString &path)
{
    // map_blighted and map_uberblighted are option filters. The four numeric map filters are
    // ranges.
    return {readOptional<TradeFilterValue>(o, u"map_tier", path),
            readOptional<TradeFilterValue>(o, u"map_iiq", path),
            readOptional<TradeFilterValue>(o, u"map_iir", path),
            readOptional<TradeFilterValue>(o, u"map_packsize", path),
            readOptional<TradeOptionFilter>(o, u"map_blighted", path),
            readOptional<TradeOptionFilter>(o, u"map_uberblighted", path)};
}

TypeFilterDetail TypeFilterDetail::fromJson(const QJsonObject &o, const QString &path)
{
    return {readOptional<TradeOptionFilter>(o, u"category", path),
            readOptional<TradeOptionFilter>(o, u"rarity", path)};
}

WeaponFilterDetail WeaponFilterDetail::fromJson(const QJsonObject &o, const QString &path)
{
    return {readOptional<TradeFilterValue>(o, u"pdps", path),
            readOptional<TradeFilterValue>(o, u"edps", path), readOptional<TradeFilterValue>(o, u"dps", path),
            readOptional<TradeFilterValue>(o, u"aps", path),
            readOptional<TradeFilterValue>(o, u"crit", path)};
}

ArmourFilterDetail ArmourFilterDetail::fromJson(const QJsonObject &o, const QString &path)
{
    return {readOptional<TradeFilterValue>(o, u"ar", path), readOptional<TradeFilterValue>(o, u"ev", path),
            readOptional<TradeFilterValue>(o, u"es", path), readOptional<TradeFilterValue>(o, u"ward", path),
            readOptional<TradeFilterValue>(o, u"block", path)};
}

TradeFilters TradeFilters::fromJson(const QJsonObject &o, const QString &path)
{
    // Each group decodes through TradeFilterGroup::fromJson, which requires an inner "filters"
    // object, so {"misc_filters": {}} is rejected while an absent group is fine.
    return {readOptional<TradeSocketFilters>(o, u"socket_filters", path),
            readOptional<TradeMiscFilters>(o, u"misc_filters", path),
            readOptional<TradeListingFilters>(o, u"trade_filters", path),
            readOptional<TradeMapFilters>(o, u"map_filters", path),
            readOptional<TradeTypeFilters>(o, u"type_filters", path),
            readOptional<TradeWeaponFilters>(o, u"weapon_filters", path),
            readOptional<TradeArmourFilters>(o, u"armour_filters", path)};
}

TradeQuery TradeQuery::fromJson(const QJsonObject &o, const QString &path)
{
    TradeQuery q;
    q.status = readRequired<TradeStatus>(o, u"status", path);
    q.name = optionalString(o, u"name", path);
    // Only an object under "type" takes this branch. optionalObject then reads it, and both option
    // and discriminator must be there, so {"option": "T"} alone throws. Any other "type" goes to
    // optionalString, the plain-string form.
    if (const std::optional<QJsonObject> type =
            o.value(u"type").isObject() ? optionalObject(o, u"type", path) : std::optional<QJsonObject>()) {
        const QString typePath = childPath(path, u"type");
        q.type = requireString(*type, u"option", typePath);
        q.typeDiscriminator = requireString(*type, u"discriminator", typePath);
    } else {
        q.type = optionalString(o, u"type", path);
    }
    q.stats = readOptionalList<TradeStatsGroup>(o, u"stats", path);
    // value_or turns a missing "filters" key into the empty set, matching the writer, which always
    // writes filters.
    q.filters = readOptional<TradeFilters>(o, u"filters", path).value_or(TradeFilters{});
    return q;
}

TradeQueryPayload TradeQueryPayload::fromJson(const QJsonObject &o, const QString &path)
{
    // Both query and sort are required, and sort must decode as a map of strings.
    return {readRequired<TradeQuery>(o, u"query", path), requireStringMap(o, u"sort", path)};
}
