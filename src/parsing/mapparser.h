// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"

#include <QStringList>

/**
 * Reads a map's property lines (quantity, rarity, pack size, the "More ..." lines, area,
 * tier) into the item's map information. Only items of category "Map" are touched, and
 * every section of such an item leaves it with map information, empty or not.
 * Returns true when the section held at least one map property line.
 */
namespace MapParser {
bool parse(const QStringList &section, ParsedItem &item);
}
