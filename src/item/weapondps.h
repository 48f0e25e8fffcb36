// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"

#include <optional>

/**
 * A weapon's damage per second, from its own properties: the damage ranges and attacks per
 * second the item shows already include its quality and local modifiers.
 */
namespace WeaponDps {
/** Mid-point of the physical damage × attacks per second; nullopt without either. */
std::optional<double> physical(const ParsedItem &item);
/** Sum of the elemental mid-points × attacks per second; nullopt without either. */
std::optional<double> elemental(const ParsedItem &item);
/** Physical and elemental together; nullopt when the weapon has neither. */
std::optional<double> total(const ParsedItem &item);
} // namespace WeaponDps
