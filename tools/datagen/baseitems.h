// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "data/basetype.h"

#include <QList>
#include <QSet>

struct GameDataInputs;
struct GenerationReport;

/** Base type records (namespace "ITEM") from the game export's base items. */
namespace BaseItems {

/**
 * One record per base name, from released base items (and from unique-only and legacy
 * bases that the trade service still lists, tradeNames). The new-style map bases "Map
 * (Tier N)" become one run of records named "Map", told apart by disc.mapTier. Where
 * several base items share a name, one is kept: one with a category, not a battle-royale
 * copy, the current Atlas map series, one not marked "not_for_sale", the first by id.
 * Icons are the export's art; trade tags are added by the caller.
 */
QList<BaseType> build(const GameDataInputs &in, const QSet<QString> &tradeNames, GenerationReport &report);

} // namespace BaseItems
