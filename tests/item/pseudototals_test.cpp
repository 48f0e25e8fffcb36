// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The trade site's totals of an item, the table of lines that feed them, and what a rare's
// first search asks for with them: totals, weapon DPS and defences instead of single lines.
#include "common/printers.h"
#include "common/testdatabase.h"
#include "common/testpaths.h"
#include "item/itemparser.h"
#include "item/itemsetupusecase.h"
#include "item/pseudototals.h"
#include "item/weapondps.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using PseudoTotals::Total;

namespace {

// The trade site's stats by id, as the game data of the repository lists them.
const QHash<QString, QString> &tradeStatTexts()
{
    // Built once by an immediately invoked lambda that maps each entry's id to its text across
    // every group under "result". A missing or unreadable file gives an empty hash, and the first
    // assertion of the test below turns that into a failure instead of a test that checks nothing.
    static const QHash<QString, QString> texts = [] {
        QHash<QString, QString> out;
        QFile file(TestPaths::sourceDir() + u"/data/gamedata/trade-api/stats.json"_s);
        if (!file.open(QIODevice::ReadOnly))
            return out;
        const QJsonArray groups = QJsonDocument::fromJson(file.readAll()).object().value(u"result").toArray();
        for (const QJsonValue &group : groups) {
            for (const QJsonValue &entry : group.toObject().value(u"entries").toArray())
                out.insert(entry[u"id"].toString(), entry[u"text"].toString());
        }
        return out;
    }();
    return texts;
}

// Each rule and local line in the PseudoTotals tables must name a stat the trade site lists under
// "explicit." plus its hash, with exactly the text the table stores. A mismatch prints the id it
// failed on.
TEST(PseudoTotalRules, EveryHashIsTheTradeSitesStatWithTheTextTheTableNames)
{
    ASSERT_FALSE(tradeStatTexts().isEmpty());
    for (const PseudoTotals::Rule &rule : PseudoTotals::rules()) {
        const QString id = u"explicit."_s + rule.hash.toString();
        EXPECT_EQ(tradeStatTexts().value(id), rule.tradeText) << qPrintable(id);
    }
    for (const PseudoTotals::LocalLine &line : PseudoTotals::localLines()) {
        const QString id = u"explicit."_s + line.hash.toString();
        EXPECT_EQ(tradeStatTexts().value(id), line.tradeText) << qPrintable(id);
    }
    // Walks Total by its integer values from 0 through intelligence and checks that each one's
    // trade id appears in the stats file.
    for (int t = 0; t <= int(Total::intelligence); ++t)
        EXPECT_TRUE(tradeStatTexts().contains(PseudoTotals::tradeId(Total(t)))) << t;
}

// Makes one stat line. Its statRef and text are just the hash, its trade id is
// "<kind>.stat_<hash>", and its roll holds a single value. Kind is the id prefix, and the rows
// pass the same kind as their modifier type. negated marks a line worded the other way, whose
// value the totals subtract (30 fire and a negated 12 cold give 18).
ParsedStat line(const QString &kind, const QString &hash, double value, bool negated = false)
{
    ParsedStat s;
    s.statRef = hash;
    s.text = hash;
    s.tradeId = {kind + u".stat_"_s + hash};
    StatRoll roll;
    roll.value = value;
    s.roll = roll;
    s.isNegated = negated;
    return s;
}

// Trade stat hashes of the lines used below.
namespace hash {
// Kept apart from the trade ids, so any row can pair a hash with the kind prefix of its modifier.
const QString fire = u"3372524247"_s, cold = u"4220027924"_s, lightning = u"1671376347"_s,
              coldLightning = u"4277795662"_s, allElemental = u"2901986750"_s, fireChaos = u"378817135"_s,
              chaos = u"2923486259"_s, life = u"3299347043"_s, mana = u"1050105434"_s,
              strength = u"4080418644"_s, strengthIntelligence = u"1535626285"_s,
              allAttributes = u"1379411836"_s, maxLightning = u"1011760251"_s, globalEs = u"3489782002"_s;
} // namespace hash

// Wraps the modifiers in an otherwise default item and keys the totals by Total in a QMap. A row
// then compares in one check, whatever order totals() returns them in.
QMap<Total, qint64> totalsOf(const QList<ParsedModifier> &modifiers)
{
    ParsedItem item;
    item.modifiers = modifiers;
    QMap<Total, qint64> out;
    for (const PseudoTotals::ItemTotal &total : PseudoTotals::totals(item))
        out.insert(total.total, total.value);
    return out;
}

TEST(PseudoTotals, SumTheLinesAsTheTradeSiteDoesAndShowOnlyTotalsOfTwoOrMoreLines)
{
    using enum Total;
    using M = ParsedModifier;
    constexpr auto ex = ModifierType::explicit_;
    struct Row
    {
        const char *name;
        QList<ParsedModifier> modifiers;
        // Only totals fed by two or more lines appear, so an empty map means no total at all.
        QMap<Total, qint64> totals;
    };
    // Cold and lightning 14 counts twice: 28 plus lightning 10 is 38. All elements 10 counts three
    // times: 30 plus 5 is 35. Fire and chaos 10 feeds elemental (10 + cold 20 = 30) and chaos (10
    // + 7 = 17), and the overall total is 30 + 17 = 47. A negative chaos -10 leaves resistance at
    // 30 - 10 + 5 = 25 but gives no chaos total, since only one line feeds it.
    const Row rows[] = {
        {"one line is no total", {M{ex, {line(u"explicit"_s, hash::fire, 40)}}}, {}},
        {"single elements add up",
         {M{ex, {line(u"explicit"_s, hash::fire, 40), line(u"explicit"_s, hash::cold, 30)}}},
         {{elementalResistance, 70}, {resistance, 70}}},
        {"two elements count twice",
         {M{ModifierType::implicit, {line(u"implicit"_s, hash::coldLightning, 14)}},
          M{ex, {line(u"explicit"_s, hash::lightning, 10)}}},
         {{elementalResistance, 38}, {resistance, 38}}},
        {"all elements count three times",
         {M{ModifierType::crafted, {line(u"crafted"_s, hash::allElemental, 10)}},
          M{ex, {line(u"explicit"_s, hash::fire, 5)}}},
         {{elementalResistance, 35}, {resistance, 35}}},
        {"an element and chaos feed both, and the total once each",
         {M{ex,
            {line(u"explicit"_s, hash::fireChaos, 10), line(u"explicit"_s, hash::chaos, 7),
             line(u"explicit"_s, hash::cold, 20)}}},
         {{elementalResistance, 30}, {chaosResistance, 17}, {resistance, 47}}},
        {"a negative line takes away",
         {M{ex,
            {line(u"explicit"_s, hash::fire, 30), line(u"explicit"_s, hash::chaos, -10),
             line(u"explicit"_s, hash::cold, 5)}}},
         {{elementalResistance, 35}, {resistance, 25}}},
        {"a line in its negated wording takes away",
         {M{ex, {line(u"explicit"_s, hash::fire, 30), line(u"explicit"_s, hash::cold, 12, true)}}},
         {{elementalResistance, 18}, {resistance, 18}}},
        {"half the strength, rounded down, adds to life",
         {M{ModifierType::fractured, {line(u"fractured"_s, hash::life, 45)}},
          M{ex, {line(u"explicit"_s, hash::strength, 25)}}},
         {{life, 57}}},
        {"hybrid and all attributes feed each attribute, life and mana",
         {M{ex,
            {line(u"explicit"_s, hash::life, 40), line(u"explicit"_s, hash::mana, 30),
             line(u"explicit"_s, hash::strengthIntelligence, 15),
             line(u"explicit"_s, hash::allAttributes, 10)}}},
         {{life, 52}, {mana, 42}, {strength, 25}, {intelligence, 25}}},
        {"an enchantment does not count",
         {M{ModifierType::enchant, {line(u"enchant"_s, hash::fire, 10)}},
          M{ex, {line(u"explicit"_s, hash::cold, 20)}}},
         {}},
        {"maximum resistance is no resistance",
         {M{ModifierType::implicit, {line(u"implicit"_s, hash::maxLightning, 1)}},
          M{ex, {line(u"explicit"_s, hash::fire, 20)}}},
         {}},
        {"two global energy shield lines",
         {M{ModifierType::implicit, {line(u"implicit"_s, hash::globalEs, 20)}},
          M{ex, {line(u"explicit"_s, hash::globalEs, 30)}}},
         {{energyShield, 50}}},
    };
    // Life rows: life 45 plus half of strength 25 rounded down, 12, makes 57, and strength alone
    // shows no total. With hybrid 15 and all attributes 10, strength and intelligence are each 25,
    // life is 40 + 12 = 52 and mana is 30 + 12 = 42. Dexterity, fed by one line, is left out. The
    // enchanted fire line and the maximum lightning line leave a single counted line, so those
    // rows have no total.
    for (const Row &row : rows)
        EXPECT_EQ(totalsOf(row.modifiers), row.totals) << row.name;
}

// Fire 30 and chaos -40 each feed their own total from a single line. Only the overall resistance,
// -10 from two lines, is returned. Its pseudo stat puts the signed value in the text and sets both
// bounds to it.
TEST(PseudoTotals, ATotalIsAPseudoStatWithItsTradeIdAndTheTotalAsItsBounds)
{
    ParsedItem item;
    item.modifiers = {{ModifierType::explicit_,
                       {line(u"explicit"_s, hash::fire, 30), line(u"explicit"_s, hash::chaos, -40)}}};
    const QList<PseudoTotals::ItemTotal> totals = PseudoTotals::totals(item);
    ASSERT_EQ(totals.size(), 1);
    const ParsedStat stat = PseudoTotals::pseudoStat(totals.first());
    EXPECT_EQ(stat.text, u"-10% total Resistance"_s);
    EXPECT_EQ(stat.statRef, u"+#% total Resistance"_s);
    EXPECT_EQ(stat.tradeId, QStringList{u"pseudo.pseudo_total_resistance"_s});
    ASSERT_TRUE(stat.roll);
    EXPECT_EQ(stat.roll->value, -10);
    EXPECT_EQ(stat.roll->bounds, (StatBounds{-10, -10}));
}

// Builds a rare two-handed axe. Its physical and elemental fields hold average damage per hit
// rather than ranges, and the speed field holds attacks per second. Critical chance is fixed at 5.
ParsedItem weapon(double physical, std::optional<double> elemental, double speed)
{
    ParsedItem item;
    item.category = u"TwoHandedAxe"_s;
    item.rarity = ItemRarity::rare;
    item.weaponPHYSICAL = physical;
    item.weaponELEMENTAL = elemental;
    item.weaponAS = speed;
    item.weaponCRIT = 5;
    return item;
}

// 155 × 1.05 = 162.75 physical, and (4.5 + 57.5) × 1.05 = 65.1 elemental, for a sum of 227.85.
// With no elemental damage that DPS is absent and the total is the physical 100 × 1.5 = 150. An
// item with no weapon values has no total.
TEST(WeaponDps, DamageMidPointsTimesAttacksPerSecond)
{
    // Physical 121-189, elemental 3-6 and 7-108, 1.05 attacks per second.
    const ParsedItem axe = weapon(155, 4.5 + 57.5, 1.05);
    EXPECT_DOUBLE_EQ(*WeaponDps::physical(axe), 162.75);
    EXPECT_DOUBLE_EQ(*WeaponDps::elemental(axe), 65.1);
    EXPECT_DOUBLE_EQ(*WeaponDps::total(axe), 227.85);
    const ParsedItem physicalOnly = weapon(100, std::nullopt, 1.5);
    EXPECT_FALSE(WeaponDps::elemental(physicalOnly));
    EXPECT_DOUBLE_EQ(*WeaponDps::total(physicalOnly), 150);
    EXPECT_FALSE(WeaponDps::total(ParsedItem{}));
}

// Parses with the generated database and runs the setup. A parse failure records a failure and
// returns a default result, so the checks that follow fail instead of reading an absent item.
ItemSetupUseCase::SetupResult setupOf(const QString &text)
{
    const std::optional<ParsedItem> item = ItemParser(TestDatabase::generated()).parse(text);
    EXPECT_TRUE(item);
    return item ? ItemSetupUseCase::setup(TestDatabase::generated(), *item) : ItemSetupUseCase::SetupResult{};
}

// Texts of the stats still switched on, in modifier and stat order, so the list comparisons below
// also check that order.
QStringList enabledTexts(const ParsedItem &item)
{
    QStringList texts;
    for (const ParsedModifier &m : item.modifiers) {
        for (const ParsedStat &s : m.stats) {
            if (!s.disabled)
                texts.append(s.text);
        }
    }
    return texts;
}

// Elemental: the implicit 14 counts twice for 28, plus fire 38 and cold 15, for 81. Life: 45 plus
// half of strength 25 rounded down, 12, for 57. The roll minimum of 65 is 81 × 0.8 = 64.8 rounded.
// Strength has one line and so no total, which leaves its line on.
TEST(TradersDefaults, ARareRingSearchesItsElementalAndLifeTotalsInsteadOfTheirLines)
{
    const auto r =
        setupOf(u"Item Class: Rings\nRarity: Rare\nStorm Knuckle\nTwo-Stone Ring\n--------\n"
                "Item Level: 84\n--------\n+14% to Cold and Lightning Resistances (implicit)\n--------\n"
                "+45 to maximum Life\n+38% to Fire Resistance\n+25 to Strength\n"
                "+15% to Cold Resistance\n"_s);
    EXPECT_TRUE(r.searchByItemClass);
    ASSERT_FALSE(r.item.modifiers.isEmpty());
    EXPECT_EQ(r.item.modifiers.first().type, ModifierType::pseudo);
    // The resistance lines and the life line stay in the panel, switched off.
    EXPECT_EQ(enabledTexts(r.item), (QStringList{u"+81% total Elemental Resistance"_s,
                                                 u"+57 total maximum Life"_s, u"+25 to Strength"_s}));
    // The overall resistance total, also 81 since there is no chaos line, is switched off. The
    // second id belongs to the life line and uses the same hash as hash::life.
    EXPECT_TRUE(r.disabledModifierTradeIds.contains(u"pseudo.pseudo_total_resistance"_s));
    EXPECT_TRUE(r.disabledModifierTradeIds.contains(u"explicit.stat_3299347043"_s));
    EXPECT_EQ(r.item.modifiers.first().stats.first().roll->min, 65);
}

// Physical 121-189 averages 155 and elemental 7-108 averages 57.5. At 1.05 attacks per second that
// is 162.75 against 60.375, so physical DPS is searched. The local damage lines feed those values
// and are switched off, leaving only the strength line.
TEST(TradersDefaults, ARareWeaponSearchesTheDpsItMostlyDealsAndNotTheLocalLinesItCounts)
{
    const QString axe =
        u"Item Class: Two Hand Axes\nRarity: Rare\nCataclysm Splitter\nKarui Chopper\n--------\n"
        "Two Handed Axe\nPhysical Damage: 121-189\nElemental Damage: 7-108 (augmented)\n"
        "Critical Strike Chance: 5.00%\nAttacks per Second: 1.05\n--------\nItem Level: 86\n"
        "--------\nAdds 7 to 108 Lightning Damage\n138% increased Physical Damage\n"
        "+25 to Strength\n"_s;
    const auto r = setupOf(axe);
    EXPECT_TRUE(r.usePhysicalDps);
    EXPECT_FALSE(r.useElementalDps);
    EXPECT_FALSE(r.useTotalDps || r.useAttacksPerSecond || r.useCriticalChance);
    EXPECT_EQ(r.physicalDpsMin, 130);       // 162.75 × 0.8
    EXPECT_EQ(r.elementalDpsMin, 48);       // 60.375 × 0.8
    EXPECT_EQ(r.totalDpsMin, 179);          // 178.5, half away from zero
    EXPECT_EQ(r.attacksPerSecondMin, 0.84); // two decimals kept: 1.05 × 0.8
    EXPECT_EQ(r.criticalChanceMin, 4);
    EXPECT_EQ(enabledTexts(r.item), QStringList{u"+25 to Strength"_s});

    // Mostly elemental: the elemental DPS instead.
    QString elemental = axe;
    // Physical 21-89 averages 55, giving 57.75 DPS, which is now below the elemental 60.375.
    elemental.replace(u"Physical Damage: 121-189"_s, u"Physical Damage: 21-89"_s);
    const auto e = setupOf(elemental);
    EXPECT_FALSE(e.usePhysicalDps);
    EXPECT_TRUE(e.useElementalDps);

    // A magic weapon shows the values and searches its lines, as before.
    QString magic = axe;
    magic.replace(u"Rarity: Rare\nCataclysm Splitter\nKarui Chopper"_s, u"Rarity: Magic\nKarui Chopper"_s);
    const auto m = setupOf(magic);
    // A magic item still gets its minimums filled in; only the switches stay off.
    EXPECT_FALSE(m.usePhysicalDps || m.useElementalDps || m.searchByItemClass);
    EXPECT_EQ(m.physicalDpsMin, 130);
    EXPECT_EQ(enabledTexts(m.item).size(), 3);
}

// Armour 1299 × 0.8 = 1039.2 gives 1039, and energy shield 40 × 0.8 = 32. The helmet has no
// evasion, so that minimum stays empty. The flat and increased armour lines feed the armour value
// and are switched off, while life and chaos resistance stay on.
TEST(TradersDefaults, ARareArmourPieceSearchesEveryDefenceItHasAndNotItsLocalDefenceLines)
{
    const auto r =
        setupOf(u"Item Class: Helmets\nRarity: Rare\nRift Peak\nEternal Burgonet\n--------\n"
                "Armour: 1299 (augmented)\nEnergy Shield: 40 (augmented)\n--------\nItem Level: 87\n"
                "--------\n+147 to Armour\n88% increased Armour\n+129 to maximum Life\n"
                "+24% to Chaos Resistance\n"_s);
    EXPECT_TRUE(r.useArmour);
    EXPECT_EQ(r.armourMin, 1039);
    EXPECT_TRUE(r.useEnergyShield);
    EXPECT_EQ(r.energyShieldMin, 32);
    EXPECT_FALSE(r.useEvasion || r.useWard || r.useBlock);
    EXPECT_FALSE(r.evasionMin);
    EXPECT_TRUE(r.searchByItemClass);
    EXPECT_EQ(enabledTexts(r.item), (QStringList{u"+129 to maximum Life"_s, u"+24% to Chaos Resistance"_s}));
}

// Each of these texts keeps its base type in the search: a unique, a magic flask, a rare map and a
// magic ring.
TEST(TradersDefaults, UniquesFlasksMapsAndMagicItemsKeepTheirBaseType)
{
    const QString texts[] = {
        u"Item Class: Belts\nRarity: Unique\nHeadhunter\nLeather Belt\n--------\nItem Level: 84\n"_s,
        u"Item Class: Life Flasks\nRarity: Magic\nDivine Life Flask of Staunching\n--------\nItem Level: 80\n"_s,
        u"Item Class: Maps\nRarity: Rare\nVortex Crag\nPhantasmagoria Map\n--------\nMap Tier: 16\n"_s,
        u"Item Class: Rings\nRarity: Magic\nCold Two-Stone Ring\n--------\nItem Level: 84\n"_s,
    };
    for (const QString &text : texts)
        EXPECT_FALSE(setupOf(text).searchByItemClass) << qPrintable(text);
}

TEST(TradersDefaults, ATimelessJewelsSeedIsSearchedExactly)
{
    const auto r =
        setupOf(u"Item Class: Jewels\nRarity: Unique\nMilitant Faith\nTimeless Jewel\n--------\n"
                "Item Level: 84\n--------\n"
                "Commissioned 65560(2000-160000) coins to commemorate Cadiro(Cadiro-Victario)\n"_s);
    ASSERT_FALSE(r.item.modifiers.isEmpty());
    // The seed line is the item's last modifier. Its roll is pinned to the seed on both sides.
    const ParsedStat &seed = r.item.modifiers.last().stats.first();
    ASSERT_TRUE(seed.roll);
    EXPECT_EQ(seed.roll->min, 65560);
    EXPECT_EQ(seed.roll->max, 65560);
}

} // namespace
