// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "data/dbstat.h"
#include "parsing/parseditem.h"

#include <optional>

/** Matches an item's modifier lines against the game database's stats. */
namespace ModifiersParser {

/** The fifteen weapon categories ("WEAPON" in a group's test) and six armour categories ("ARMOUR"). */
const QStringList &weaponCategories();
const QStringList &armourCategories();

/**
 * The category test of a "select" group: false without a category; else membership in
 * the weapon list for "WEAPON", in the armour list for "ARMOUR", or exact equality.
 */
bool testItemCategory(const std::optional<QString> &actual, QStringView expected);

/**
 * Picks one stat of a group for a modifier type and item category. "select" walks the
 * group's test; the merge strategies keep the stats with identifiers for the type and,
 * when there are several, merge their identifiers into a copy of the first. The matcher
 * text takes no part in the decision. nullopt only for a group without stats.
 */
std::optional<DBStat> resolveStat(const DBStatGroup &group, ModifierType modType,
                                  const std::optional<QString> &category, QStringView matchStr);

} // namespace ModifiersParser
