// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>

#include <optional>

/**
 * The percentage sliders of the filter panel: from 50 % to 100 % in steps of 5 %, each
 * giving a minimum as a share of a value.
 */
namespace SliderPercentage {
inline constexpr double from = 0.5;
inline constexpr double to = 1.0;
inline constexpr double stepSize = 0.05;

/**
 * The step nearest to a slider's value, within the range, as the same double the set-up's
 * own literals give (0.9, never 0.9000000000000001), so a minimum recomputed from it rounds
 * exactly as the set-up's; nullopt for a value that is not a finite number.
 */
std::optional<double> snapped(double value);
/** The slider's label: the percentage as a whole number, halves away from zero, and "%". */
QString label(double percentage);
} // namespace SliderPercentage
