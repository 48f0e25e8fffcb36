// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "item/propertyfilters.h"
#include "parsing/parseditem.h"

#include <QSet>
#include <QString>

#include <optional>

class PoEDatabase;

/** Decides the default search for a freshly parsed item. */
namespace ItemSetupUseCase {

struct SetupResult
{
    ParsedItem item; // the item after set-up: rolls, added stat, hidden and disabled flags changed
    TESSIVAR_PROPERTY_FILTERS(TESSIVAR_DECLARE_FLAG, TESSIVAR_DECLARE_BOUND, TESSIVAR_DECLARE_DECIMAL)
    QSet<QString> disabledModifierTradeIds;
    bool shouldAutoSearch = false;
};

/**
 * The default search set-up of an item; the item handed in is not changed. The database
 * gives the stat a magic flask's hidden hybrid modifier adds.
 */
SetupResult setup(const PoEDatabase &db, const ParsedItem &item);

/**
 * Items of this category can be searched by their class instead of their base: weapons,
 * armour pieces, quivers, rings, amulets, belts and jewels. A rare one is, by default.
 */
bool hasClassSearch(const std::optional<QString> &category);

} // namespace ItemSetupUseCase
