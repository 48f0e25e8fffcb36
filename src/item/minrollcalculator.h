// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"

#include <optional>

/** Sets the default lower search bound of an item's rolls. */
namespace MinRollCalculator {

/**
 * round(value × percentage), halves away from zero, as every percentage of a value becomes a
 * search bound; nullopt without a value or when the result is not a representable number.
 */
std::optional<qint64> percentageOf(std::optional<qint64> value, double percentage = defaultMinRollPercentage);
/** The same for a value with a fraction (a weapon's damage per second). */
std::optional<qint64> percentageOf(double value, double percentage = defaultMinRollPercentage);
/**
 * value × percentage to two decimals, halves away from zero, for the bounds that keep decimals
 * (attacks per second, critical strike chance); nullopt when the result is not finite.
 */
std::optional<double> decimalPercentageOf(double value, double percentage = defaultMinRollPercentage);

/**
 * For every roll with known bounds: min = value × minRollPercentage (value ÷ percentage
 * when the trade service counts the stat inverted), rounded half away from zero. Rolls
 * without bounds keep their min.
 */
void applyMinRoll(ParsedItem &item);
/** The same for one stat, after its percentage changed. */
void applyMinRoll(ParsedStat &stat);

} // namespace MinRollCalculator
