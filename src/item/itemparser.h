// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"

#include <QString>

#include <optional>

class PoEDatabase;

/**
 * Turns the text the game copies for an item into a ParsedItem: cuts it into sections at
 * the "--------" lines, builds the item from the header and hands every further section to
 * the property, socket, state, map and flask parsers and to the modifier matching.
 * Looks the item up in one game database; holds no other state.
 */
class ItemParser
{
public:
    /** A parser over the database, which must outlive it. */
    explicit ItemParser(const PoEDatabase &database) : m_database(&database) {}

    /**
     * nullopt when the text is not an item: its first line does not begin with
     * "Item Class: ", or its header is shorter than two lines. Never throws.
     */
    std::optional<ParsedItem> parse(const QString &clipboard) const;

private:
    const PoEDatabase *m_database; // a pointer, so that a parser can be assigned
};
