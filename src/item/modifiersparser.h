// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"

#include <QList>
#include <QStringList>
#include <QVarLengthArray>

#include <optional>

class PoEDatabase;

/** Matches an item's modifier lines against the game database's stats. */
namespace ModifiersParser {

/** One number of a line, with the roll range the game writes after it in advanced copies. */
struct ParsedValue
{
    double value = 0;
    std::optional<double> min; // lower end of "(40-50)"; absent when it does not read
    std::optional<double> max; // upper end; the lower end again for "(10)"
    bool hasRange = false;
    bool hasDecimalPoint = false; // the number is written as "1.5", not "15"
    bool operator==(const ParsedValue &) const = default;
};

struct PlaceholderText
{
    QString placeholderString;              // the line with "#" for each number and its range
    QVarLengthArray<ParsedValue, 4> values; // in the order the numbers appear
};

/**
 * "+45(40-50) to maximum Life" -> "# to maximum Life" and 45 with the range 40 to 50.
 * Each match of ModifierText::rolledNumberPattern (a signed number, optionally with a decimal
 * part and a range in parentheses, not directly after a digit or ")") becomes "#".
 */
PlaceholderText replaceNumbersWithPlaceholdersAdvanced(QStringView line);

/**
 * The kind of modifier an advanced copy's header line names for the lines under it:
 * "{ Implicit Modifier }", "{ Master Crafted Suffix Modifier "of Craft" (Rank: 2) — Life }"
 * and so on; explicit for prefixes, suffixes and unique modifiers. nullopt when the line is
 * no such header.
 */
std::optional<ModifierType> modifierHeaderKind(QStringView line);

/**
 * Matches every line of a section against the stats (by its placeholder text, then by the
 * text itself) and files the matched stats under their modifier kind in the item, after
 * the item's modifiers of the same kind. Unmatched lines are dropped. Every stat starts
 * disabled; rolls get bounds and a lower bound by the item's rarity.
 *
 * Extensions of the plain line-by-line match: a line without a kind suffix takes the kind
 * of the advanced copy's header above it (a suffix still wins); the " — Unscalable Value"
 * marker is left out of the text that is looked up; and a line that matches nothing is
 * tried together with the next line of the same kind, for stats whose text spans two lines.
 */
void parse(const PoEDatabase &db, const QStringList &section, ParsedItem &item);

} // namespace ModifiersParser
