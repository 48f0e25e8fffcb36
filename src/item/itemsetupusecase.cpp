// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "item/itemsetupusecase.h"

#include "data/poedatabase.h"
#include "data/resolvestat.h"
#include "item/minrollcalculator.h"
#include "item/pseudototals.h"
#include "item/weapondps.h"
#include "parsing/itemcategory.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ItemSetupUseCase {

namespace {
// Each of these is compared by exact equality with ParsedStat::statRef, so the wording must match
// the database reference exactly.
constexpr QStringView chargeRecoveryRef = u"#% increased Charge Recovery";
constexpr QStringView increasedEffectRef = u"#% increased effect";
constexpr QStringView gainsNoChargesRef = u"Gains no Charges during Flask Effect";

// True when any stat of any modifier carries exactly this reference. An item without modifiers
// gives false.
bool hasStatRef(const ParsedItem &item, QStringView ref)
{
    return std::any_of(item.modifiers.cbegin(), item.modifiers.cend(), [ref](const ParsedModifier &m) {
        return std::any_of(m.stats.cbegin(), m.stats.cend(),
                           [ref](const ParsedStat &s) { return s.statRef == ref; });
    });
}

struct PropertyToggles
{
    bool useItemLevel = false;
    bool useQuality = false;
};

// The checks run in order and the first match decides. Flasks and tinctures never use item level,
// and use quality only from 21, so 20 leaves it off. Gems always use item level and use quality
// from 20. Uniques, and items without an item level, use neither. An unknown category with an item
// level uses it. Otherwise item level is used unless the category is in the list below: a rare
// ring at item level 84 gives {true, false}, and a rare map gives {false, false}.
PropertyToggles determinePropertyToggles(const ParsedItem &item)
{
    const auto &category = item.category;
    if (category == ItemCategory::flask || category == ItemCategory::tincture)
        return {false, item.quality && *item.quality >= 21};
    if (category == ItemCategory::gem)
        return {true, item.quality && *item.quality >= 20};
    if (item.rarity == ItemRarity::unique || !item.itemLevel)
        return {false, false};
    if (!category)
        return {true, false};
    static constexpr QStringView withoutItemLevel[] = {ItemCategory::map, ItemCategory::jewel,
                                                       ItemCategory::abyssJewel, ItemCategory::heistBlueprint,
                                                       ItemCategory::heistContract};
    return {std::find(std::begin(withoutItemLevel), std::end(withoutItemLevel), *category) ==
                std::end(withoutItemLevel),
            false};
}

// A magic flask with charge recovery may roll the hybrid prefix whose other half lowers the
// flask's effect; the item text shows only the recovery, so the effect stat is added.
void enrichFlaskHybridMod(const PoEDatabase &db, ParsedItem &item)
{
    // Only magic flasks can carry this hybrid.
    if (item.rarity != ItemRarity::magic || item.category != ItemCategory::flask)
        return;
    // Nothing is added when the recovery line is missing or the effect stat is already on the
    // item.
    if (!hasStatRef(item, chargeRecoveryRef) || hasStatRef(item, increasedEffectRef))
        return;
    // Each look-up that fails leaves the item unchanged.
    const std::optional<DBStatOrGroup> record = db.findStatByRef(increasedEffectRef);
    if (!record)
        return;
    const std::optional<DBStat> stat =
        resolveStat(*record, ModifierType::explicit_, ItemCategory::flask.toString());
    if (!stat)
        return;
    // Without an explicit trade id the stat could not be searched, so it is not added.
    const auto ids = stat->trade.ids.constFind(u"explicit"_s);
    if (ids == stat->trade.ids.cend())
        return;
    const auto negated = std::find_if(stat->matchers.cbegin(), stat->matchers.cend(),
                                      [](const StatMatcher &m) { return m.negate.value_or(false); });

    ParsedStat hybrid;
    hybrid.statRef = stat->ref;
    // The text is that of the database's negated matcher when there is one; otherwise it falls
    // back to fixed wording.
    hybrid.text = negated != stat->matchers.cend() ? negated->string : u"#% reduced effect"_s;
    hybrid.tradeId = ids.value();
    hybrid.disabled = false;
    // Marking the stat as negated makes enabledStatRefs keep it enabled for magic items, past the
    // cap of four.
    hybrid.isNegated = true;
    hybrid.minRollPercentage = defaultMinRollPercentage;

    const auto explicitMod =
        std::find_if(item.modifiers.begin(), item.modifiers.end(),
                     [](const ParsedModifier &m) { return m.type == ModifierType::explicit_; });
    // The stat joins the first explicit modifier. A new explicit modifier is made only when the
    // item has none.
    if (explicitMod != item.modifiers.end())
        explicitMod->stats.append(hybrid);
    else
        item.modifiers.append(ParsedModifier{ModifierType::explicit_, {hybrid}});
}

// Flask enchantments are hidden unless the flask gains no charges during its effect.
void applyFlaskRules(ParsedItem &item)
{
    // Tinctures are untouched. A flask that gains no charges during its effect keeps its
    // enchantments as they are.
    if (item.category != ItemCategory::flask || hasStatRef(item, gainsNoChargesRef))
        return;
    for (ParsedModifier &modifier : item.modifiers) {
        if (modifier.type != ModifierType::enchant)
            continue;
        for (ParsedStat &stat : modifier.stats) {
            stat.isHidden = true;
            stat.disabled = true;
        }
    }
}

bool isOneOf(const std::optional<QString> &category, std::initializer_list<QStringView> names)
{
    // A missing category gives false.
    return category && std::find(names.begin(), names.end(), *category) != names.end();
}

bool isRareWeapon(const ParsedItem &item)
{
    return item.rarity == ItemRarity::rare && item.category && ItemCategory::isWeapon(*item.category);
}

bool isRareArmour(const ParsedItem &item)
{
    return item.rarity == ItemRarity::rare && item.category && ItemCategory::isArmour(*item.category);
}

// Rares that traders compare by what they give: searched by their class, not their base.
bool searchesByItemClass(const ParsedItem &item)
{
    return item.rarity == ItemRarity::rare && hasClassSearch(item.category);
}

// Rares whose resistances, life and mana are searched as the trade site's totals.
bool searchesTotals(const ParsedItem &item)
{
    using namespace ItemCategory;
    // Rare armour, or a rare ring, amulet, belt, jewel or abyss jewel.
    return isRareArmour(item) || (item.rarity == ItemRarity::rare &&
                                  isOneOf(item.category, {ring, amulet, belt, jewel, abyssJewel}));
}

/**
 * What a rare's first search asks for instead of single lines: totals (by reference), and
 * the lines they or the item's own weapon and defence properties already count.
 */
struct SearchedInstead
{
    // References of the pseudo total stats, in the order taken: elemental resistance, life, mana.
    QList<QString> totals;
    // References of single lines that a total or a weapon or defence property already counts.
    QSet<QString> lines;
};

// True when any trade id ends with a dot followed by the hash, so an id "a.b" matches the hash
// "b".
bool hasHash(const ParsedStat &stat, QStringView hash)
{
    return std::any_of(stat.tradeId.cbegin(), stat.tradeId.cend(),
                       [hash](const QString &id) { return id.endsWith(u'.' + hash.toString()); });
}

SearchedInstead searchedInstead(const ParsedItem &item, const QList<PseudoTotals::ItemTotal> &totals,
                                bool weaponByDps, bool armourByDefences)
{
    using PseudoTotals::Total;
    SearchedInstead out;
    if (searchesTotals(item)) {
        // A pointer into totals, or nullptr when the item has no such total.
        const auto totalOf = [&](Total which) {
            const auto at =
                std::find_if(totals.cbegin(), totals.cend(),
                             [which](const PseudoTotals::ItemTotal &t) { return t.total == which; });
            return at == totals.cend() ? nullptr : &*at;
        };
        // Life and mana totals replace their own line only when an attribute adds to them.
        const auto take = [&](Total which, QStringView ownHash) {
            const PseudoTotals::ItemTotal *total = totalOf(which);
            if (!total)
                return;
            const bool withAttribute =
                std::any_of(total->lines.cbegin(), total->lines.cend(),
                            [ownHash](const ParsedStat *s) { return !hasHash(*s, ownHash); });
            // Elemental resistance passes an empty hash and is always taken. Life or mana is taken
            // only when some contributing line is not the plain maximum line. A ring with only +50
            // life keeps that line as itself; add a Strength line and the total is taken. Only the
            // maximum life line is then dropped, while the Strength line stays searchable.
            if (!ownHash.isEmpty() && !withAttribute)
                return;
            out.totals.append(PseudoTotals::pseudoStat(*total).statRef);
            for (const ParsedStat *line : total->lines) {
                // With an empty hash every contributing line gives way to the total.
                if (ownHash.isEmpty() || hasHash(*line, ownHash))
                    out.lines.insert(line->statRef);
            }
        };
        take(Total::elementalResistance, {});
        take(Total::life, PseudoTotals::maximumLifeHash);
        take(Total::mana, PseudoTotals::maximumManaHash);
    }
    for (const ParsedModifier &modifier : item.modifiers) {
        for (const ParsedStat &stat : modifier.stats) {
            // Lines that the weapon's DPS or the armour's defences already cover step aside
            // whether or not totals were taken. The second argument picks weapon (true) or armour
            // (false).
            if ((weaponByDps && PseudoTotals::isCountedByProperties(stat, true)) ||
                (armourByDefences && PseudoTotals::isCountedByProperties(stat, false)))
                out.lines.insert(stat.statRef);
        }
    }
    return out;
}

// The references of the stats the search keeps.
QSet<QString> enabledStatRefs(const ParsedItem &item, const SearchedInstead &instead)
{
    QSet<QString> refs;
    // An empty set makes selectDisabledModifiers disable every stat of exchangeable items and
    // maps.
    if (item.exchangeable || item.category == ItemCategory::map)
        return refs;

    // Normal items, and items without a rarity, search by every stat.
    if (!item.rarity || item.rarity == ItemRarity::normal) {
        for (const ParsedModifier &modifier : item.modifiers) {
            for (const ParsedStat &stat : modifier.stats)
                refs.insert(stat.statRef);
        }
        return refs;
    }

    if (item.rarity == ItemRarity::magic || item.rarity == ItemRarity::rare) {
        static const QList<ModifierType> searched{ModifierType::fractured, ModifierType::explicit_,
                                                  ModifierType::implicit, ModifierType::enchant,
                                                  ModifierType::crafted};
        // The totals first; then the lines that neither they nor the item's properties count.
        QList<QString> kept = instead.totals;
        for (const ParsedModifier &modifier : item.modifiers) {
            // The pseudo modifier is not in the searched list, so its stats are enabled only
            // through the total references already in kept.
            if (!searched.contains(modifier.type))
                continue;
            for (const ParsedStat &stat : modifier.stats) {
                if (!instead.lines.contains(stat.statRef))
                    kept.append(stat.statRef);
            }
        }
        // At most four references are kept. Totals come first, so they win: two totals and three
        // lines make five, and the last line is dropped.
        if (kept.size() >= 5)
            kept.resize(4);
        for (const QString &ref : std::as_const(kept))
            refs.insert(ref);
        // Negated stats are enabled even when the cap dropped them.
        for (const ParsedModifier &modifier : item.modifiers) {
            for (const ParsedStat &stat : modifier.stats) {
                if (stat.isNegated)
                    refs.insert(stat.statRef);
            }
        }
        return refs;
    }

    // Unique: the rolls that can vary, and the enchantments when there are few filters at all.
    QList<ParsedStat> variable;
    for (const ParsedModifier &modifier : item.modifiers) {
        for (const ParsedStat &stat : modifier.stats) {
            // Only rolls with bounds count as variable. Fixed lines of a unique stay disabled.
            if (stat.roll && stat.roll->bounds)
                variable.append(stat);
        }
    }
    QList<ParsedStat> enchants;
    for (const ParsedModifier &modifier : item.modifiers) {
        if (modifier.type != ModifierType::enchant)
            continue;
        for (const ParsedStat &stat : modifier.stats) {
            // ParsedStat equality keeps an enchantment that is already variable from being counted
            // twice.
            if (!variable.contains(stat))
                enchants.append(stat);
        }
    }
    // This counts every filter the search would have. Two variable rolls, one enchantment and
    // quality make 4, so the enchantment stays off; without quality the count is 3 and it is
    // enabled.
    const qsizetype count = variable.size() + enchants.size() + (item.sockets ? 1 : 0) +
                            (item.quality ? 1 : 0) + (item.itemLevel ? 1 : 0);
    for (const ParsedStat &stat : std::as_const(variable))
        refs.insert(stat.statRef);
    if (count <= 3) {
        for (const ParsedStat &stat : std::as_const(enchants))
            refs.insert(stat.statRef);
    }
    return refs;
}

// Sets the disabled flag of every stat from its reference, so stats sharing a reference are on or
// off together. Returns the trade ids of all the disabled stats.
QSet<QString> selectDisabledModifiers(ParsedItem &item, const SearchedInstead &instead)
{
    const QSet<QString> enabled = enabledStatRefs(item, instead);
    QSet<QString> disabledIds;
    for (ParsedModifier &modifier : item.modifiers) {
        for (ParsedStat &stat : modifier.stats) {
            stat.disabled = !enabled.contains(stat.statRef);
            if (stat.disabled) {
                for (const QString &id : std::as_const(stat.tradeId))
                    disabledIds.insert(id);
            }
        }
    }
    return disabledIds;
}
// The totals go first, as a pseudo modifier of their own, for magic and rare items.
void addPseudoTotals(ParsedItem &item, const QList<PseudoTotals::ItemTotal> &totals)
{
    // No totals means no pseudo modifier is added.
    if (totals.isEmpty())
        return;
    ParsedModifier pseudo{ModifierType::pseudo, {}};
    for (const PseudoTotals::ItemTotal &total : totals)
        pseudo.stats.append(PseudoTotals::pseudoStat(total));
    // Prepended, so the pseudo modifier comes before every other modifier.
    item.modifiers.prepend(pseudo);
}

// A timeless jewel's number names the passives it changes: only that very number is the same jewel.
void searchTimelessSeedExactly(ParsedItem &item)
{
    // A stat counts as the seed by its trade id. Its minimum and maximum are pinned to its value,
    // and a seed without a roll is left alone.
    for (ParsedModifier &modifier : item.modifiers) {
        for (ParsedStat &stat : modifier.stats) {
            const bool isSeed =
                std::any_of(stat.tradeId.cbegin(), stat.tradeId.cend(),
                            [](const QString &id) { return id.contains(u".pseudo_timeless_jewel_"); });
            if (isSeed && stat.roll)
                stat.roll->min = stat.roll->max = stat.roll->value;
        }
    }
}

// Tells searchedInstead which single lines the weapon and armour filters already cover.
struct PropertyDefaults
{
    bool weaponByDps = false;
    bool armourByDefences = false;
};

// A weapon's damage and speed and an armour piece's defences, each at the share of the item's
// own value; a rare is searched by its physical or elemental DPS, and by every defence it has.
PropertyDefaults setWeaponAndArmourFilters(SetupResult &result, const ParsedItem &item)
{
    using MinRollCalculator::decimalPercentageOf;
    using MinRollCalculator::percentageOf;
    // A missing value gives no minimum.
    const auto share = [](const std::optional<double> &value) {
        return value ? percentageOf(*value) : std::nullopt;
    };
    const auto decimalShare = [](const std::optional<double> &value) {
        return value ? decimalPercentageOf(*value) : std::nullopt;
    };
    PropertyDefaults out;
    if (item.category && ItemCategory::isWeapon(*item.category)) {
        const std::optional<double> physical = WeaponDps::physical(item);
        const std::optional<double> elemental = WeaponDps::elemental(item);
        const std::optional<double> total = WeaponDps::total(item);
        result.physicalDpsMin = share(physical);
        result.elementalDpsMin = share(elemental);
        result.totalDpsMin = share(total);
        result.attacksPerSecondMin = decimalShare(item.weaponAS);
        result.criticalChanceMin = decimalShare(item.weaponCRIT);
        // Only rare weapons with a positive total DPS get a DPS filter switched on. Other weapons
        // get the minimums only.
        if (isRareWeapon(item) && total && *total > 0) {
            // Physical wins at half the total or more: physical 120 of 200 gives 240 ≥ 200, so
            // physical DPS is used. With physical 80, or no physical value at all, elemental DPS
            // is used.
            const bool mostlyPhysical = physical.value_or(0) * 2 >= *total;
            result.usePhysicalDps = mostlyPhysical && physical;
            result.useElementalDps = !mostlyPhysical && elemental;
            out.weaponByDps = result.usePhysicalDps || result.useElementalDps;
        }
    }
    const auto defence = [&](const std::optional<qint64> &value, bool &use, std::optional<qint64> &min) {
        if (!value)
            return;
        // The minimum is set for any item that has this defence. The filter is switched on only
        // for rare armour, and armourByDefences stays true once any defence turns it on.
        min = percentageOf(value);
        use = isRareArmour(item);
        out.armourByDefences = out.armourByDefences || use;
    };
    defence(item.armourAR, result.useArmour, result.armourMin);
    defence(item.armourEV, result.useEvasion, result.evasionMin);
    defence(item.armourES, result.useEnergyShield, result.energyShieldMin);
    defence(item.armourWARD, result.useWard, result.wardMin);
    defence(item.armourBLOCK, result.useBlock, result.blockMin);
    return out;
}
} // namespace

