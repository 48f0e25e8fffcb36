// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The first search of real rares, from their copied text to the body sent: totals, DPS and
// defences at the default share of the item's own value, and the item class without a type.
#include "common/printers.h"
#include "common/testdatabase.h"
#include "item/itemparser.h"
#include "item/itemsetupusecase.h"
#include "trade/initialsearchoptions.h"
#include "trade/poetradequerybuilder.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Holds what a first search is built from: the parsed item, the trade ids to leave out, and the
// search options.
struct Search
{
    ParsedItem item;
    QSet<QString> disabled;
    SearchOptions options;
    // Builds the body again on every call from the generated test database. Changes a test makes
    // to options or disabled therefore show up in the next body.
    QByteArray body() const
    {
        return toJson(
            PoETradeQueryBuilder::buildSearchBody(TestDatabase::generated(), item, disabled, options));
    }
};

// Parses the text, runs the item set-up, and takes the set-up's disabled ids and default options.
// This reproduces the state the app starts a search from.
Search firstSearch(const QString &text)
{
    const std::optional<ParsedItem> item = ItemParser(TestDatabase::generated()).parse(text);
    // A failed parse is recorded here and an empty Search is returned, so the caller never
    // dereferences an empty optional.
    EXPECT_TRUE(item);
    if (!item)
        return {};
    const ItemSetupUseCase::SetupResult setup = ItemSetupUseCase::setup(TestDatabase::generated(), *item);
    // initialSearchOptions reads the same set-up result, so the options match the item after
    // set-up rather than the raw parse.
    return {setup.item, setup.disabledModifierTradeIds, initialSearchOptions(setup)};
}

// The query names a base type (the stat groups have a "type" of their own).
bool namesAType(const QByteArray &body)
{
    // Text that is not valid JSON yields an empty object here, so this returns false instead of
    // throwing.
    return QJsonDocument::fromJson(body).object().value(u"query").toObject().contains(u"type");
}

// Wraps the query fields with the parts every first search sends: the "available" status before
// them and the ascending price sort after them.
QByteArray body(const QByteArray &query)
{
    return R"({"query":{"status":{"option":"available"},)" + query + R"(},"sort":{"price":"asc"}})";
}

// Each expected body has no "type" key and narrows by category and "nonunique" rarity instead.
// Minimums sit at 80% of the item's value, rounded: item level 83 gives 66, and the ring's
// resistances 12 + 12 + 44 + 20 = 88 give a total of 70.
TEST(TraderBodies, RaresAreSearchedByTotalsDpsAndDefencesInTheirClass)
{
    struct Row
    {
        const char *name;
        QString text;
        QByteArray body;
    };
    // The helmet's armour lines and the axe's physical lines do not appear as stats. Their totals
    // appear instead: armour 1299 × 0.8 gives 1039, and physical DPS (121 + 189) / 2 × 1.05 =
    // 162.75 gives 130.
    const Row rows[] = {
        {"ring",
         u"Item Class: Rings\nRarity: Rare\nGrim Circle\nTwo-Stone Ring\n--------\nItem Level: 83\n--------\n"
         "+12% to Fire and Lightning Resistances (implicit)\n--------\n+37 to Evasion Rating\n"
         "+44% to Lightning Resistance\n+20% to Fire Resistance\n"_s,
         body(
             R"("stats":[{"type":"and","filters":[{"id":"pseudo.pseudo_total_elemental_resistance",)"
             R"("value":{"min":70}},{"id":"explicit.stat_2144192055","value":{"min":30}}]}],)"
             R"("filters":{"misc_filters":{"filters":{"ilvl":{"min":66},"corrupted":{"option":"false"}}},)"
             R"("type_filters":{"filters":{"category":{"option":"accessory.ring"},"rarity":{"option":"nonunique"}}}})")},
        {"belt",
         u"Item Class: Belts\nRarity: Rare\nHavoc Lock\nLeather Belt\n--------\nItem Level: 80\n--------\n"
         "+32 to maximum Life (implicit)\n--------\n+70 to maximum Life\n+30 to Strength\n"
         "+40% to Cold Resistance\n"_s,
         body(
             R"("stats":[{"type":"and","filters":[{"id":"pseudo.pseudo_total_life","value":{"min":94}},)"
             R"({"id":"explicit.stat_4080418644","value":{"min":24}},)"
             R"({"id":"explicit.stat_4220027924","value":{"min":32}}]}],)"
             R"("filters":{"misc_filters":{"filters":{"ilvl":{"min":64},"corrupted":{"option":"false"}}},)"
             R"("type_filters":{"filters":{"category":{"option":"accessory.belt"},"rarity":{"option":"nonunique"}}}})")},
        {"helmet",
         u"Item Class: Helmets\nRarity: Rare\nRift Peak\nEternal Burgonet\n--------\nArmour: 1299 "
         u"(augmented)\n"
         "--------\nItem Level: 87\n--------\n+147 to Armour\n+129 to maximum Life\n88% increased Armour\n"
         "+40% to Cold Resistance\n"_s,
         body(
             R"("stats":[{"type":"and","filters":[{"id":"explicit.stat_3299347043","value":{"min":103}},)"
             R"({"id":"explicit.stat_4220027924","value":{"min":32}}]}],)"
             R"("filters":{"misc_filters":{"filters":{"ilvl":{"min":70},"corrupted":{"option":"false"}}},)"
             R"("type_filters":{"filters":{"category":{"option":"armour.helmet"},"rarity":{"option":"nonunique"}}},)"
             R"("armour_filters":{"filters":{"ar":{"min":1039}}}})")},
        {"two-handed axe",
         u"Item Class: Two Hand Axes\nRarity: Rare\nCataclysm Splitter\nKarui Chopper\n--------\n"
         "Two Handed Axe\nPhysical Damage: 121-189 (augmented)\nCritical Strike Chance: 5.00%\n"
         "Attacks per Second: 1.05\n--------\nItem Level: 86\n--------\nAdds 15 to 30 Physical Damage\n"
         "138% increased Physical Damage\n+25 to Strength\n"_s,
         body(
             R"("stats":[{"type":"and","filters":[{"id":"explicit.stat_4080418644","value":{"min":20}}]}],)"
             R"("filters":{"misc_filters":{"filters":{"ilvl":{"min":69},"corrupted":{"option":"false"}}},)"
             R"("type_filters":{"filters":{"category":{"option":"weapon.twoaxe"},"rarity":{"option":"nonunique"}}},)"
             R"("weapon_filters":{"filters":{"pdps":{"min":130}}}})")},
    };
    // The row name is added to the failure message so a mismatch shows which item it came from.
    for (const Row &row : rows)
        EXPECT_EQ(firstSearch(row.text).body(), row.body) << row.name;
}

