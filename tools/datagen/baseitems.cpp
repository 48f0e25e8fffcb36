// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "baseitems.h"

#include "gamedatainputs.h"
#include "generationreport.h"
#include "itemcategories.h"
#include "itemrecords.h"

#include "parsing/itemcategory.h"

#include <QJsonArray>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace BaseItems {

namespace {
// One base item record still competing for its name. The fields that the choice and the output
// need are read out of it once.
struct Candidate
{
    QString id;
    QJsonObject record;
    QString name;
    QString itemClass;
    // Empty when ItemCategories::categoryOf finds none. Such a candidate loses to any categorised
    // one of the same name.
    std::optional<QString> category;
    // Set only for a MapKey whose name ended in the tier marker. A name with any tiered candidate
    // keeps every tiered one.
    std::optional<qint64> mapTier;
    // True when release_state is unique_only.
    bool uniqueOnly = false;
};

// Lower is better: how much a base item is the one players hold under its name.
auto preference(const Candidate &c)
{
    const bool hasCategory = c.category.has_value();
    const bool royale = c.id.endsWith(u"Royale");
    const bool oldMapSeries = c.category == ItemCategory::map && !c.id.contains(u"/MapWorlds");
    const bool notForSale = c.record.value(u"tags").toArray().contains(u"not_for_sale"_s);
    // Tuples compare member by member and false sorts before true. Having a category outweighs
    // everything else, then not being a Royale id, then (for maps) being in the MapWorlds series,
    // then not being tagged not_for_sale. The id breaks any remaining tie, so the order does not
    // depend on input order.
    return std::make_tuple(!hasCategory, royale, oldMapSeries, notForSale, c.id);
}

// Reads a {min, max} object under the key. Unless both are numbers, as when the key is missing,
// there is no range. Both ends are truncated to integers, so 12.7 becomes 12.
std::optional<QList<qint64>> range(const QJsonObject &properties, QStringView key)
{
    const QJsonObject r = properties.value(key).toObject();
    if (!r.value(u"min").isDouble() || !r.value(u"max").isDouble())
        return std::nullopt;
    return QList<qint64>{qint64(r.value(u"min").toDouble()), qint64(r.value(u"max").toDouble())};
}

std::optional<BaseType::ArmourInfo> armourOf(const Candidate &c)
{
    if (!c.category || !ItemCategory::isArmour(*c.category))
        return std::nullopt;
    const QJsonObject properties = c.record.value(u"properties").toObject();
    BaseType::ArmourInfo armour{range(properties, u"armour"), range(properties, u"evasion"),
                                range(properties, u"energy_shield"), range(properties, u"ward")};
    // An armour item with none of the four ranges gets no armour info at all, rather than an empty
    // one.
    if (!armour.ar && !armour.ev && !armour.es && !armour.ward)
        return std::nullopt;
    return armour;
}

std::optional<BaseType::GemInfo> gemOf(const Candidate &c)
{
    // Only gems get gem info. An absent category compares unequal, so it returns nothing too.
    if (c.category != ItemCategory::gem)
        return std::nullopt;
    const QJsonArray tags = c.record.value(u"tags").toArray();
    BaseType::GemInfo gem;
    if (tags.contains(u"vaal_gem"_s))
        gem.vaal = true;
    // The export has no gem levels; these are the game's caps for ordinary, awakened and
    // level-capped ("Enlighten" and the like) gems, before corruption.
    const bool awakened = c.name.startsWith(u"Awakened ");
    // So an Awakened gem reaches 5, or 4 when capped, and any other gem reaches 20, or 3 when
    // capped.
    if (tags.contains(u"level_capped_gem"_s))
        gem.maxLevel = awakened ? 4 : 3;
    else
        gem.maxLevel = awakened ? 5 : 20;
    return gem;
}

BaseType recordOf(const Candidate &c)
{
    BaseType b;
    b.name = c.name;
    // refName is the shown name as well, taken after any tier marker was cut off.
    b.refName = c.name;
    b.namespace_ = u"ITEM"_s;
    // The icon address comes from the art file path through ItemRecords::artUrl. candidateOf has
    // already checked that this path is a string.
    b.icon = ItemRecords::artUrl(c.record.value(u"visual_identity").toObject().value(u"dds_file").toString());
    // Inventory sizes are set only when the record gives them as numbers.
    if (c.record.value(u"inventory_width").isDouble())
        b.w = qint64(c.record.value(u"inventory_width").toDouble());
    if (c.record.value(u"inventory_height").isDouble())
        b.h = qint64(c.record.value(u"inventory_height").toDouble());
    if (c.mapTier) {
        BaseType::Discriminators disc;
        // The tier is kept as text, so tier 16 becomes "16".
        disc.mapTier = QString::number(*c.mapTier);
        b.disc = disc;
    }
    if (c.category) {
        b.craftable = BaseType::CraftableInfo{*c.category, std::nullopt, std::nullopt};
        // uniqueOnly is set only when true, so other bases keep CraftableInfo's default.
        if (c.uniqueOnly)
            b.craftable->uniqueOnly = true;
    }
    // Maps get an empty MapInfo, whose presence marks them as maps.
    if (c.category == ItemCategory::map)
        b.map = BaseType::MapInfo{};
    b.gem = gemOf(c);
    b.armour = armourOf(c);
    return b;
}

std::optional<Candidate> candidateOf(const QString &id, const QJsonObject &record,
                                     const QSet<QString> &tradeNames, GenerationReport &report)
{
    static const QRegularExpression tierMarker(uR"(^(.+) \(Tier (\d+)\)$)"_s);
    // The category and tier start empty and are filled in below.
    Candidate c{id, record, record.value(u"name").toString(), record.value(u"item_class").toString(), {},
                {}, false};
    // The id is reported here because the name may be empty; the later skips report the name.
    if (c.name.isEmpty() || c.name.startsWith(u'[')) {
        report.skip(u"base items without a name or named \"[...]\" (unused test items)"_s, id);
        return std::nullopt;
    }
    if (!record.value(u"visual_identity").toObject().value(u"dds_file").isString()) {
        report.skip(u"base items without art"_s, c.name);
        return std::nullopt;
    }
    const QString state = record.value(u"release_state").toString();
    // Released bases pass, and unique-only bases pass with their flag. Legacy bases pass only when
    // the trade names still list them; any other state is reported with its value.
    if (state == u"unique_only") {
        c.uniqueOnly = true; // uniques need their base's category
    } else if (state != u"released" && !(state == u"legacy" && tradeNames.contains(c.name))) {
        report.skip(u"base items not released (%1)"_s.arg(state), c.name);
        return std::nullopt;
    }
    // The category is taken from the class and the full name, before any tier marker is cut off.
    c.category = ItemCategories::categoryOf(c.itemClass, c.name);
    if (c.itemClass == u"MapKey") {
        // "Map (Tier 16)": the copied text's tier marker is cut off before the look-up.
        if (const QRegularExpressionMatch m = tierMarker.match(c.name); m.hasMatch()) {
            // With the marker gone, every tier of a map shares one name, which build then groups
            // together.
            c.name = m.captured(1);
            c.mapTier = m.captured(2).toLongLong();
        }
    }
    return c;
}
} // namespace

