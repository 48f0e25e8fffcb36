// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "item/weapondps.h"

#include <cmath>

namespace WeaponDps {

namespace {
// Damage 50 at 1.5 attacks per second gives 75. A missing input, or an infinite or NaN product,
// gives nullopt.
std::optional<double> perSecond(const std::optional<double> &damage, const std::optional<double> &speed)
{
    if (!damage || !speed)
        return std::nullopt;
    const double dps = *damage * *speed;
    return std::isfinite(dps) ? std::optional<double>(dps) : std::nullopt;
}
} // namespace

std::optional<double> physical(const ParsedItem &item)
{
    return perSecond(item.weaponPHYSICAL, item.weaponAS);
}

std::optional<double> elemental(const ParsedItem &item)
{
    return perSecond(item.weaponELEMENTAL, item.weaponAS);
}

// A missing part counts as 0: physical 75 and no elemental gives 75. Only both missing gives
// nullopt, so a non-weapon is not shown zero DPS.
std::optional<double> total(const ParsedItem &item)
{
    const std::optional<double> p = physical(item);
    const std::optional<double> e = elemental(item);
    if (!p && !e)
        return std::nullopt;
    return p.value_or(0) + e.value_or(0);
}

} // namespace WeaponDps
