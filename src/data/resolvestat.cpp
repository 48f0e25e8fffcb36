// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "data/resolvestat.h"

#include "parsing/itemcategory.h"

#include <utility>

// Only "WEAPON" and "ARMOUR" are treated as groups and checked through ItemCategory. Any other
// expected text must equal the category exactly, and QString equality is case-sensitive.
bool testItemCategory(const std::optional<QString> &actual, QStringView expected)
{
    // A missing category fails every test. In resolveSelect such an item therefore falls through
    // to the first null entry or to the first stat.
    if (!actual)
        return false;
    if (expected == u"WEAPON")
        return ItemCategory::isWeapon(*actual);
    if (expected == u"ARMOUR")
        return ItemCategory::isArmour(*actual);
    return *actual == expected;
}

std::optional<DBStat> resolveStat(const DBStatOrGroup &record, ModifierType modType,
                                  const std::optional<QString> &category)
{
    // A group defers to the group overload. A plain stat is returned as it is, so a record that is
    // not a group never gives nullopt.
    if (const auto *group = std::get_if<DBStatGroup>(&record))
        return resolveStat(*group, modType, category);
    return std::get<DBStat>(record);
}

namespace {
std::optional<DBStat> firstStat(const DBStatGroup &group)
{
    if (group.stats.isEmpty())
        return std::nullopt;
    return group.stats.first();
}

std::optional<DBStat> resolveSelect(const DBStatGroup &group, const std::optional<QString> &category)
{
    // The test holds one entry per stat position: entry i, when it passes, selects stats[i]. With
    // no test, or an empty one, the first stat is taken.
    const auto &test = group.resolve.test;
    if (!test || test->isEmpty())
        return firstStat(group);
    // First pass: the first non-null entry that the category passes wins, if its index names an
    // existing stat. For example, test ["WEAPON", null] gives stats[0] for a weapon, while an
    // armour piece goes on to the second pass.
    for (qsizetype i = 0; i < test->size(); ++i) {
        const std::optional<QString> &entry = test->at(i);
        if (entry && testItemCategory(category, *entry) && i < group.stats.size())
            return group.stats.at(i);
    }
    // Second pass: the first null entry acts as the default. If its index lies past the stats, the
    // first stat is used instead.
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
                                  const std::optional<QString> &category)
{
    // "select" chooses by category alone and ignores the modifier type.
    if (group.resolve.strat == u"select")
        return resolveSelect(group, category);

    // Candidates are the stats whose trade ids have a key equal to the modifier type's raw value.
    const QString typeName = rawValue(modType);
    QList<DBStat> candidates;
    for (const DBStat &stat : group.stats) {
        if (stat.trade.ids.contains(typeName))
            candidates.append(stat);
    }
    // A single candidate is returned unchanged, whatever the strategy.
    if (candidates.size() == 1)
        return candidates.first();
    // The merge starts from a copy of the first candidate and rebuilds its ids as a union over
    // every key of every candidate, in first-seen order with no duplicates. For example,
    // {explicit:[a]} and {explicit:[a,b]} give {explicit:[a,b]}.
    if (isMergeStrategy(group.resolve.strat) && !candidates.isEmpty()) {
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
    // This is reached with no candidates, or with several under a strategy that does not merge. It
    // gives nullopt only for an empty group.
    return firstStat(group);
}
