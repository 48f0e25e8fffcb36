// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/poetradequerybuilder.h"

#include "data/poedatabase.h"
#include "parsing/itemcategory.h"

#include <QVarLengthArray>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Prefers the parsed base type and falls back to the item's name when there is none.
QString baseTypeOrName(const ParsedItem &item)
{
    return item.baseType.value_or(item.name);
}

// The trade service names a unique's base by the base record's reference name, which can
// differ from the base type the item text shows (alternate art, renamed bases).
std::optional<QString> uniqueBaseRefName(const PoEDatabase &db, const QString &uniqueName)
{
    // Any miss along the way, no record, none with unique data, or no base record, gives nullopt,
    // and the caller falls back to the shown base type.
    const auto records = db.findItemByTranslated(u"UNIQUE", uniqueName);
    if (!records)
        return std::nullopt;
    const auto withUnique = std::find_if(records->cbegin(), records->cend(),
                                         [](const BaseType &record) { return record.unique.has_value(); });
    if (withUnique == records->cend())
        return std::nullopt;
    const auto bases = db.findItemByRef(u"ITEM", withUnique->unique->base);
    if (!bases || bases->isEmpty())
        return std::nullopt;
    // With several base records for the reference, the first one's name is used.
    return bases->first().refName;
}

// Maps use their area as the type, e.g. area "X" gives "X Map", falling back to base type or name.
// Uniques search by name and base; other items by base type and discriminator, unless searching by
// class.
void setNameAndType(const PoEDatabase &db, TradeQuery &query, const ParsedItem &item,
                    const SearchOptions &options)
{
    if (item.category == ItemCategory::map) {
        if (item.mapInfo && item.mapInfo->area && !item.mapInfo->area->isEmpty())
            query.type = *item.mapInfo->area + u" Map"_s;
        else
            query.type = baseTypeOrName(item);
        // A unique map is told from the rare and normal maps of its base only by its name.
        if (item.rarity == ItemRarity::unique)
            query.name = item.name;
    } else if (item.rarity == ItemRarity::unique) {
        query.name = item.name;
        query.type = uniqueBaseRefName(db, item.name).value_or(baseTypeOrName(item));
    } else if (!options.searchByItemClass) {
        query.type = baseTypeOrName(item);
        query.typeDiscriminator = item.tradeDisc;
    } // else the item's class alone, by the category filter
}

// Returns nullopt when there is no roll or it has no bounds, leaving the filter with no value.
std::optional<TradeFilterValue> statValue(const ParsedStat &stat)
{
    // A stat that takes a choice is searched by the choice alone; it has no roll.
    if (stat.option)
        return TradeFilterValue{std::nullopt, std::nullopt, stat.option};
    const std::optional<StatRoll> &roll = stat.roll;
    if (!roll || (!roll->min && !roll->max))
        return std::nullopt;
    // The service counts some stats with the opposite sign: negate, and the bounds trade places.
    const double sign = roll->tradeInvert ? -1.0 : 1.0;
    TradeFilterValue value;
    if (roll->min)
        value.min = sign * *roll->min;
    if (roll->max)
        value.max = sign * *roll->max;
    if (roll->tradeInvert)
        std::swap(value.min, value.max);
    return value;
}

// The kind an id is of: "explicit" of "explicit.stat_2156140483".
QStringView idKind(const QString &id)
{
    // indexOf gives -1 when there is no ".", clamped to 0, so such an id has an empty kind.
    return QStringView(id).first(std::max<qsizetype>(id.indexOf(u'.'), 0));
}

