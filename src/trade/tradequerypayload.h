// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/jsonread.h"
#include "platform/jsonwriter.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

/*
 * The item search body posted to the trade service. Keys are the field names, spelled as the
 * service spells them (snake case included). Absent optionals are left out, never written as
 * null; empty arrays are written as []. Each record also decodes from the same JSON, strictly:
 * a required key missing or any value of the wrong type throws DecodingError naming the path.
 */

/** "available", "securable", "online" or "any". */
struct TradeStatus
{
    QString option;
    bool operator==(const TradeStatus &) const = default;
    static TradeStatus fromJson(const QJsonObject &o, const QString &path = {});
};

struct TradeFilterValue
{
    std::optional<double> min;
    std::optional<double> max;
    std::optional<qint64> option = std::nullopt; // the choice of a stat that takes one instead of a number
    bool operator==(const TradeFilterValue &) const = default;
    static TradeFilterValue fromJson(const QJsonObject &o, const QString &path = {});
};

struct TradeStatFilter
{
    QString id; // trade stat id, "explicit.stat_2940250681"
    std::optional<TradeFilterValue> value;
    std::optional<bool> disabled;
    bool operator==(const TradeStatFilter &) const = default;
    static TradeStatFilter fromJson(const QJsonObject &o, const QString &path = {});
};

struct TradeStatsGroup
{
    QString type; // "and", "not", or "count": at least value.min of the filters hold
    QList<TradeStatFilter> filters;
    std::optional<TradeFilterValue> value = std::nullopt; // of a "count" group
    bool operator==(const TradeStatsGroup &) const = default;
    static TradeStatsGroup fromJson(const QJsonObject &o, const QString &path = {});
};

/** "true"/"false", a listing age, a category id or a rarity option, by filter. */
struct TradeOptionFilter
{
    QString option;
    bool operator==(const TradeOptionFilter &) const = default;
    static TradeOptionFilter fromJson(const QJsonObject &o, const QString &path = {});
};

/** Every filter group is sent as {"filters": {...details...}}. */
template<typename Detail> struct TradeFilterGroup
{
    Detail filters;
    bool operator==(const TradeFilterGroup &) const = default;
    static TradeFilterGroup fromJson(const QJsonObject &o, const QString &path = {})
    {
        const QString key = QStringLiteral("filters");
        return {Detail::fromJson(JsonRead::requireObject(o, key, path), JsonRead::childPath(path, key))};
    }
};

struct SocketsFilterValue
{
    std::optional<double> min;
    std::optional<double> max;
    std::optional<double> w; // white sockets
    bool operator==(const SocketsFilterValue &) const = default;
    static SocketsFilterValue fromJson(const QJsonObject &o, const QString &path = {});
};

struct SocketFilterDetail
{
    std::optional<TradeFilterValue> links;
    std::optional<SocketsFilterValue> sockets;
    bool operator==(const SocketFilterDetail &) const = default;
    static SocketFilterDetail fromJson(const QJsonObject &o, const QString &path = {});
};

using TradeSocketFilters = TradeFilterGroup<SocketFilterDetail>;

struct MiscFilterDetail
{
    std::optional<TradeFilterValue> ilvl;
    std::optional<TradeFilterValue> quality;
    std::optional<TradeOptionFilter> corrupted;
    std::optional<TradeOptionFilter> foulborn_item;
    std::optional<TradeFilterValue> gem_level = std::nullopt;
    bool operator==(const MiscFilterDetail &) const = default;
    static MiscFilterDetail fromJson(const QJsonObject &o, const QString &path = {});
};

using TradeMiscFilters = TradeFilterGroup<MiscFilterDetail>;

struct PriceFilterValue
{
    std::optional<double> min;
    std::optional<double> max;
    std::optional<QString> option; // "chaos", "divine" or "chaos_divine"
    bool operator==(const PriceFilterValue &) const = default;
    static PriceFilterValue fromJson(const QJsonObject &o, const QString &path = {});
};

struct AccountFilterInput
{
    QString input; // seller account name
    bool operator==(const AccountFilterInput &) const = default;
    static AccountFilterInput fromJson(const QJsonObject &o, const QString &path = {});
};

struct TradeFilterDetail
{
    std::optional<TradeOptionFilter> indexed;
    std::optional<PriceFilterValue> price;
    std::optional<AccountFilterInput> account;
    bool operator==(const TradeFilterDetail &) const = default;
    static TradeFilterDetail fromJson(const QJsonObject &o, const QString &path = {});
};

/** The "trade_filters" group: how long ago the item was listed, its price and its seller. */
using TradeListingFilters = TradeFilterGroup<TradeFilterDetail>;

struct MapFilterDetail
{
    std::optional<TradeFilterValue> map_tier;
    std::optional<TradeFilterValue> map_iiq;
    std::optional<TradeFilterValue> map_iir;
    std::optional<TradeFilterValue> map_packsize;
    std::optional<TradeOptionFilter> map_blighted;
    std::optional<TradeOptionFilter> map_uberblighted;
    bool operator==(const MapFilterDetail &) const = default;
    static MapFilterDetail fromJson(const QJsonObject &o, const QString &path = {});
};

