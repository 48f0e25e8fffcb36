// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// Stats that take a choice instead of a number: a cluster jewel's "Added Small Passive Skills
// grant: ..." and an anointment's "Allocates ...". A line names a choice; the stat carries its id.
#include "common/fixturedatabase.h"
#include "common/printers.h"
#include "item/itemparser.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds the test database on the first call and returns the same instance after that. It holds
// two item bases, so the jewel and amulet texts parse as items, and four stats. Three of those
// stats list their choices in trade options.
const PoEDatabase &database()
{
    // A function-local static, so the JSON is loaded once for every test in this file. Each choice
    // stat has a general matcher with "#" and one matcher per known choice whose value is that
    // choice's id. A choice matcher's string may cover two lines joined by "\n".
    static const PoEDatabase db =
        FixtureDatabase(
            {R"({"name":"Large Cluster Jewel","refName":"Large Cluster Jewel","namespace":"ITEM","icon":"x",)"
             R"("craftable":{"category":"ClusterJewel"}})",
             R"({"name":"Onyx Amulet","refName":"Onyx Amulet","namespace":"ITEM","icon":"x",)"
             R"("craftable":{"category":"Amulet"}})"},
            {// The choice texts are matchers of their own, found by the line's text, with the
             // choice's id as their value.
             R"({"ref":"Added Small Passive Skills grant: #","matchers":[)"
             R"({"string":"Added Small Passive Skills grant: #"},)"
             R"({"string":"Added Small Passive Skills grant: Axe Attacks deal 12% increased Damage with Hits and )"
             R"(Ailments\nAdded Small Passive Skills grant: Sword Attacks deal 12% increased Damage with Hits )"
             R"(and Ailments","value":1},)"
             R"({"string":"Added Small Passive Skills grant: 12% increased Fire Damage","value":13}],"better":1,)"
             R"("trade":{"option":true,"ids":{"enchant":["enchant.stat_3948993189"]},"options":[)"
             R"({"id":1,"text":"Axe Attacks deal 12% increased Damage with Hits and Ailments\nSword Attacks )"
             R"(deal 12% increased Damage with Hits and Ailments"},)"
             R"({"id":13,"text":"12% increased Fire Damage"}]}})",
             R"({"ref":"Allocates #","matchers":[{"string":"Allocates #"},{"string":"Allocates Entropy","value":51212},)"
             R"({"string":"Allocates Whispers of Doom","value":63228}],"better":1,)"
             R"("trade":{"option":true,"ids":{"enchant":["enchant.stat_2954116742"]},"options":[)"
             R"({"id":51212,"text":"Entropy"},{"id":63228,"text":"Whispers of Doom"}]}})",
             R"({"ref":"Adds # Passive Skills","matchers":[{"string":"Adds # Passive Skills"}],"better":1,)"
             R"("trade":{"ids":{"enchant":["enchant.stat_3086156145"]}}})",
             // A choice the game names in a sentence of its own: the matcher carries its id.
             R"x({"ref":"Area contains an Expedition Boss (#)","matchers":[)x"
             R"x({"string":"Area contains an Expedition Boss (#)"},)x"
             R"({"string":"Area contains Olroth, Origin of the Fall","value":4},)"
             R"({"string":"Area contains Medved, Feller of Heroes"}],"better":1,)"
             R"("trade":{"option":true,"ids":{"enchant":["enchant.stat_3159649981"]},"options":[)"
             R"({"id":1,"text":"Medved, Feller of Heroes"},{"id":4,"text":"Olroth, Origin of the Fall"}]}})"})
            .load();
    return db;
}

// Parses the text with this database and joins the stats of all modifiers in their order. A text
// that fails to parse records a failure and gives an empty list, so the caller's size assertion
// stops the test before any indexing. Each modifier must be an enchantment, so a line matched as
// another kind also fails.
QList<ParsedStat> enchantStats(const QString &text)
{
    const std::optional<ParsedItem> item = ItemParser(database()).parse(text);
    EXPECT_TRUE(item);
    if (!item)
        return {};
    QList<ParsedStat> stats;
    for (const ParsedModifier &m : item->modifiers) {
        EXPECT_EQ(m.type, ModifierType::enchant);
        stats += m.stats;
    }
    return stats;
}

