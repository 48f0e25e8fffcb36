// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"

#include <QList>
#include <QString>

#include <span>

/**
 * The totals the trade site sums over several modifier lines ("+#% total Elemental
 * Resistance"), computed for one item, and the lines of weapons and armour pieces that their
 * own properties already count. The rules live in one table (pseudototals.cpp).
 */
namespace PseudoTotals {

enum class Total
{
    elementalResistance,
    chaosResistance,
    resistance, // elemental and chaos together
    life,       // with half of the strength
    mana,       // with half of the intelligence
    energyShield,
    strength,
    dexterity,
    intelligence
};

/** One line that feeds a total: its trade stat hash, the total, and how many times it counts. */
struct Rule
{
    QStringView hash;      // "stat_3372524247": the trade id after its kind
    QStringView tradeText; // the trade site's text of the stat, which names what it gives
    Total total;
    int multiplier;
};

/** A line a weapon's damage or an armour piece's defences already count (a local modifier). */
struct LocalLine
{
    QStringView hash;
    QStringView tradeText;
    bool weapon; // counted by the weapon's DPS; otherwise by the armour piece's defences
};

/** The trade stat ids of "+# to maximum Life" and "+# to maximum Mana": the own lines of those totals. */
inline constexpr QStringView maximumLifeHash = u"stat_3299347043";
inline constexpr QStringView maximumManaHash = u"stat_1050105434";

std::span<const Rule> rules();
std::span<const LocalLine> localLines();

/** "pseudo.pseudo_total_elemental_resistance" */
QString tradeId(Total total);

/** A total of one item, with the stats that feed it. */
struct ItemTotal
{
    Total total;
    qint64 value = 0;
    QList<const ParsedStat *> lines; // in the item's order
};

/**
 * The item's totals fed by two or more lines, in the order of Total. Implicit, explicit,
 * crafted and fractured lines count, with their sign; enchantments and other kinds do not.
 * The pointers point into the item handed in.
 */
QList<ItemTotal> totals(const ParsedItem &item);

/** A total as the pseudo stat the panel shows and the search sends; its minimum is not set yet. */
ParsedStat pseudoStat(const ItemTotal &total);

/** The stat is one of the item's local lines that its weapon (or armour) properties count. */
bool isCountedByProperties(const ParsedStat &stat, bool weapon);

} // namespace PseudoTotals
