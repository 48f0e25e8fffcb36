// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "parsing/propertiesparser.h"

#include "parsing/clientstrings.h"
#include "parsing/itemtext.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace PropertiesParser {

namespace {
// The line with every occurrence of its prefix removed.
QString rest(const QString &line, QStringView prefix)
{
    return ItemText::removeAll(line, prefix);
}

// "25-50 (augmented)" -> 37.5; anything but exactly two readable ends gives nothing.
std::optional<double> rangeMidpoint(QStringView range)
{
    QList<double> ends;
    for (const QStringView piece : ItemText::firstWord(range).split(u'-')) {
        if (const auto v = ItemText::decimal(piece))
            ends.append(*v);
    }
    if (ends.size() != 2)
        return std::nullopt;
    // Halved first: the same value for every real range, and no overflow for "1e308-1e308".
    return ends.at(0) * 0.5 + ends.at(1) * 0.5;
}

std::optional<double> decimalOfFirstWord(const QString &text)
{
    return ItemText::decimal(ItemText::firstWord(text));
}
} // namespace

void parse(const QStringList &section, ParsedItem &item)
{
    namespace CS = ClientStrings;
    using ItemText::firstInteger;
    for (const QString &line : section) {
        // "Quality" without its colon: every line that starts with the word counts.
        if (line.startsWith(u"Quality")) {
            if (const auto quality = firstInteger(line))
                item.quality = quality;
        } else if (line.startsWith(CS::ARMOUR)) {
            item.armourAR = firstInteger(line);
        } else if (line.startsWith(CS::EVASION)) {
            item.armourEV = firstInteger(line);
        } else if (line.startsWith(CS::ENERGY_SHIELD)) {
            item.armourES = firstInteger(line);
        } else if (line.startsWith(CS::TAG_WARD)) {
            item.armourWARD = firstInteger(line);
        } else if (line.startsWith(CS::BLOCK_CHANCE)) {
            item.armourBLOCK = firstInteger(line);
        } else if (line.startsWith(CS::PHYSICAL_DAMAGE)) {
            if (const auto mid = rangeMidpoint(rest(line, CS::PHYSICAL_DAMAGE)))
                item.weaponPHYSICAL = mid;
        } else if (line.startsWith(CS::ELEMENTAL_DAMAGE)) {
            double sum = 0;
            const QString ranges = rest(line, CS::ELEMENTAL_DAMAGE);
            for (const QStringView range : QStringView(ranges).split(u", ")) {
                if (const auto mid = rangeMidpoint(range))
                    sum += *mid;
            }
            // A sum beyond the largest double means nothing and has no JSON form: left absent.
            if (std::isfinite(sum))
                item.weaponELEMENTAL = sum;
        } else if (line.startsWith(CS::CRIT_CHANCE)) {
            item.weaponCRIT = decimalOfFirstWord(rest(line, CS::CRIT_CHANCE).remove(u'%'));
        } else if (line.startsWith(CS::ATTACK_SPEED)) {
            item.weaponAS = decimalOfFirstWord(rest(line, CS::ATTACK_SPEED));
        } else if (line.startsWith(CS::WEAPON_RANGE)) {
            item.weaponRANGE = decimalOfFirstWord(rest(line, CS::WEAPON_RANGE).remove(u" metres"_s));
        } else if (line.startsWith(CS::ITEM_LEVEL)) {
            item.itemLevel = firstInteger(line);
        } else if (line.startsWith(CS::CORPSE_LEVEL)) {
            item.itemLevel = firstInteger(line);
        }
    }
}

} // namespace PropertiesParser