bool hasClassSearch(const std::optional<QString> &category)
{
    using namespace ItemCategory;
    // A missing category has no class search.
    return category && (isWeapon(*category) || isArmour(*category) ||
                        isOneOf(category, {ring, amulet, belt, jewel, abyssJewel}));
}

SetupResult setup(const PoEDatabase &db, const ParsedItem &item)
{
    SetupResult result;
    const PropertyToggles toggles = determinePropertyToggles(item);
    result.useItemLevel = toggles.useItemLevel;
    result.useQuality = toggles.useQuality;
    result.itemLevelMin = MinRollCalculator::percentageOf(item.itemLevel);
    result.qualityMin = MinRollCalculator::percentageOf(item.quality);
    // Gem levels are few and prices jump at each, so the level itself is the minimum.
    result.useGemLevel = item.gemLevel.has_value();
    result.gemLevelMin = item.gemLevel;
    result.useSockets = item.sockets && item.sockets->linked;
    result.useWhiteSockets = item.sockets && item.sockets->white > 0;
    // The corrupted filter is on exactly when the item is not corrupted.
    result.useCorrupted = !item.isCorrupted;

    result.searchByItemClass = searchesByItemClass(item);
    const PropertyDefaults properties = setWeaponAndArmourFilters(result, item);

    // Only magic and rare items get totals. Other rarities pass an empty list, so searchedInstead
    // then excludes only property-counted lines.
    const bool withTotals = item.rarity == ItemRarity::magic || item.rarity == ItemRarity::rare;
    const QList<PseudoTotals::ItemTotal> totals =
        withTotals ? PseudoTotals::totals(item) : QList<PseudoTotals::ItemTotal>{};
    const SearchedInstead instead =
        searchedInstead(item, totals, properties.weaponByDps, properties.armourByDefences);

    // Every change below is made to this copy; the caller's item is left as it was. The pseudo
    // modifier goes in first, so the later steps see it too.
    result.item = item;
    addPseudoTotals(result.item, totals);
    MinRollCalculator::applyMinRoll(result.item);
    searchTimelessSeedExactly(result.item);
    enrichFlaskHybridMod(db, result.item);
    applyFlaskRules(result.item);
    // Runs last, so it sees the hybrid flask stat. It recomputes every stat's disabled flag,
    // including those the flask steps just set.
    result.disabledModifierTradeIds = selectDisabledModifiers(result.item, instead);

    // Only normal and unique items search right away.
    result.shouldAutoSearch = item.rarity == ItemRarity::normal || item.rarity == ItemRarity::unique;
    const bool hasTier = item.mapInfo && item.mapInfo->tier;
    result.useMapTier = item.category == ItemCategory::map && hasTier;
    // The minimum is filled in whenever there is a tier, but the filter is used only for maps.
    if (hasTier)
        result.mapTierMin = item.mapInfo->tier;
    return result;
}

} // namespace ItemSetupUseCase
