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

namespace CS = ClientStrings;
using ItemText::firstInteger;

// One property line: its prefix and what it sets.
struct Property
{
    QStringView prefix;
    void (*read)(const QString &line, QStringView prefix, ParsedItem &item);
};

// The first property whose prefix starts the line is read; the order matters where one
// prefix could start another.
const Property properties[] = {
    // "Quality" without its colon: every line that starts with the word counts.
    {u"Quality",
     [](const QString &line, QStringView, ParsedItem &item) {
         if (const auto quality = firstInteger(line))
             item.quality = quality;
     }},
    {CS::ARMOUR,
     [](const QString &line, QStringView, ParsedItem &item) { item.armourAR = firstInteger(line); }},
    {CS::EVASION,
     [](const QString &line, QStringView, ParsedItem &item) { item.armourEV = firstInteger(line); }},
    {CS::ENERGY_SHIELD,
     [](const QString &line, QStringView, ParsedItem &item) { item.armourES = firstInteger(line); }},
    {CS::TAG_WARD,
     [](const QString &line, QStringView, ParsedItem &item) { item.armourWARD = firstInteger(line); }},
    {CS::BLOCK_CHANCE,
     [](const QString &line, QStringView, ParsedItem &item) { item.armourBLOCK = firstInteger(line); }},
    {CS::PHYSICAL_DAMAGE,
     [](const QString &line, QStringView prefix, ParsedItem &item) {
         if (const auto mid = rangeMidpoint(rest(line, prefix)))
             item.weaponPHYSICAL = mid;
     }},
    {CS::ELEMENTAL_DAMAGE,
     [](const QString &line, QStringView prefix, ParsedItem &item) {
         double sum = 0;
         const QString ranges = rest(line, prefix);
         for (const QStringView range : QStringView(ranges).split(u", ")) {
             if (const auto mid = rangeMidpoint(range))
                 sum += *mid;
         }
         // A sum beyond the largest double means nothing and has no JSON form: left absent.
         if (std::isfinite(sum))
             item.weaponELEMENTAL = sum;
     }},
    {CS::CRIT_CHANCE,
     [](const QString &line, QStringView prefix, ParsedItem &item) {
         item.weaponCRIT = decimalOfFirstWord(rest(line, prefix).remove(u'%'));
     }},
    {CS::ATTACK_SPEED, [](const QString &line, QStringView prefix,
                          ParsedItem &item) { item.weaponAS = decimalOfFirstWord(rest(line, prefix)); }},
    {CS::WEAPON_RANGE,
     [](const QString &line, QStringView prefix, ParsedItem &item) {
         item.weaponRANGE = decimalOfFirstWord(rest(line, prefix).remove(u" metres"_s));
     }},
    {CS::ITEM_LEVEL,
     [](const QString &line, QStringView, ParsedItem &item) { item.itemLevel = firstInteger(line); }},
    {CS::CORPSE_LEVEL,
     [](const QString &line, QStringView, ParsedItem &item) { item.itemLevel = firstInteger(line); }},
};
} // namespace

void parse(const QStringList &section, ParsedItem &item)
{
    for (const QString &line : section) {
        if (line.isEmpty())
            continue;
        // Most lines are no property: their first letter tells most of them at once.
        for (const Property &property : properties) {
            if (property.prefix.front() == line.front() && line.startsWith(property.prefix)) {
                property.read(line, property.prefix, item);
                break;
            }
        }
    }
}

} // namespace PropertiesParser
