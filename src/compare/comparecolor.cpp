// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "compare/comparecolor.h"

using namespace Qt::StringLiterals;

QString colorName(CompareColor color)
{
    switch (color) {
    case CompareColor::primary:
        return u"primary"_s;
    case CompareColor::green:
        return u"green"_s;
    case CompareColor::red:
        return u"red"_s;
    case CompareColor::implicitMod:
        return u"implicitMod"_s;
    case CompareColor::explicitMod:
        return u"explicitMod"_s;
    case CompareColor::craftedMod:
        return u"craftedMod"_s;
    case CompareColor::fracturedMod:
        return u"fracturedMod"_s;
    case CompareColor::enchantMod:
        return u"enchantMod"_s;
    }
    return u"primary"_s;
}
