// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "data/basetype.h"
#include "tradetags.h"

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
QList<BaseType> transfiguredGems(const QJsonArray &tradeItemGroups,
                                 const QHash<QString, BaseType> &baseByName, GenerationReport &report);

/**
 * Base type records for items the trade service lists that the game export does not have
 * (removed or newer items): those the bulk exchange knows with a picture get a record with
 * that picture and its trade tag; the others have no art and are left out.
 */
QList<BaseType> missingBases(const QJsonArray &tradeItemGroups, const QHash<QString, BaseType> &baseByName,
                             const QHash<QString, TradeTags::Entry> &tags, GenerationReport &report);

/**
 * One record per unique and base type it is listed on (namespace "UNIQUE", unique.base the
 * base's reference name), in the trade service's order; the art is the unique's own
 * when the export has it, else its base's. Uniques of the export that the list does not
 * have yet are reported: without a base type they cannot be written.
 */
QList<BaseType> uniques(const GameDataInputs &in, const QHash<QString, BaseType> &baseByName,
                        GenerationReport &report);

} // namespace TradeItems
