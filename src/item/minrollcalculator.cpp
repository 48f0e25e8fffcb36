// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "item/minrollcalculator.h"

#include "platform/wholenumber.h"

#include <cmath>

namespace MinRollCalculator {

std::optional<qint64> percentageOf(std::optional<qint64> value, double percentage)
{
    if (!value)
        return std::nullopt;
    return wholeNumber(std::round(double(*value) * percentage)); // halves away from zero
}

std::optional<qint64> percentageOf(double value, double percentage)
{
    return wholeNumber(std::round(value * percentage));
}

std::optional<double> decimalPercentageOf(double value, double percentage)
{
    const double hundredths = std::round(value * percentage * 100);
    return std::isfinite(hundredths) ? std::optional(hundredths / 100) : std::nullopt;
}

void applyMinRoll(ParsedStat &stat)
{
    if (!stat.roll || !stat.roll->bounds)
        return;
    StatRoll &roll = *stat.roll;
    const double scaled =
        roll.tradeInvert ? roll.value / stat.minRollPercentage : roll.value * stat.minRollPercentage;
    if (std::isfinite(scaled))         // a percentage of 0 on an inverted stat has no bound
        roll.min = std::round(scaled); // halves away from zero
}

void applyMinRoll(ParsedItem &item)
{
    for (ParsedModifier &modifier : item.modifiers) {
        for (ParsedStat &stat : modifier.stats)
            applyMinRoll(stat);
    }
}

} // namespace MinRollCalculator