// Builds one "and" group, one "count" group for each kind with several ids on a stat, and a "not"
// group when any stat is negated.
QList<TradeStatsGroup> statGroups(const ParsedItem &item, const QSet<QString> &disabled)
{
    QList<TradeStatFilter> andFilters;
    QList<TradeStatsGroup> anyOf;
    QList<TradeStatFilter> notFilters;
    // Most stats are one filter of the "and" group: room for all of them at once.
    andFilters.reserve(
        std::accumulate(item.modifiers.cbegin(), item.modifiers.cend(), qsizetype(0),
                        [](qsizetype n, const ParsedModifier &m) { return n + m.stats.size(); }));
    for (const ParsedModifier &modifier : item.modifiers) {
        for (const ParsedStat &stat : modifier.stats) {
            // A stat is left out entirely when any one of its trade ids is disabled.
            const bool isDisabled = std::any_of(stat.tradeId.cbegin(), stat.tradeId.cend(),
                                                [&](const QString &id) { return disabled.contains(id); });
            if (isDisabled)
                continue;
            const std::optional<TradeFilterValue> value = statValue(stat);
            // A negated stat puts every one of its ids in the "not" group, whatever their kinds,
            // and never in the "and" group.
            if (stat.isNegated) {
                for (const QString &id : stat.tradeId)
                    notFilters.append(TradeStatFilter{id, value, std::nullopt});
                continue;
            }
            // Ids of one kind are different stats the line may be (one wording, two stats): an
            // item has one of them, so asking for all at once would find nothing. One of them
            // is enough.
            QVarLengthArray<QStringView, 4> kinds;
            for (const QString &id : stat.tradeId) {
                if (!kinds.contains(idKind(id)))
                    kinds.append(idKind(id));
            }
            for (const QStringView kind : std::as_const(kinds)) {
                const auto isOfKind = [kind](const QString &id) { return idKind(id) == kind; };
                // E.g. ids explicit.a, explicit.b and implicit.c: implicit.c joins the "and" group
                // alone, explicit.a and explicit.b form a count group.
                if (std::count_if(stat.tradeId.cbegin(), stat.tradeId.cend(), isOfKind) == 1) {
                    const auto id = std::find_if(stat.tradeId.cbegin(), stat.tradeId.cend(), isOfKind);
                    andFilters.append(TradeStatFilter{*id, value, std::nullopt});
                    continue;
                }
                QList<TradeStatFilter> filters;
                for (const QString &id : stat.tradeId) {
                    if (isOfKind(id))
                        filters.append(TradeStatFilter{id, value, std::nullopt});
                }
                // The count group matches when at least one of its filters does.
                anyOf.append({u"count"_s, filters, TradeFilterValue{1, std::nullopt}});
            }
        }
    }
    // The "and" group always comes first, even when empty; count groups follow in stat order, then
    // "not".
    QList<TradeStatsGroup> groups{{u"and"_s, andFilters}};
    groups.append(anyOf);
    if (!notFilters.isEmpty())
        groups.append({u"not"_s, notFilters});
    return groups;
}

TradeOptionFilter option(const QString &text)
{
    return TradeOptionFilter{text};
}

TradeOptionFilter option(bool flag)
{
    // The service takes true and false as the strings "true" and "false".
    return TradeOptionFilter{flag ? u"true"_s : u"false"_s};
}

std::optional<double> number(const std::optional<qint64> &bound)
{
    // Integer bounds become doubles so whole and decimal ranges share TradeFilterValue.
    return bound ? std::optional<double>(double(*bound)) : std::nullopt;
}

std::optional<double> number(const std::optional<double> &bound)
{
    return bound;
}

/** {min, max} when at least one bound is present; whole or decimal bounds alike. */
template<typename Bound>
std::optional<TradeFilterValue> range(const std::optional<Bound> &min, const std::optional<Bound> &max)
{
    // Both bounds absent means no filter at all rather than an empty range.
    if (!min && !max)
        return std::nullopt;
    return TradeFilterValue{number(min), number(max)};
}

std::optional<TradeFilterValue> minimumOnly(const std::optional<qint64> &min)
{
    // Only a minimum is sent, so higher values always match.
    return min ? std::optional<TradeFilterValue>(TradeFilterValue{number(min), std::nullopt}) : std::nullopt;
}

// The category is sent only when ItemCategory has a trade id for it.
std::optional<TradeTypeFilters> typeFilters(const ParsedItem &item)
{
    TypeFilterDetail detail;
    if (item.category) {
        if (const std::optional<QString> category = ItemCategory::tradeId(*item.category))
            detail.category = option(*category);
    }
    // Foil and foulborn items ask for "uniquefoil"; normal, magic and rare ask for "nonunique";
    // other uniques get no rarity filter.
    if (item.isFoil || item.isFoulborn)
        detail.rarity = option(u"uniquefoil"_s);
    else if (item.rarity == ItemRarity::normal || item.rarity == ItemRarity::magic ||
             item.rarity == ItemRarity::rare)
        detail.rarity = option(u"nonunique"_s);
    // No category and no rarity filter means the whole group is left out.
    if (!detail.category && !detail.rarity)
        return std::nullopt;
    return TradeTypeFilters{detail};
}

std::optional<TradeSocketFilters> socketFilters(const ParsedItem &item, const SearchOptions &options)
{
    if (!item.sockets)
        return std::nullopt;
    SocketFilterDetail detail;
    if (options.useSockets && item.sockets->linked)
        detail.links = TradeFilterValue{number(item.sockets->linked), std::nullopt};
    if (options.useWhiteSockets && item.sockets->white >= 1)
        detail.sockets = SocketsFilterValue{std::nullopt, std::nullopt, double(item.sockets->white)};
    if (!detail.links && !detail.sockets)
        return std::nullopt;
    return TradeSocketFilters{detail};
}

