// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "data/basetype.h"

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QSet>

struct GameDataInputs;
struct GenerationReport;

/** Records made from the trade service's item list: uniques and transfigured gems. */
namespace TradeItems {

/** The names of the non-unique items the trade service lists. */
QSet<QString> baseNames(const QJsonArray &tradeItemGroups);

/**
 * Transfigured gems ("Orb of Storms of Squalls"): the copied gem shows the variant's
 * name, so each is a base type record of its own, made from its ordinary gem's record.
 */
QList<BaseType> transfiguredGems(const QJsonArray &tradeItemGroups, const QHash<QString, BaseType> &baseByName,
                                 GenerationReport &report);

/**
 * One record per unique and base type it is listed on (namespace "UNIQUE", unique.base the
 * base's reference name), in the trade service's order; the art is the unique's own
 * when the export has it, else its base's.
 */
QList<BaseType> uniques(const GameDataInputs &in, const QHash<QString, BaseType> &baseByName,
                        GenerationReport &report);

} // namespace TradeItems
