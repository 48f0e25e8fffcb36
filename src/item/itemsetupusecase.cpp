// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "item/itemsetupusecase.h"

#include "data/poedatabase.h"
#include "data/resolvestat.h"
#include "item/minrollcalculator.h"
#include "parsing/itemcategory.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ItemSetupUseCase {

namespace {
constexpr QStringView chargeRecoveryRef = u"#% increased Charge Recovery";
constexpr QStringView increasedEffectRef = u"#% increased effect";
constexpr QStringView gainsNoChargesRef = u"Gains no Charges during Flask Effect";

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
    if (item.rarity != ItemRarity::magic || item.category != ItemCategory::flask)
        return;
    if (!hasStatRef(item, chargeRecoveryRef) || hasStatRef(item, increasedEffectRef))
        return;
    const std::optional<DBStatOrGroup> record = db.findStatByRef(increasedEffectRef);
    if (!record)
        return;
    const std::optional<DBStat> stat =
        resolveStat(*record, ModifierType::explicit_, ItemCategory::flask.toString());
    if (!stat)
        return;
    const auto ids = stat->trade.ids.constFind(u"explicit"_s);
    if (ids == stat->trade.ids.cend())
        return;
    const auto negated = std::find_if(stat->matchers.cbegin(), stat->matchers.cend(),
                                      [](const StatMatcher &m) { return m.negate.value_or(false); });

    ParsedStat hybrid;
    hybrid.statRef = stat->ref;
    hybrid.text = negated != stat->matchers.cend() ? negated->string : u"#% reduced effect"_s;
    hybrid.tradeId = ids.value();
    hybrid.disabled = false;
    hybrid.isNegated = true;
    hybrid.minRollPercentage = defaultMinRollPercentage;

    const auto explicitMod =
        std::find_if(item.modifiers.begin(), item.modifiers.end(),
                     [](const ParsedModifier &m) { return m.type == ModifierType::explicit_; });
    if (explicitMod != item.modifiers.end())
        explicitMod->stats.append(hybrid);
    else
        item.modifiers.append(ParsedModifier{ModifierType::explicit_, {hybrid}});
}

// Flask enchantments are hidden unless the flask gains no charges during its effect.
void applyFlaskRules(ParsedItem &item)
{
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

// The references of the stats the search keeps.
QSet<QString> enabledStatRefs(const ParsedItem &item)
{
    QSet<QString> refs;
    if (item.exchangeable || item.category == ItemCategory::map)
        return refs;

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
        QList<const ParsedStat *> kept;
        for (const ParsedModifier &modifier : item.modifiers) {
            if (!searched.contains(modifier.type))
                continue;
            for (const ParsedStat &stat : modifier.stats)
                kept.append(&stat);
        }
        if (kept.size() >= 5)
            kept.resize(4);
        for (const ParsedStat *stat : std::as_const(kept))
            refs.insert(stat->statRef);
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
            if (stat.roll && stat.roll->bounds)
                variable.append(stat);
        }
    }
    QList<ParsedStat> enchants;
    for (const ParsedModifier &modifier : item.modifiers) {
        if (modifier.type != ModifierType::enchant)
            continue;
        for (const ParsedStat &stat : modifier.stats) {
            if (!variable.contains(stat))
                enchants.append(stat);
        }
    }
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

QSet<QString> selectDisabledModifiers(ParsedItem &item)
{
    const QSet<QString> enabled = enabledStatRefs(item);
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
} // namespace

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
    result.useCorrupted = !item.isCorrupted;

    result.item = item;
    MinRollCalculator::applyMinRoll(result.item);
    enrichFlaskHybridMod(db, result.item);
    applyFlaskRules(result.item);
    result.disabledModifierTradeIds = selectDisabledModifiers(result.item);

    result.shouldAutoSearch = item.rarity == ItemRarity::normal || item.rarity == ItemRarity::unique;
    const bool hasTier = item.mapInfo && item.mapInfo->tier;
    result.useMapTier = item.category == ItemCategory::map && hasTier;
    if (hasTier)
        result.mapTierMin = item.mapInfo->tier;
    return result;
}

} // namespace ItemSetupUseCase