std::optional<TradeMapFilters> mapFilters(const ParsedItem &item, const SearchOptions &options)
{
    MapFilterDetail detail;
    if (options.useMapTier)
        detail.map_tier = range(options.mapTierMin, options.mapTierMax);
    if (options.useMapQuantity)
        detail.map_iiq = minimumOnly(options.mapQuantityMin);
    if (options.useMapRarity)
        detail.map_iir = minimumOnly(options.mapRarityMin);
    if (options.useMapPackSize)
        detail.map_packsize = minimumOnly(options.mapPackSizeMin);
    // Compared as exact strings; any other value adds no blight filter.
    if (item.mapBlighted == u"Blighted"_s)
        detail.map_blighted = option(true);
    if (item.mapBlighted == u"Blight-ravaged"_s)
        detail.map_uberblighted = option(true);
    // Relies on the detail's equality: when nothing was set it equals a default detail and the
    // group is omitted.
    if (detail == MapFilterDetail{})
        return std::nullopt;
    return TradeMapFilters{detail};
}

std::optional<TradeMiscFilters> miscFilters(const ParsedItem &item, const SearchOptions &options)
{
    MiscFilterDetail detail;
    if (options.useItemLevel)
        detail.ilvl = range(options.itemLevelMin, options.itemLevelMax);
    if (options.useQuality)
        detail.quality = range(options.qualityMin, options.qualityMax);
    if (options.useGemLevel)
        detail.gem_level = range(options.gemLevelMin, options.gemLevelMax);
    if (options.useCorrupted)
        detail.corrupted = option(item.isCorrupted);
    if (item.rarity == ItemRarity::unique && !item.isFoulborn)
        detail.foulborn_item = option(false);
    if (detail == MiscFilterDetail{})
        return std::nullopt;
    return TradeMiscFilters{detail};
}

// Weapon and armour filters come from the options alone, not from the parsed item.
std::optional<TradeWeaponFilters> weaponFilters(const SearchOptions &options)
{
    WeaponFilterDetail detail;
    if (options.usePhysicalDps)
        detail.pdps = range(options.physicalDpsMin, options.physicalDpsMax);
    if (options.useElementalDps)
        detail.edps = range(options.elementalDpsMin, options.elementalDpsMax);
    if (options.useTotalDps)
        detail.dps = range(options.totalDpsMin, options.totalDpsMax);
    if (options.useAttacksPerSecond)
        detail.aps = range(options.attacksPerSecondMin, options.attacksPerSecondMax);
    if (options.useCriticalChance)
        detail.crit = range(options.criticalChanceMin, options.criticalChanceMax);
    if (detail == WeaponFilterDetail{})
        return std::nullopt;
    return TradeWeaponFilters{detail};
}

std::optional<TradeArmourFilters> armourFilters(const SearchOptions &options)
{
    ArmourFilterDetail detail;
    if (options.useArmour)
        detail.ar = range(options.armourMin, options.armourMax);
    if (options.useEvasion)
        detail.ev = range(options.evasionMin, options.evasionMax);
    if (options.useEnergyShield)
        detail.es = range(options.energyShieldMin, options.energyShieldMax);
    if (options.useWard)
        detail.ward = range(options.wardMin, options.wardMax);
    if (options.useBlock)
        detail.block = range(options.blockMin, options.blockMax);
    if (detail == ArmourFilterDetail{})
        return std::nullopt;
    return TradeArmourFilters{detail};
}

std::optional<TradeListingFilters> tradeFilters(const SearchOptions &options)
{
    TradeFilterDetail detail;
    if (options.listedTime)
        detail.indexed = option(*options.listedTime);
    // A currency with no bounds: only the currency of the price is filtered.
    if (options.currency)
        detail.price = PriceFilterValue{std::nullopt, std::nullopt, options.currency};
    if (!detail.indexed && !detail.price)
        return std::nullopt;
    return TradeListingFilters{detail};
}

QString statusOption(const SearchOptions &options)
{
    // Offline wins over merchant-only; with neither, only "available" listings are asked for.
    if (options.offline)
        return u"any"_s; // wins over merchant-only
    if (options.merchantOnly)
        return u"securable"_s;
    return u"available"_s;
}

} // namespace

// Each filter group is nullopt when it would be empty; results are sorted by price ascending.
TradeQueryPayload PoETradeQueryBuilder::buildSearchBody(const PoEDatabase &db, const ParsedItem &item,
                                                        const QSet<QString> &disabledModifierTradeIds,
                                                        const SearchOptions &options)
{
    TradeQuery query;
    setNameAndType(db, query, item, options);
    query.stats = statGroups(item, disabledModifierTradeIds);
    query.filters.type_filters = typeFilters(item);
    query.filters.socket_filters = socketFilters(item, options);
    query.filters.map_filters = mapFilters(item, options);
    query.filters.misc_filters = miscFilters(item, options);
    query.filters.trade_filters = tradeFilters(options);
    query.filters.weapon_filters = weaponFilters(options);
    query.filters.armour_filters = armourFilters(options);
    query.status = TradeStatus{statusOption(options)};
    return TradeQueryPayload{query, {{u"price"_s, u"asc"_s}}};
}
