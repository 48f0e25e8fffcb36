// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "data/modifiersparser.h"

using namespace Qt::StringLiterals;

namespace ModifiersParser {

const QStringList &weaponCategories()
{
    static const QStringList list{u"Bow"_s,           u"Claw"_s,          u"Dagger"_s,         u"FishingRod"_s,
                                  u"OneHandedAxe"_s,  u"OneHandedMace"_s, u"OneHandedSword"_s, u"RuneDagger"_s,
                                  u"Sceptre"_s,       u"Staff"_s,         u"TwoHandedAxe"_s,   u"TwoHandedMace"_s,
                                  u"TwoHandedSword"_s, u"Wand"_s,         u"Warstaff"_s};
    return list;
}

const QStringList &armourCategories()
{
    static const QStringList list{u"BodyArmour"_s, u"Boots"_s, u"Gloves"_s, u"Helmet"_s, u"Shield"_s, u"Quiver"_s};
    return list;
}

bool testItemCategory(const std::optional<QString> &actual, QStringView expected)
{
    if (!actual)
        return false;
    if (expected == u"WEAPON")
        return weaponCategories().contains(*actual);
    if (expected == u"ARMOUR")
        return armourCategories().contains(*actual);
    return *actual == expected;
}

namespace {
std::optional<DBStat> firstStat(const DBStatGroup &group)
{
    if (group.stats.isEmpty())
        return std::nullopt;
    return group.stats.first();
}

// The first pass takes the first non-null test entry that matches the category and has a stat at
// its index; entries past the end of the stats are skipped, not fatal. If none matches, the first
// null entry is the fallback. For example, test ["WEAPON", null] gives stats[0] for "Bow" and
// stats[1] for "Ring".
std::optional<DBStat> resolveSelect(const DBStatGroup &group, const std::optional<QString> &category)
{
    const auto &test = group.resolve.test;
    // With no test, the first stat is used, or nullopt when the group has no stats.
    if (!test || test->isEmpty())
        return firstStat(group);
    for (qsizetype i = 0; i < test->size(); ++i) {
        const std::optional<QString> &entry = test->at(i);
        if (entry && testItemCategory(category, *entry) && i < group.stats.size())
            return group.stats.at(i);
    }
    for (qsizetype j = 0; j < test->size(); ++j) {
        if (!test->at(j)) {
            if (j < group.stats.size())
                return group.stats.at(j);
            break; // only the first null entry counts
        }
    }
    return firstStat(group);
}

bool isMergeStrategy(QStringView strat)
{
    return strat == u"trivial-merge" || strat == u"percent-merge" || strat == u"flag-merge";
}
} // namespace

std::optional<DBStat> resolveStat(const DBStatGroup &group, ModifierType modType,
                                  const std::optional<QString> &category, QStringView matchStr)
{
    Q_UNUSED(matchStr);
    if (group.resolve.strat == u"select")
        return resolveSelect(group, category);

    // Candidates are the stats whose trade identifiers have an entry keyed by the type's raw name.
    const QString typeName = rawValue(modType);
    QList<DBStat> candidates;
    for (const DBStat &stat : group.stats) {
        if (stat.trade.ids.contains(typeName))
            candidates.append(stat);
    }
    // A single candidate is returned as is, whatever the strategy.
    if (candidates.size() == 1)
        return candidates.first();
    if (isMergeStrategy(group.resolve.strat) && !candidates.isEmpty()) {
        // The copy keeps the first candidate's other fields. Its identifiers are rebuilt as a
        // per-key union over every key of every candidate, in candidate order without duplicates.
        // For example, {explicit:[a]} and {explicit:[a,b]} give {explicit:[a,b]}.
        DBStat merged = candidates.first();
        merged.trade.ids.clear();
        for (const DBStat &candidate : std::as_const(candidates)) {
            for (auto it = candidate.trade.ids.cbegin(); it != candidate.trade.ids.cend(); ++it) {
                QStringList &ids = merged.trade.ids[it.key()];
                for (const QString &id : it.value()) {
                    if (!ids.contains(id))
                        ids.append(id);
                }
            }
        }
        return merged;
    }
    // Reached with no candidates, or with several under a strategy that does not merge.
    return firstStat(group);
}

} // namespace ModifiersParser
