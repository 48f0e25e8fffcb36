// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "parsing/itemcategory.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The lookup is by exact word, so lower-case "ring" and the empty word find nothing. "Gem" is a
// category with no trade id, so a known word can still give none.
TEST(ItemCategory, NamesTheTradeServicesCategoryOfExactWords)
{
    const struct
    {
        QStringView word;
        std::optional<QString> tradeId;
    } rows[] = {
        {u"Ring", u"accessory.ring"_s},
        {u"Warstaff", u"weapon.warstaff"_s},
        {u"HeistBrooch", u"heistequipment.heistreward"_s},
        {u"Charm", u"azmeri.charm"_s},
        {u"Beast", u"monster.beast"_s},
        {u"Gem", std::nullopt}, // a category of its own, but not a trade category
        {u"ring", std::nullopt},
        {u"", std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.word.toString().toStdString());
        EXPECT_EQ(ItemCategory::tradeId(row.word), row.tradeId);
    }
}

// Each entry name must be new to the set, so a duplicate fails with its name. The bool results of
// isWeapon and isArmour add as 0 or 1, giving 15 and 6 out of 43. The quiver counts among the six
// armour pieces and not among the weapons.
TEST(ItemCategory, EachWordOnceWithFifteenWeaponsAndSixArmourPieces)
{
    QSet<QStringView> words;
    int weapons = 0;
    int armour = 0;
    for (const ItemCategory::Entry &entry : ItemCategory::all()) {
        EXPECT_FALSE(words.contains(entry.name)) << entry.name.toString().toStdString();
        words.insert(entry.name);
        weapons += ItemCategory::isWeapon(entry.name);
        armour += ItemCategory::isArmour(entry.name);
    }
    EXPECT_EQ(words.size(), 43);
    EXPECT_EQ(weapons, 15);
    EXPECT_EQ(armour, 6);
    EXPECT_TRUE(ItemCategory::isArmour(ItemCategory::quiver));
    EXPECT_FALSE(ItemCategory::isWeapon(ItemCategory::quiver));
}

} // namespace
