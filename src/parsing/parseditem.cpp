// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "parsing/parseditem.h"

#include "parsing/clientstrings.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
// Linear search of an enum-to-text table, with N deduced from the table so each table keeps its
// own size.
template<typename Enum, size_t N>
QString rawOf(const std::array<std::pair<Enum, QStringView>, N> &table, Enum value)
{
    for (const auto &[e, raw] : table) {
        if (e == value) // the table's text lives as long as the program: no copy
            return QString::fromRawData(raw.data(), raw.size());
    }
    // Reached only for a value missing from the table; each table below holds every case of its
    // enum, so rawValue never gives an empty text for them.
    return {};
}

// The reverse search takes an exact, case-sensitive match of the whole text, so "Rare" reads but
// "rare" or "Rare " gives nullopt.
template<typename Enum, size_t N>
std::optional<Enum> fromRaw(const std::array<std::pair<Enum, QStringView>, N> &table, QStringView raw)
{
    for (const auto &[e, text] : table) {
        if (text == raw)
            return e;
    }
    return std::nullopt;
}

constexpr std::array<std::pair<ItemRarity, QStringView>, 4> rarities{{
    {ItemRarity::normal, ClientStrings::RARITY_NORMAL},
    {ItemRarity::magic, ClientStrings::RARITY_MAGIC},
    {ItemRarity::rare, ClientStrings::RARITY_RARE},
    {ItemRarity::unique, ClientStrings::RARITY_UNIQUE},
}};

constexpr std::array<std::pair<ItemInfluence, QStringView>, 6> influences{{
    {ItemInfluence::crusader, u"Crusader"},
    {ItemInfluence::elder, u"Elder"},
    {ItemInfluence::hunter, u"Hunter"},
    {ItemInfluence::redeemer, u"Redeemer"},
    {ItemInfluence::shaper, u"Shaper"},
    {ItemInfluence::warlord, u"Warlord"},
}};

// Listed in the enum's declaration order, which allModifierTypes() reproduces. rawOf and fromRaw
// turn these texts into each other: explicit_ is written "explicit", and "explicit" reads back as
// explicit_.
constexpr std::array<std::pair<ModifierType, QStringView>, 10> modifierTypes{{
    {ModifierType::implicit, u"implicit"},
    {ModifierType::explicit_, u"explicit"},
    {ModifierType::crafted, u"crafted"},
    {ModifierType::fractured, u"fractured"},
    {ModifierType::enchant, u"enchant"},
    {ModifierType::scourge, u"scourge"},
    {ModifierType::veiled, u"veiled"},
    {ModifierType::necropolis, u"necropolis"},
    {ModifierType::imbued, u"imbued"},
    {ModifierType::pseudo, u"pseudo"},
}};
} // namespace

QString rawValue(ItemRarity rarity)
{
    return rawOf(rarities, rarity);
}
QString rawValue(ItemInfluence influence)
{
    return rawOf(influences, influence);
}
QString rawValue(ModifierType type)
{
    return rawOf(modifierTypes, type);
}

std::optional<ItemRarity> itemRarityFromRaw(QStringView raw)
{
    return fromRaw(rarities, raw);
}
std::optional<ItemInfluence> itemInfluenceFromRaw(QStringView raw)
{
    return fromRaw(influences, raw);
}
std::optional<ModifierType> modifierTypeFromRaw(QStringView raw)
{
    return fromRaw(modifierTypes, raw);
}

const QList<ModifierType> &allModifierTypes()
{
    // Built once, on the first call, from the table; a function-local static is initialized only
    // once even when first called from several threads.
    static const QList<ModifierType> all = [] {
        QList<ModifierType> list;
        for (const auto &[type, raw] : modifierTypes)
            list.append(type);
        return list;
    }();
    return all;
}
