// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "data/basetype.h"
#include "parsing/parseditem.h"

#include <QStringList>

#include <optional>

class PoEDatabase;

/**
 * Builds the item from the first section of its text: item class, rarity, name and base
 * type lines, map names with their tier and blight, Foulborn uniques; then fills base type,
 * category, icon, trade tag and exchange flag from the game database.
 */
namespace HeaderParser {

/** nullopt when the section has fewer than two lines. rawText is stored in the item unchanged. */
std::optional<ParsedItem> parse(const PoEDatabase &db, const QStringList &section, const QString &rawText);

/**
 * The base type inside a magic item's name: of every run of whole words that names an item
 * base (by reference name), the longest name; the earliest of equally long ones.
 */
std::optional<BaseType> magicBasetype(const PoEDatabase &db, QStringView name);

} // namespace HeaderParser
