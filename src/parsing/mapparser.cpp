// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "parsing/mapparser.h"

#include "parsing/clientstrings.h"
#include "parsing/itemcategory.h"
#include "parsing/itemtext.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace MapParser {

namespace {
using IntegerField = std::optional<qint64> MapInfo::*;

// Tested in this order; the first prefix a line begins with decides.
constexpr std::array<std::pair<QStringView, IntegerField>, 7> integerLines{{
    {ClientStrings::MAP_ITEM_QUANTITY, &MapInfo::itemQuantity},
    {ClientStrings::MAP_ITEM_RARITY, &MapInfo::itemRarity},
    {ClientStrings::MAP_MONSTER_PACK_SIZE, &MapInfo::packSize},
    {ClientStrings::MAP_MORE_MAPS, &MapInfo::moreMaps},
    {ClientStrings::MAP_MORE_SCARABS, &MapInfo::moreScarabs},
    {ClientStrings::MAP_MORE_CURRENCY, &MapInfo::moreCurrency},
    {ClientStrings::MAP_MORE_DIVINATION_CARDS, &MapInfo::moreDivCards},
}};
constexpr QStringView mapArea = u"Map Area: ";
constexpr QStringView mapTier = u"Map Tier: ";

// Sets one field from the line when the line begins with one of the prefixes.
bool readLine(const QString &line, MapInfo &info)
{
    for (const auto &[prefix, field] : integerLines) {
        if (line.startsWith(prefix)) {
            info.*field = ItemText::firstInteger(line); // a line without digits clears the field
            return true;
        }
    }
    if (line.startsWith(mapArea)) {
        info.area = ItemText::removeAll(line, mapArea);
        return true;
    }
    if (line.startsWith(mapTier)) {
        info.tier = ItemText::firstInteger(line); // replaces a tier from the name
        return true;
    }
    return false;
}
} // namespace

bool parse(const QStringList &section, ParsedItem &item)
{
    if (item.category != ItemCategory::map)
        return false;
    if (!item.mapInfo)
        item.mapInfo = MapInfo{};
    bool found = false;
    for (const QString &line : section) {
        if (readLine(line, *item.mapInfo))
            found = true;
    }
    return found;
}

} // namespace MapParser