// Turning off searchByItemClass makes the body name the base type again.
TEST(TraderBodies, TickingTheBaseRowPutsTheTypeBack)
{
    Search search = firstSearch(u"Item Class: Helmets\nRarity: Rare\nRift Peak\nEternal Burgonet\n--------\n"
                                "Item Level: 87\n--------\n+129 to maximum Life\n"_s);
    // namesAType looks only at the query object, so the stat groups' own "type" keys cannot make
    // this pass by mistake.
    EXPECT_FALSE(namesAType(search.body()));
    search.options.searchByItemClass = false;
    EXPECT_TRUE(search.body().contains(R"("type":"Eternal Burgonet")"));
}

// The options are changed after set-up, as the panel would change them. Turning physical DPS off
// leaves "aps" first in weapon_filters, which is what the expected substring checks.
TEST(TraderBodies, SpeedAndCriticalChanceAreSentWithTheirDecimals)
{
    Search search =
        firstSearch(u"Item Class: Two Hand Axes\nRarity: Rare\nCataclysm Splitter\nKarui Chopper\n"
                    "--------\nPhysical Damage: 121-189\nCritical Strike Chance: 6.50%\n"
                    "Attacks per Second: 1.05\n--------\nItem Level: 86\n"_s);
    search.options.usePhysicalDps = false;
    search.options.useAttacksPerSecond = true;
    search.options.useCriticalChance = true;
    search.options.criticalChanceMax = 7.25;
    // The minimums keep their decimals: 1.05 × 0.8 gives 0.84 and 6.5 × 0.8 gives 5.2. The 7.25
    // maximum is the value set just above.
    EXPECT_TRUE(search.body().contains(R"("weapon_filters":{"filters":{"aps":{"min":0.84},)"
                                       R"("crit":{"min":5.2,"max":7.25}}})"))
        << search.body().toStdString();
}

// Uniques, flasks and maps keep their base type in the query, carry no pseudo totals, and start
// with searchByItemClass turned off.
TEST(TraderBodies, UniquesFlasksAndMapsAreSearchedByTheirTypeAsBefore)
{
    const QString texts[] = {
        u"Item Class: Belts\nRarity: Unique\nHeadhunter\nLeather Belt\n--------\nItem Level: 84\n--------\n"
        "+60 to maximum Life\n+45 to Strength\n"_s,
        u"Item Class: Life Flasks\nRarity: Magic\nDivine Life Flask of Staunching\n--------\nItem Level: 80\n"_s,
        u"Item Class: Maps\nRarity: Rare\nVortex Crag\nCity Square Map\n--------\nMap Tier: 16\n--------\n"
        "Item Level: 83\n"_s,
    };
    for (const QString &text : texts) {
        const Search search = firstSearch(text);
        EXPECT_TRUE(namesAType(search.body())) << qPrintable(text);
        EXPECT_FALSE(search.body().contains(R"("pseudo.)")) << qPrintable(text);
        // This checks the option itself as well as the body, so the check box starts unticked for
        // these items too.
        EXPECT_FALSE(search.options.searchByItemClass) << qPrintable(text);
    }
}

} // namespace
