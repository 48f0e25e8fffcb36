// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/sliderpercentage.h"

#include <algorithm>
#include <cmath>

namespace SliderPercentage {

std::optional<double> snapped(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Whole steps of 5 % counted in hundredths: 90 / 100 is the double nearest 0.9.
    const double steps = std::round((std::clamp(value, from, to) - from) / stepSize);
    return (50.0 + 5.0 * steps) / 100.0;
}

QString label(double percentage)
{
    if (!std::isfinite(percentage))
        return QString();
    return QString::number(std::round(percentage * 100.0), 'f', 0) + QLatin1Char('%');
}

} // namespace SliderPercentage