TEST(OptionStats, ClusterJewelLinesNameTheirChoiceAcrossOneOrTwoLines)
{
    // Trace: the "Adds" line becomes one stat. The axe and sword lines together meet the matcher
    // whose string holds both of them, so they become a single stat with option 1. The fire line
    // gets option 13, and the cold line adds nothing.
    const QList<ParsedStat> stats = enchantStats(
        u"Item Class: Jewels\nRarity: Rare\nChimeric Sliver\nLarge Cluster Jewel\n--------\n"
        u"Item Level: 69\n--------\n"
        u"Adds 11 Passive Skills (enchant)\n"
        u"Added Small Passive Skills grant: Axe Attacks deal 12% increased Damage with Hits and Ailments "
        u"(enchant)\n"
        u"Added Small Passive Skills grant: Sword Attacks deal 12% increased Damage with Hits and Ailments "
        u"(enchant)\n"
        u"Added Small Passive Skills grant: 12% increased Fire Damage (enchant)\n"
        u"Added Small Passive Skills grant: 12% increased Cold Damage (enchant)\n"_s);
    ASSERT_EQ(stats.size(), 3); // the cold damage choice is not in this database
    EXPECT_EQ(stats[0].statRef, u"Adds # Passive Skills"_s);
    EXPECT_EQ(stats[0].option, std::nullopt);
    ASSERT_TRUE(stats[0].roll);
    // "Adds 11" names no choice, so 11 stays its roll, unlike the choice lines below.
    EXPECT_EQ(stats[0].roll->value, 11);

    EXPECT_EQ(stats[1].statRef, u"Added Small Passive Skills grant: #"_s);
    EXPECT_EQ(stats[1].tradeId, QStringList{u"enchant.stat_3948993189"_s});
    // The newline in the stat's text shows that the two item lines became one stat rather than
    // two.
    EXPECT_TRUE(stats[1].text.contains(u'\n'));
    EXPECT_EQ(stats[1].option, 1);
    EXPECT_EQ(stats[1].roll, std::nullopt); // the "12%" names the choice; it is no roll

    EXPECT_EQ(stats[2].option, 13);
    EXPECT_EQ(stats[2].roll, std::nullopt);
}

TEST(OptionStats, AnointedAmuletAllocatesANotable)
{
    const QList<ParsedStat> stats = enchantStats(
        u"Item Class: Amulets\nRarity: Rare\nGale Gorget\nOnyx Amulet\n--------\nItem Level: 84\n--------\n"
        u"Allocates Whispers of Doom (enchant)\n--------\n+10 to all Attributes (implicit)\n"_s);
    // The implicit attributes line has no stat in this database, so it yields no modifier. If it
    // did yield one, its implicit type would fail the check in enchantStats.
    ASSERT_EQ(stats.size(), 1);
    EXPECT_EQ(stats[0].statRef, u"Allocates #"_s);
    EXPECT_EQ(stats[0].tradeId, QStringList{u"enchant.stat_2954116742"_s});
    // 63228 is the value carried by the "Allocates Whispers of Doom" matcher.
    EXPECT_EQ(stats[0].option, 63228);
}

TEST(OptionStats, ASentenceNamingAChoiceGivesTheIdItsMatcherCarries)
{
    const QList<ParsedStat> stats = enchantStats(
        u"Item Class: Amulets\nRarity: Rare\nGale Gorget\nOnyx Amulet\n--------\nItem Level: 84\n--------\n"
        u"Area contains Olroth, Origin of the Fall (enchant)\n"
        u"Area contains Medved, Feller of Heroes (enchant)\n"_s);
    ASSERT_EQ(stats.size(), 2);
    EXPECT_EQ(stats[0].statRef, u"Area contains an Expedition Boss (#)"_s);
    // Olroth's matcher carries value 4, the same id the options list gives Olroth.
    EXPECT_EQ(stats[0].option, 4);
    EXPECT_EQ(stats[0].roll, std::nullopt);
    // A matcher without a value names no choice: the stat is found, the choice is not.
    EXPECT_EQ(stats[1].statRef, u"Area contains an Expedition Boss (#)"_s);
    // The options list does give Medved id 1, yet the option stays empty. The id comes only from
    // the matcher's value, not from looking the text up among the options.
    EXPECT_EQ(stats[1].option, std::nullopt);
}

} // namespace
