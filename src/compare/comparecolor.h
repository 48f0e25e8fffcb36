// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QObject>
#include <QString>

namespace CompareColors {
Q_NAMESPACE

/**
 * The colours of a comparison, by name. The model only names them: the window's theme
 * maps each name to its colour for the light or dark palette, and the command line prints
 * the name. The modifier colours carry the theme's own names.
 */
enum class CompareColor
{
    primary,
    green,
    red,
    implicitMod,
    explicitMod,
    craftedMod,
    fracturedMod,
    enchantMod,
};
Q_ENUM_NS(CompareColor)
} // namespace CompareColors

using CompareColors::CompareColor;

/** The colour's name as written above: "primary", "green", "implicitMod", ... */
QString colorName(CompareColor color);