using TradeMapFilters = TradeFilterGroup<MapFilterDetail>;

struct TypeFilterDetail
{
    std::optional<TradeOptionFilter> category;
    std::optional<TradeOptionFilter> rarity; // "nonunique" or "uniquefoil"
    bool operator==(const TypeFilterDetail &) const = default;
    static TypeFilterDetail fromJson(const QJsonObject &o, const QString &path = {});
};

using TradeTypeFilters = TradeFilterGroup<TypeFilterDetail>;

/** A weapon's physical, elemental and total damage per second, attacks per second, critical strike chance. */
struct WeaponFilterDetail
{
    std::optional<TradeFilterValue> pdps;
    std::optional<TradeFilterValue> edps;
    std::optional<TradeFilterValue> dps;
    std::optional<TradeFilterValue> aps;
    std::optional<TradeFilterValue> crit;
    bool operator==(const WeaponFilterDetail &) const = default;
    static WeaponFilterDetail fromJson(const QJsonObject &o, const QString &path = {});
};

using TradeWeaponFilters = TradeFilterGroup<WeaponFilterDetail>;

/** An armour piece's armour, evasion rating, energy shield, ward and chance to block. */
struct ArmourFilterDetail
{
    std::optional<TradeFilterValue> ar;
    std::optional<TradeFilterValue> ev;
    std::optional<TradeFilterValue> es;
    std::optional<TradeFilterValue> ward;
    std::optional<TradeFilterValue> block;
    bool operator==(const ArmourFilterDetail &) const = default;
    static ArmourFilterDetail fromJson(const QJsonObject &o, const QString &path = {});
};

using TradeArmourFilters = TradeFilterGroup<ArmourFilterDetail>;

/** Default-constructed: the empty filter set, written as {}. */
struct TradeFilters
{
    std::optional<TradeSocketFilters> socket_filters;
    std::optional<TradeMiscFilters> misc_filters;
    std::optional<TradeListingFilters> trade_filters;
    std::optional<TradeMapFilters> map_filters;
    std::optional<TradeTypeFilters> type_filters;
    std::optional<TradeWeaponFilters> weapon_filters = std::nullopt;
    std::optional<TradeArmourFilters> armour_filters = std::nullopt;
    bool operator==(const TradeFilters &) const = default;
    static TradeFilters fromJson(const QJsonObject &o, const QString &path = {});
};

struct TradeQuery
{
    TradeStatus status;
    std::optional<QString> name;
    std::optional<QString> type;
    std::optional<QList<TradeStatsGroup>> stats;
    TradeFilters filters; // always written; a missing key decodes as the empty set
    // Tells apart items the service lists under one type (a transfigured gem under its
    // ordinary gem's): with it, "type" is sent as {"option": type, "discriminator": ...}.
    std::optional<QString> typeDiscriminator = std::nullopt;
    bool operator==(const TradeQuery &) const = default;
    static TradeQuery fromJson(const QJsonObject &o, const QString &path = {});
};

struct TradeQueryPayload
{
    TradeQuery query;
    QMap<QString, QString> sort; // the builder uses {"price": "asc"}
    bool operator==(const TradeQueryPayload &) const = default;
    static TradeQueryPayload fromJson(const QJsonObject &o, const QString &path = {});
};

void writeJson(JsonWriter &w, const TradeStatus &v);
void writeJson(JsonWriter &w, const TradeFilterValue &v);
void writeJson(JsonWriter &w, const TradeStatFilter &v);
void writeJson(JsonWriter &w, const TradeStatsGroup &v);
void writeJson(JsonWriter &w, const TradeOptionFilter &v);
void writeJson(JsonWriter &w, const SocketsFilterValue &v);
void writeJson(JsonWriter &w, const SocketFilterDetail &v);
void writeJson(JsonWriter &w, const MiscFilterDetail &v);
void writeJson(JsonWriter &w, const PriceFilterValue &v);
void writeJson(JsonWriter &w, const AccountFilterInput &v);
void writeJson(JsonWriter &w, const TradeFilterDetail &v);
void writeJson(JsonWriter &w, const MapFilterDetail &v);
void writeJson(JsonWriter &w, const TypeFilterDetail &v);
void writeJson(JsonWriter &w, const WeaponFilterDetail &v);
void writeJson(JsonWriter &w, const ArmourFilterDetail &v);
void writeJson(JsonWriter &w, const TradeFilters &v);
void writeJson(JsonWriter &w, const TradeQuery &v);
void writeJson(JsonWriter &w, const TradeQueryPayload &v);
template<typename Detail> void writeJson(JsonWriter &w, const TradeFilterGroup<Detail> &v)
{
    w.beginObject().key(u"filters");
    writeJson(w, v.filters);
    w.endObject();
}
/** Writes a string map as an object, in key order. */
void writeJson(JsonWriter &w, const QMap<QString, QString> &map);

/** The compact JSON body posted to the search endpoint. */
QByteArray toJson(const TradeQueryPayload &payload);
