// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "itemcategories.h"
#include "placeholders.h"
#include "statdescriptions.h"
#include "statrecords.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Raw UTF-16 literals, wrapped in QString only where a comparison or message needs one.
struct TextCase
{
    const char16_t *input;
    const char16_t *expected;
};

// Each case shows the rule: numbers, their signs and "(min-max)" ranges each become "#", decimals
// included, and a line without numbers is unchanged.
TEST(Placeholders, ItemLinesLoseEveryNumberWithItsSignAndRange)
{
    const TextCase cases[] = {
        {u"+45(40-50) to maximum Life", u"# to maximum Life"},
        {u"Adds 3(2-4) to 7(6-8) Fire Damage", u"Adds # to # Fire Damage"},
        {u"-10% to Fire Resistance", u"#% to Fire Resistance"},
        {u"0.8% of Physical Attack Damage Leeched as Life", u"#% of Physical Attack Damage Leeched as Life"},
        {u"Socketed Gems are Supported by Level 20 Fork", u"Socketed Gems are Supported by Level # Fork"},
        {u"Requires Level 5 (unmet)", u"Requires Level # (unmet)"},
        {u"Can be Anointed", u"Can be Anointed"},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(Placeholders::fromItemLine(c.input), c.expected)
            << QString::fromUtf16(c.input).toStdString();
}

// Trade texts lose their leading "+", and fixed numbers such as "4 seconds" also become "#", so
// they match what an item line gives.
TEST(Placeholders, TradeAndDescriptionTextsGiveWhatAnItemLineGives)
{
    const TextCase trade[] = {
        {u"+# to maximum Life", u"# to maximum Life"},
        {u"+#% to Fire Resistance", u"#% to Fire Resistance"},
        {u"#% chance to gain Onslaught for 4 seconds on Kill",
         u"#% chance to gain Onslaught for # seconds on Kill"},
        {u"Grants Immunity to Ignite for # seconds if used while Ignited\nRemoves all Burning when used",
         u"Grants Immunity to Ignite for # seconds if used while Ignited\nRemoves all Burning when used"},
    };
    for (const TextCase &c : trade)
        EXPECT_EQ(Placeholders::fromTradeText(c.input), c.expected)
            << QString::fromUtf16(c.input).toStdString();

    // Description slots become "#", whether written {0}, {0:+d} or {}.
    const TextCase descriptions[] = {
        {u"{0:+d}% to Fire Resistance", u"#% to Fire Resistance"},
        {u"{0}% reduced Attack Speed", u"#% reduced Attack Speed"},
        {u"Adds {0} to {1} Fire Damage", u"Adds # to # Fire Damage"},
        {u"Dropped Weapons have {}% chance to be converted",
         u"Dropped Weapons have #% chance to be converted"},
    };
    for (const TextCase &c : descriptions)
        EXPECT_EQ(Placeholders::fromDescriptionText(c.input), c.expected)
            << QString::fromUtf16(c.input).toStdString();
}

// Rows marked true differ only in plural, verb agreement or an added chance, so they count as the
// same value. The false rows differ in a content word, a "Lucky"/"Unlucky" prefix, or a "%" unit.
TEST(Wording, OtherWordingsKeepTheMeaningAndNotAnotherValue)
{
    struct Case
    {
        const char16_t *a;
        const char16_t *b;
        bool same;
    };
    const Case cases[] = {
        {u"Gain # Charge when you are Hit by an Enemy", u"Gain # Charges when you are Hit by an Enemy", true},
        {u"Monsters have #% chance to steal Power, Frenzy and Endurance charges on Hit",
         u"Monsters steal Power, Frenzy and Endurance charges on Hit", true},
        {u"Leftmost # Magic Utility Flask constantly applies its Flask Effect to you",
         u"Leftmost # Magic Utility Flasks constantly apply their Flask Effects to you", true},
        {u"# Added Passive Skills are Jewel Sockets", u"# Added Passive Skill is a Jewel Socket", true},
        {u"Onslaught", u"Rampage", false},
        {u"Thaumaturgical Lure", u"Rhoa Feather Lure", false},
        {u"Damage of Enemies Hitting you is Lucky", u"Damage of Enemies Hitting you is Unlucky", false},
        {u"#", u"#%", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(sameWording(QString::fromUtf16(c.a), QString::fromUtf16(c.b)), c.same)
            << QString::fromUtf16(c.a).toStdString() << " / " << QString::fromUtf16(c.b).toStdString();
    }
}

TEST(Wording, SignWordsSwapBothWays)
{
    // Each sign word swaps to its opposite: increased/reduced and more/less.
    EXPECT_EQ(StatRecords::swapSignWords(u"#% increased Lightning Spell Damage"_s),
              u"#% reduced Lightning Spell Damage");
    EXPECT_EQ(StatRecords::swapSignWords(u"#% reduced Mana Cost of Skills"_s),
              u"#% increased Mana Cost of Skills");
    EXPECT_EQ(StatRecords::swapSignWords(u"Your Maps contain #% more Monster Packs"_s),
              u"Your Maps contain #% less Monster Packs");
    // Every sign word in the text is swapped, not just the first one.
    EXPECT_EQ(StatRecords::swapSignWords(u"#% increased Life and reduced Mana"_s),
              u"#% reduced Life and increased Mana");
    // Text without a sign word gives an empty QString, which callers read as no opposite wording.
    EXPECT_EQ(StatRecords::swapSignWords(u"# to maximum Life"_s), QString());
    // "increasedly" and "moreover" hold sign words only as parts of longer words, so nothing is
    // swapped.
    EXPECT_EQ(StatRecords::swapSignWords(u"#% increasedly moreover"_s), QString()); // whole words only
}

TEST(Wording, ChoiceTextPutsEveryLineOfAChoiceIntoTheStatText)
{
    struct Row
    {
        const char *name;
        QString tradeText;
        QString choice;
        QString expected;
    };
    // Rows expecting an empty QString show when no choice text is built: no slot, two slots, or a
    // text that had no note.
    const Row rows[] = {
        {"one line", u"Allocates #"_s, u"Entropy"_s, u"Allocates Entropy"_s},
        {"text around the slot", u"Grants Level 20 Summon Bestial # Skill"_s, u"Rhoa"_s,
         u"Grants Level 20 Summon Bestial Rhoa Skill"_s},
        {"choice of two lines", u"Added Small Passive Skills grant: #"_s, u"A\nB"_s,
         u"Added Small Passive Skills grant: A\nAdded Small Passive Skills grant: B"_s},
        {"text of several lines takes the choice once",
         u"Passive Skills in Radius of # can be Allocated\nwithout being connected to your tree"_s,
         u"Conduit"_s,
         u"Passive Skills in Radius of Conduit can be Allocated\nwithout being connected to your tree"_s},
        {"no slot", u"Allocates Entropy"_s, u"Entropy"_s, QString()},
        {"the note of the trade text is left out",
         StatRecords::statTextWithoutNote(u"Your Maps contain # (Master)"_s), u"Niko"_s,
         u"Your Maps contain Niko"_s},
        {"no note: nothing to leave out", StatRecords::statTextWithoutNote(u"Allocates #"_s), u"Entropy"_s,
         QString()},
        {"two slots", u"# and #"_s, u"Entropy"_s, QString()},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(StatRecords::statChoiceText(row.tradeText, row.choice), row.expected);
    }
}

TEST(ItemCategories, GameItemClassesMapToTheCategoryWords)
{
    struct Case
    {
        const char16_t *itemClass;
        const char16_t *base;
        std::optional<QString> category;
    };
    // The category depends on the base as well as the class: both "Jewel" rows differ by base, and
    // the two sword classes share one word. Currency, divination cards and fragments give nullopt.
    const Case cases[] = {
        {u"Body Armour", u"Astral Plate", u"BodyArmour"_s},
        {u"Thrusting One Hand Sword", u"Jewelled Foil", u"OneHandedSword"_s},
        {u"One Hand Sword", u"Corsair Sword", u"OneHandedSword"_s},
        {u"Rune Dagger", u"Fright Claw", u"RuneDagger"_s},
        {u"Warstaff", u"Ezomyte Staff", u"Warstaff"_s},
        {u"UtilityFlask", u"Quicksilver Flask", u"Flask"_s},
        {u"Support Skill Gem", u"Enlighten Support", u"Gem"_s},
        {u"Jewel", u"Crimson Jewel", u"Jewel"_s},
        {u"Jewel", u"Large Cluster Jewel", u"ClusterJewel"_s},
        {u"AbyssJewel", u"Murderous Eye Jewel", u"AbyssJewel"_s},
        {u"MapKey", u"Map", u"Map"_s},
        {u"HeistEquipmentReward", u"Silver Brooch", u"HeistBrooch"_s},
        {u"AtlasRelic", u"Minor Idol", u"Idol"_s},
        {u"AnimalCharm", u"Ursine Charm", u"Charm"_s},
        {u"StackableCurrency", u"Chaos Orb", std::nullopt},
        {u"DivinationCard", u"The Doctor", std::nullopt},
        {u"MapFragment", u"Fragment of the Chimera", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ItemCategories::categoryOf(c.itemClass, c.base), c.category)
            << QString::fromUtf16(c.itemClass).toStdString();
}

} // namespace
