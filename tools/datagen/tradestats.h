// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "data/dbstat.h"

#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct GenerationReport;

/** The trade service's stat list, one entry per stat text. */
namespace TradeStats {

struct Stat
{
    QString text;    // the trade text, also the stat's reference ("#% increased Attack Speed (Local)")
    QString matcher; // what an item line shows, as a placeholder text ("#% increased Attack Speed")
    /**
     * For a text with a category marker the item text never shows (" (Local)", " (Shields)",
     * ...): the categories where this stat is the one meant ("WEAPON", "ARMOUR", "Shield", ...).
     */
    QStringList localTo;
    QMap<QString, QStringList> ids; // modifier type -> trade ids (several: the line may be any of them)
    bool option = false;            // the trade service takes an option value, not a number
    QList<StatOption> options;      // the choices of such a stat, as the service lists them
};

/**
 * Stats in the order the trade service lists them. Entries of kinds the item model has no
 * modifier type for (crucible passives, resonators, ...) are left out; several ids with one
 * text under one type are all kept, in the service's order.
 */
QList<Stat> collect(const QJsonArray &statGroups, GenerationReport &report);

} // namespace TradeStats
