// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "data/dbstat.h"
#include "parsing/parseditem.h"

#include <QString>
#include <QStringView>

#include <optional>

/**
 * The category test of a "select" group: false without a category; else whether it is a
 * weapon for "WEAPON", an armour piece for "ARMOUR" (ItemCategory's groups), or exact equality.
 */
bool testItemCategory(const std::optional<QString> &actual, QStringView expected);

/**
 * Picks one stat of a group for a modifier type and item category by the group's resolver.
 * "select" walks the group's test; the merge strategies keep the stats with identifiers for
 * the type and, when there are several, merge their identifiers into a copy of the first.
 * nullopt only for a group without stats.
 */
std::optional<DBStat> resolveStat(const DBStatGroup &group, ModifierType modType,
                                  const std::optional<QString> &category);
/** The record's stat: itself, or the one its group resolves to. */
std::optional<DBStat> resolveStat(const DBStatOrGroup &record, ModifierType modType,
                                  const std::optional<QString> &category);
