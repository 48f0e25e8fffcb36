// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// Skill and support gems: their level and quality are what a search asks for; their
// description and quality-effect lines are no modifiers, even where a stat reads the same.
#include "common/printers.h"
#include "common/testdatabase.h"
#include "item/itemparser.h"
#include "item/itemsetupusecase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Expected values for one gem text. Level and quality are absent when the text gives none, and
// corrupted stays false unless a case sets it.
struct GemCase
{
    const char *name;
    QString text;
    std::optional<qint64> level;
    std::optional<qint64> quality;
    bool corrupted = false;
};

// Lets gtest name a failing case by its name.
void PrintTo(const GemCase &c, std::ostream *os)
{
    *os << c.name;
}

class Gems : public ::testing::TestWithParam<GemCase>
{
};

// Every gem text must give the Gem category and no modifiers, even where description lines read as
// stats of the database.
TEST_P(Gems, GiveLevelQualityAndNoStats)
{
    const std::optional<ParsedItem> gem = ItemParser(TestDatabase::fixture()).parse(GetParam().text);
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->category, u"Gem"_s);
    EXPECT_EQ(gem->gemLevel, GetParam().level);
    // Quality is the number between "+" and "%", whatever follows it in brackets.
    EXPECT_EQ(gem->quality, GetParam().quality);
    EXPECT_EQ(gem->isCorrupted, GetParam().corrupted);
    // Compared with an empty list, so any description or quality-effect line taken as a modifier
    // fails here.
    EXPECT_EQ(gem->modifiers, QList<ParsedModifier>());
}