// Groups candidates by name in a QMap, so the output is ordered by name. Each group then yields
// either all its tiers or its single preferred base.
QList<BaseType> build(const GameDataInputs &in, const QSet<QString> &tradeNames, GenerationReport &report)
{
    QMap<QString, QList<Candidate>> byName;
    for (const auto &[id, record] : in.baseItems) {
        // Records that candidateOf refused were already reported there.
        if (std::optional<Candidate> c = candidateOf(id, record, tradeNames, report))
            byName[c->name].append(*c);
    }

    QList<BaseType> out;
    for (auto it = byName.begin(); it != byName.end(); ++it) {
        QList<Candidate> &candidates = *it;
        const bool tierRun =
            std::any_of(candidates.cbegin(), candidates.cend(), [](const Candidate &c) { return c.mapTier; });
        // If any candidate carries a tier, the untiered ones of that name are dropped, and all
        // tiered ones are kept, ordered by tier.
        if (tierRun) {
            QList<Candidate> tiers;
            for (const Candidate &c : candidates) {
                if (c.mapTier)
                    tiers.append(c);
                else
                    report.skip(u"base items sharing a name with a preferred one"_s,
                                u"%1 (%2)"_s.arg(c.name, c.id));
            }
            std::sort(tiers.begin(), tiers.end(),
                      [](const Candidate &a, const Candidate &b) { return *a.mapTier < *b.mapTier; });
            for (const Candidate &c : tiers)
                out.append(recordOf(c));
            continue;
        }
        // After sorting by preference, the first candidate is kept, and every other one is
        // reported together with the id that was kept.
        std::sort(candidates.begin(), candidates.end(),
                  [](const Candidate &a, const Candidate &b) { return preference(a) < preference(b); });
        for (qsizetype i = 1; i < candidates.size(); ++i)
            report.skip(u"base items sharing a name with a preferred one"_s,
                        u"%1 (%2, kept %3)"_s.arg(candidates[i].name, candidates[i].id, candidates[0].id));
        out.append(recordOf(candidates.first()));
    }
    return out;
}

} // namespace BaseItems
