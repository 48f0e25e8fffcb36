// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/clientstrings.h"
#include "parsing/parseditem.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <optional>

class QRegularExpression;

/**
 * How the game writes a modifier line: the suffix that names its kind, its numbers and the
 * roll ranges an advanced copy writes after them. The modifier matching and the comparison
 * both read lines by these, each by its own rule: the matching finds a line's stat in the
 * game data, the comparison pairs a copied line with the trade site's.
 */
namespace ModifierText {

/** The suffix the game appends to a line of one kind of modifier: " (crafted)". */
struct KindSuffix
{
    QStringView text;
    ModifierType type;
};

/**
 * Every kind suffix; a line with none is explicit (veiled and the other kinds have none).
 * No suffix ends with another, so a line ends with at most one of them; the order matters
 * only to the comparison, which takes stacked suffixes off in this order.
 */
inline constexpr std::array<KindSuffix, 5> kindSuffixes{{
    {ClientStrings::SUFFIX_IMPLICIT, ModifierType::implicit},
    {ClientStrings::SUFFIX_CRAFTED, ModifierType::crafted},
    {ClientStrings::SUFFIX_FRACTURED, ModifierType::fractured},
    {ClientStrings::SUFFIX_ENCHANT, ModifierType::enchant},
    {ClientStrings::SUFFIX_SCOURGE, ModifierType::scourge},
}};

/** The kind suffix the line ends with; nullopt when it ends with none. */
inline std::optional<KindSuffix> kindSuffixOf(QStringView line)
{
    // Every suffix ends with ")": most lines end otherwise and are passed by at once.
    static_assert(std::all_of(kindSuffixes.begin(), kindSuffixes.end(), [](const KindSuffix &s) {
        return !s.text.isEmpty() && s.text.back() == u')';
    }));
    if (!line.endsWith(u')'))
        return std::nullopt;
    for (const KindSuffix &suffix : kindSuffixes) {
        if (line.endsWith(suffix.text))
            return suffix;
    }
    return std::nullopt;
}

/** A signed number with an optional decimal part, anywhere: "+45", "-9", "1.5". */
const QRegularExpression &numberPattern();

/**
 * A number of a modifier line with the roll range an advanced copy writes after it:
 * "45(40-50)", "-10(-12--9)" (each end with its own sign), "10(10)". Group 1 is the signed
 * number, group 2 the range's lower end, group 3 its upper end; the ends are not checked
 * to be numbers. No number starts directly after a digit or ")".
 */
const QRegularExpression &rolledNumberPattern();

/** Where one number of a line is, with its roll range: spans of the line by position and length. */
struct RolledNumber
{
    qsizetype start = 0; // of the whole match, the range included
    qsizetype end = 0;   // just after it
    QStringView number;  // the signed number
    bool hasRange = false;
    QStringView lower;                // the range's lower end; empty without a range
    std::optional<QStringView> upper; // its upper end, when the range has two
};

/** A line's rolled numbers: a few at most, kept without a heap allocation. */
using RolledNumbers = QVarLengthArray<RolledNumber, 4>;

/**
 * Every match of rolledNumberPattern() in the line, in order, as its global match finds them,
 * by a hand scan that reads exactly what the pattern does: the parser reads every line so,
 * where the pattern's match objects cost more than the rest of the line's work. Like the
 * pattern, it finds nothing in a line that is not valid UTF-16 (a lone surrogate).
 */
RolledNumbers rolledNumbers(QStringView line);

/**
 * An advanced copy's roll range right after a number: the "(12-16)" of "+14(12-16)%", or the
 * one number of a fixed roll, the "(10)" of "+10(10) to Strength".
 */
const QRegularExpression &rollRangePattern();

/**
 * The range an advanced copy writes after a word: "(Cadiro-Victario)" right after a letter,
 * or after a blank when the word is several ("Raised Spiders (Animated Weapons-Holy Armaments)").
 */
const QRegularExpression &wordRangePattern();

/**
 * The text with every word range wordRangePattern() finds taken out, blank before it and all,
 * read without running the pattern; nullopt when it finds none.
 */
std::optional<QString> withoutWordRanges(QStringView text);

/** Two unsigned numbers joined by "-", as the game writes a damage range: "25-50" (groups 1 and 2). */
const QRegularExpression &numberRangePattern();

} // namespace ModifierText