// The description lines "10% increased Attack Speed" and "+0(0-20)% increased Attack Speed"
// read as stats of the fixture database: were they matched, the gem would carry stats.
INSTANTIATE_TEST_SUITE_P(
    Texts, Gems,
    ::testing::Values(
        GemCase{"SkillGemAtMaximumLevel",
                u"Item Class: Skill Gems\nRarity: Gem\nFireball\n--------\nProjectile, Spell, AoE, Fire\n"
                u"Level: 20 (Max)\nCost: 21 Mana\nQuality: +20% (augmented)\n--------\nRequirements:\n"
                u"Level: 70\nInt: 155\n--------\nUnleashes a ball of fire.\n--------\n"
                u"10% increased Attack Speed\nDeals 1002 to 1503 Fire Damage\n\n"
                u"Additional Effects From Quality:\n+0(0-20)% increased Attack Speed\n--------\n"
                u"Experience: 1/342,464,388\n--------\nPlace into an item socket.\n"_s,
                20, 20},
        GemCase{"SupportGemWithoutQuality",
                u"Item Class: Support Gems\r\nRarity: Gem\r\nAdded Fire Damage Support\r\n--------\r\n"
                u"Support, Fire\r\nLevel: 1\r\nCost & Reservation Multiplier: 120%\r\n--------\r\n"
                u"Requirements:\r\nLevel: 8\r\nStr: 18\r\n--------\r\nSupports attack skills.\r\n--------\r\n"
                u"10% increased Attack Speed\r\n--------\r\nExperience: 1/70,000\r\n"_s,
                1, std::nullopt},
        GemCase{"AwakenedSupportAboveTwenty",
                u"Item Class: Support Gems\nRarity: Gem\nAwakened Added Fire Damage Support\n--------\n"
                u"Exceptional, Support, Fire\nLevel: 5 (Max)\nQuality: +23% (augmented)\n--------\n"
                u"Requirements:\nLevel: 72\n--------\nSupports attack skills.\n--------\n"
                u"Additional Effects From Quality:\n+0(0-20)% increased Attack Speed\n"_s,
                5, 23},
        GemCase{"TransfiguredGemTheDatabaseDoesNotKnow",
                u"Item Class: Skill Gems\nRarity: Gem\nShock Nova of Procession\n--------\n"
                u"Spell, AoE, Lightning, Nova\nLevel: 16\nQuality: +8% (augmented)\n--------\n"
                u"Requirements:\nLevel: 61\n--------\nCasts a ring of Lightning.\n--------\n"
                u"10% increased Attack Speed\n"_s,
                16, 8},
        GemCase{"VaalGemWithTwoSkillsCorrupted",
                u"Item Class: Skill Gems\nRarity: Gem\nVaal Cyclone\n--------\n"
                u"Vaal, Attack, AoE, Melee\nLevel: 21 (Max)\nQuality: +20% (augmented)\n--------\n"
                u"Requirements:\nLevel: 72\n--------\nSpin while attacking.\n--------\n"
                u"10% increased Attack Speed\n--------\nVaal Cyclone\n--------\nSouls Per Use: 40\n"
                u"--------\nSpin and pull enemies.\n--------\n+0(0-20)% increased Attack Speed\n--------\n"
                u"Corrupted\n"_s,
                21, 20, true},
        // Only the gem's first properties section holds its level, never the requirements.
        GemCase{"LevelOnlyInTheRequirements",
                u"Item Class: Skill Gems\nRarity: Gem\nFireball\n--------\nProjectile, Spell\n"
                u"Cost: 21 Mana\n--------\nRequirements:\nLevel: 70\n"_s,
                std::nullopt, std::nullopt},
        GemCase{"LevelThatIsNoNumber",
                u"Item Class: Skill Gems\nRarity: Gem\nFireball\n--------\nProjectile, Spell\n"
                u"Level: twenty\nLevel: 99999999999999999999999\n--------\nRequirements:\nLevel: 70\n"_s,
                std::nullopt, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

// A transfigured gem's name is its ordinary gem plus a suffix. The parser gives the ordinary gem
// as base type and the fixture's discriminator as tradeDisc.
TEST(Gems, TransfiguredGemIsItsOrdinaryGemWithTheTradeDiscriminator)
{
    const std::optional<ParsedItem> gem = ItemParser(TestDatabase::fixture())
                                              .parse(u"Item Class: Skill Gems\nRarity: Gem\n"
                                                     u"Lightning Arrow of Electrocution\n--------\n"
                                                     u"Attack, Projectile\nLevel: 18\n"_s);
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->name, u"Lightning Arrow of Electrocution"_s);
    EXPECT_EQ(gem->baseType, u"Lightning Arrow"_s);
    EXPECT_EQ(gem->tradeDisc, u"alt_x"_s);
    EXPECT_EQ(gem->gemLevel, 18);

    // An ordinary gem has no discriminator.
    const std::optional<ParsedItem> fireball =
        ItemParser(TestDatabase::fixture()).parse(u"Item Class: Skill Gems\nRarity: Gem\nFireball\n"_s);
    ASSERT_TRUE(fireball);
    // For an ordinary gem the name alone identifies it, so both the base type and the
    // discriminator stay absent.
    EXPECT_EQ(fireball->baseType, std::nullopt);
    EXPECT_EQ(fireball->tradeDisc, std::nullopt);
}

TEST(GemSetup, SearchesTheGemLevelAsItsMinimumBesideQuality)
{
    // Built by hand rather than parsed, so only the fields set here reach setup.
    ParsedItem gem;
    gem.name = u"Fireball"_s;
    gem.category = u"Gem"_s;
    gem.gemLevel = 20;
    gem.quality = 20;
    const ItemSetupUseCase::SetupResult setup = ItemSetupUseCase::setup(TestDatabase::fixture(), gem);
    EXPECT_TRUE(setup.useGemLevel);
    // The gem level becomes a lower bound with no upper one, so higher-level gems also match.
    EXPECT_EQ(setup.gemLevelMin, 20);
    EXPECT_EQ(setup.gemLevelMax, std::nullopt);
    EXPECT_TRUE(setup.useQuality);
    // The minimum is 16 for a parsed quality of 20, below the exact value.
    EXPECT_EQ(setup.qualityMin, 16);
    // Corruption is part of the gem's search even though this item sets no corruption flag.
    EXPECT_TRUE(setup.useCorrupted);

    ParsedItem ring;
    ring.name = u"Iron Ring"_s;
    ring.category = u"Ring"_s;
    const ItemSetupUseCase::SetupResult other = ItemSetupUseCase::setup(TestDatabase::fixture(), ring);
    // A ring gets no gem-level filter and no level bound.
    EXPECT_FALSE(other.useGemLevel);
    EXPECT_EQ(other.gemLevelMin, std::nullopt);
}

} // namespace
