// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/printers.h"
#include "common/testdatabase.h"
#include "common/testitems.h"
#include "data/poedatabase.h"
#include "item/itemparser.h"
#include "item/itemsetupusecase.h"
#include "item/minrollcalculator.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ItemSetupUseCase::SetupResult setup(const ParsedItem &item)
{
    // Runs the set-up against the fixture database.
    return ItemSetupUseCase::setup(TestDatabase::fixture(), item);
}

// Builds a stat whose text is its reference and whose trade id is "explicit." plus the reference;
// it starts disabled so the tests see which stats the set-up enables, and with bounds asked for
// they span 90% to 110% of the value, e.g. 50 gives 45 to 55.
ParsedStat stat(const QString &ref, std::optional<double> value = std::nullopt, bool withBounds = true)
{
    ParsedStat s;
    s.statRef = ref;
    s.text = ref;
    s.tradeId = {u"explicit."_s + ref};
    s.disabled = true;
    if (value) {
        StatRoll roll;
        roll.value = *value;
        if (withBounds)
            roll.bounds = StatBounds{*value * 0.9, *value * 1.1};
        s.roll = roll;
    }
    return s;
}

ParsedItem itemWith(std::optional<ItemRarity> rarity, std::optional<QString> category,
                    QList<ParsedModifier> modifiers)
{
    ParsedItem item;
    item.name = u"Test"_s;
    item.rarity = rarity;
    item.category = std::move(category);
    item.modifiers = std::move(modifiers);
    return item;
}

// The references of the enabled stats in modifier order, duplicates kept.
QStringList enabledRefs(const ParsedItem &item)
{
    QStringList refs;
    for (const ParsedModifier &m : item.modifiers) {
        for (const ParsedStat &s : m.stats) {
            if (!s.disabled)
                refs.append(s.statRef);
        }
    }
    return refs;
}

QStringList sorted(QSet<QString> set)
{
    // A set has no order, so it is sorted before being compared with a list.
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list;
}

// ---- Property toggles -------------------------------------------------------------------

struct ToggleCase
{
    const char *name;
    std::optional<ItemRarity> rarity;
    std::optional<QString> category;
    std::optional<qint64> itemLevel;
    std::optional<qint64> quality;
    bool useItemLevel;
    bool useQuality;
};

void PrintTo(const ToggleCase &c, std::ostream *os)
{
    *os << c.name;
}

class PropertyToggles : public ::testing::TestWithParam<ToggleCase>
{
};

TEST_P(PropertyToggles, FollowCategoryRarityAndLevels)
{
    const ToggleCase &c = GetParam();
    ParsedItem item = itemWith(c.rarity, c.category, {});
    item.itemLevel = c.itemLevel;
    item.quality = c.quality;
    const auto result = setup(item);
    EXPECT_EQ(result.useItemLevel, c.useItemLevel);
    EXPECT_EQ(result.useQuality, c.useQuality);
}

// A named empty category so that the cases read alike.
const std::optional<QString> noCategory;
const auto rare = ItemRarity::rare;

// Item level is used for a rare ring and an item without a category, and for a gem even without an
// item level, but not for flasks, tinctures, uniques, maps, jewels or heist items; quality is used
// for flasks and tinctures only above 20 and for gems from 20 up.
INSTANTIATE_TEST_SUITE_P(
    Items, PropertyToggles,
    ::testing::Values(
        ToggleCase{"FlaskOfQuality20", ItemRarity::magic, u"Flask"_s, 80, 20, false, false},
        ToggleCase{"FlaskOfQuality21", ItemRarity::magic, u"Flask"_s, 80, 21, false, true},
        ToggleCase{"TinctureOfQuality23", rare, u"Tincture"_s, 80, 23, false, true},
        ToggleCase{"GemOfQuality20", std::nullopt, u"Gem"_s, std::nullopt, 20, true, true},
        ToggleCase{"GemOfQuality19", std::nullopt, u"Gem"_s, std::nullopt, 19, true, false},
        ToggleCase{"Unique", ItemRarity::unique, u"Belt"_s, 84, 20, false, false},
        ToggleCase{"NoItemLevel", rare, u"Ring"_s, std::nullopt, std::nullopt, false, false},
        ToggleCase{"NoCategory", rare, noCategory, 84, std::nullopt, true, false},
        ToggleCase{"Map", rare, u"Map"_s, 83, std::nullopt, false, false},
        ToggleCase{"Jewel", rare, u"Jewel"_s, 83, std::nullopt, false, false},
        ToggleCase{"AbyssJewel", rare, u"AbyssJewel"_s, 83, std::nullopt, false, false},
        ToggleCase{"HeistBlueprint", std::nullopt, u"HeistBlueprint"_s, 83, std::nullopt, false, false},
        ToggleCase{"HeistContract", std::nullopt, u"HeistContract"_s, 83, std::nullopt, false, false},
        ToggleCase{"Ring", rare, u"Ring"_s, 84, 20, true, false}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- Property filters -----------------------------------------------------------------

TEST(ItemSetup, MinimumsAreEightyPercentRoundedHalfAwayFromZero)
{
    ParsedItem item = itemWith(rare, u"Ring"_s, {});
    item.itemLevel = 86;
    item.quality = 21;
    // Both minimums are 80% of the value, rounded, and no maximum is set.
    auto result = setup(item);
    EXPECT_EQ(result.itemLevelMin, 69); // 68.8
    EXPECT_EQ(result.qualityMin, 17);   // 16.8
    EXPECT_EQ(result.itemLevelMax, std::nullopt);
    EXPECT_EQ(result.qualityMax, std::nullopt);

    item.itemLevel = 85;
    item.quality = std::nullopt;
    // 85 gives a minimum of 68, and without a quality there is no quality minimum.
    result = setup(item);
    EXPECT_EQ(result.itemLevelMin, 68);
    EXPECT_EQ(result.qualityMin, std::nullopt);
}

TEST(ItemSetup, SocketCorruptionAndMapFilters)
{
    ParsedItem item = itemWith(rare, u"Map"_s, {});
    // With no sockets, corruption or map information the corrupted filter is the only one on.
    auto result = setup(item);
    EXPECT_FALSE(result.useSockets);
    EXPECT_FALSE(result.useWhiteSockets);
    EXPECT_TRUE(result.useCorrupted);
    EXPECT_FALSE(result.useMapTier);
    EXPECT_EQ(result.mapTierMin, std::nullopt);

    // Sockets and a tier turn their filters on; a corrupted item turns the corrupted filter off.
    item.sockets = SocketsInfo{5, 1};
    item.isCorrupted = true;
    item.mapInfo = MapInfo{};
    item.mapInfo->tier = 16;
    result = setup(item);
    EXPECT_TRUE(result.useSockets);
    EXPECT_TRUE(result.useWhiteSockets);
    EXPECT_FALSE(result.useCorrupted);
    EXPECT_TRUE(result.useMapTier);
    EXPECT_EQ(result.mapTierMin, 16);
    EXPECT_EQ(result.mapTierMax, std::nullopt);

    // This sockets value turns both socket filters off.
    item.sockets = SocketsInfo{std::nullopt, 0};
    item.category = u"Ring"_s; // a tier on another category is kept but not searched by default
    result = setup(item);
    EXPECT_FALSE(result.useSockets);
    EXPECT_FALSE(result.useWhiteSockets);
    EXPECT_FALSE(result.useMapTier);
    EXPECT_EQ(result.mapTierMin, 16);
}

TEST(ItemSetup, AutomaticSearchOnlyForNormalAndUniqueItems)
{
    // Only normal and unique items search at once; magic, rare and rarity-less items do not.
    for (const auto &[rarity, expected] :
         QList<std::pair<std::optional<ItemRarity>, bool>>{{ItemRarity::normal, true},
                                                           {ItemRarity::unique, true},
                                                           {ItemRarity::magic, false},
                                                           {ItemRarity::rare, false},
                                                           {std::nullopt, false}})
        EXPECT_EQ(setup(itemWith(rarity, noCategory, {})).shouldAutoSearch, expected);
}

// ---- Rolls ------------------------------------------------------------------------------

TEST(MinRollCalculator, LowerBoundIsEightyPercentOfTheRoll)
{
    // Six stats: positive, fractional, to be inverted, negative, with no bounds and with no roll.
    ParsedItem item = itemWith(rare, u"Ring"_s,
                               {{ModifierType::explicit_,
                                 {stat(u"a"_s, 50), stat(u"b"_s, 1.5), stat(u"c"_s, 30), stat(u"d"_s, -10),
                                  stat(u"e"_s, 40, false), stat(u"f"_s)}}});
    QList<ParsedStat> &stats = item.modifiers.first().stats;
    stats[2].roll->tradeInvert = true;
    stats[4].roll->min = 7; // no bounds: the min stays
    // Changes the item in place.
    MinRollCalculator::applyMinRoll(item);
    EXPECT_EQ(stats[0].roll->min, 40);
    // 1.5 * 0.8 = 1.2, rounded to 1.
    EXPECT_EQ(stats[1].roll->min, 1);
    EXPECT_EQ(stats[2].roll->min, 38); // 30 / 0.8 = 37.5, away from zero
    // -10 * 0.8 = -8.
    EXPECT_EQ(stats[3].roll->min, -8);
    EXPECT_EQ(stats[4].roll->min, 7);
    // A stat without a roll gets none.
    EXPECT_EQ(stats[5].roll, std::nullopt);
}

TEST(MinRollCalculator, RollsOfAParsedRareBecomeEightyPercent)
{
    const ParsedItem item =
        *ItemParser(TestDatabase::fixture())
             .parse(u"Item Class: Rings\nRarity: Rare\nA\nTwo-Stone Ring\n--------\n+40 to Strength"_s);
    // The parser's minimum is the lower bound, 36.
    EXPECT_EQ(item.modifiers.first().stats.first().roll->min, 36);
    const auto result = setup(item);
    // The set-up replaces it with 80% of the rolled 40, which is 32, and keeps the bounds of 36 to
    // 44.
    EXPECT_EQ(result.item.modifiers.first().stats.first().roll->min, 32);
    EXPECT_EQ(result.item.modifiers.first().stats.first().roll->bounds, (StatBounds{36, 44}));
}

// ---- Which stats stay enabled -------------------------------------------------------------

TEST(ItemSetup, RareKeepsTheFirstFourStatsInModifierOrder)
{
    const ParsedItem item = itemWith(rare, u"Ring"_s,
                                     {{ModifierType::implicit, {stat(u"imp"_s, 10)}},
                                      {ModifierType::explicit_,
                                       {stat(u"e1"_s, 1), stat(u"e2"_s, 2), stat(u"e3"_s, 3),
                                        stat(u"e4"_s, 4), stat(u"e5"_s, 5), stat(u"e6"_s, 6)}}});
    const auto result = setup(item);
    // Four stats stay enabled counting the implicit; e4 to e6 are listed as disabled trade ids.
    EXPECT_EQ(enabledRefs(result.item), (QStringList{u"imp"_s, u"e1"_s, u"e2"_s, u"e3"_s}));
    EXPECT_EQ(sorted(result.disabledModifierTradeIds),
              (QStringList{u"explicit.e4"_s, u"explicit.e5"_s, u"explicit.e6"_s}));
    EXPECT_EQ(item.modifiers.at(1).stats.at(0).roll->min, std::nullopt); // the input is not changed
}

TEST(ItemSetup, MagicWithFourStatsKeepsThemAll)
{
    // Crafted, enchant, scourge and two explicit stats: five in all.
    const ParsedItem item = itemWith(ItemRarity::magic, u"Ring"_s,
                                     {{ModifierType::crafted, {stat(u"c1"_s, 1)}},
                                      {ModifierType::enchant, {stat(u"n1"_s, 1)}},
                                      {ModifierType::scourge, {stat(u"s1"_s, 1)}},
                                      {ModifierType::explicit_, {stat(u"e1"_s, 1), stat(u"e2"_s, 2)}}});
    const auto result = setup(item);
    // Scourge stats are never among the kept kinds.
    EXPECT_EQ(enabledRefs(result.item), (QStringList{u"c1"_s, u"n1"_s, u"e1"_s, u"e2"_s}));
    // Only the scourge stat's trade id is listed as disabled.
    EXPECT_EQ(sorted(result.disabledModifierTradeIds), QStringList{u"explicit.s1"_s});
}

TEST(ItemSetup, StatsAreMatchedByReferenceAcrossModifiers)
{
    const ParsedItem item = itemWith(
        rare, u"Ring"_s,
        {{ModifierType::explicit_,
          {stat(u"e1"_s, 1), stat(u"e2"_s, 2), stat(u"e3"_s, 3), stat(u"e4"_s, 4), stat(u"e5"_s, 5)}},
         {ModifierType::crafted, {stat(u"e2"_s, 2)}}});
    const auto result = setup(item);
    // The crafted e2 stays enabled as well, since its reference matches an enabled stat in the
    // other modifier, so five references come back.
    EXPECT_EQ(enabledRefs(result.item), (QStringList{u"e1"_s, u"e2"_s, u"e3"_s, u"e4"_s, u"e2"_s}));
}

TEST(ItemSetup, NormalAndRarityLessItemsKeepEveryStat)
{
    for (const std::optional<ItemRarity> rarity :
         {std::optional(ItemRarity::normal), std::optional<ItemRarity>()}) {
        const ParsedItem item =
            itemWith(rarity, noCategory,
                     {{ModifierType::implicit, {stat(u"a"_s, 1)}},
                      {ModifierType::explicit_,
                       {stat(u"b"_s), stat(u"c"_s, 1), stat(u"d"_s, 1), stat(u"e"_s, 1), stat(u"f"_s, 1)}}});
        const auto result = setup(item);
        // All six stay enabled, the one without a roll included.
        EXPECT_EQ(enabledRefs(result.item).size(), 6);
        EXPECT_TRUE(result.disabledModifierTradeIds.isEmpty());
    }
}

TEST(ItemSetup, ExchangeableItemsAndMapsSearchNoStat)
{
    ParsedItem currency =
        itemWith(ItemRarity::normal, noCategory, {{ModifierType::explicit_, {stat(u"a"_s, 1)}}});
    currency.exchangeable = true;
    auto result = setup(currency);
    // An exchangeable item enables no stat, yet its normal rarity still searches at once.
    EXPECT_TRUE(enabledRefs(result.item).isEmpty());
    EXPECT_EQ(sorted(result.disabledModifierTradeIds), QStringList{u"explicit.a"_s});
    EXPECT_TRUE(result.shouldAutoSearch);

    currency.rarity = std::nullopt;
    // Without a rarity an exchangeable item does not search at once.
    EXPECT_FALSE(setup(currency).shouldAutoSearch);

    const ParsedItem map =
        itemWith(ItemRarity::normal, u"Map"_s, {{ModifierType::implicit, {stat(u"m"_s, 1)}}});
    result = setup(map);
    // A map enables no stat and does not use its item level.
    EXPECT_TRUE(enabledRefs(result.item).isEmpty());
    EXPECT_FALSE(result.useItemLevel);
}

TEST(ItemSetup, UniqueKeepsVariableRollsAndFewEnchantments)
{
    // Copied without roll ranges: no bounds, so nothing varies.
    ParsedItem unique = itemWith(ItemRarity::unique, u"Belt"_s,
                                 {{ModifierType::explicit_, {stat(u"a"_s, 40, false), stat(u"b"_s)}}});
    unique.itemLevel = 84;
    unique.quality = 20;
    unique.sockets = SocketsInfo{std::nullopt, 0};
    auto result = setup(unique);
    // Neither stat has bounds, so neither is enabled.
    EXPECT_TRUE(enabledRefs(result.item).isEmpty());

    // Three filters and one enchantment are four: the enchantment stays off.
    unique.modifiers.append({ModifierType::enchant, {stat(u"n"_s)}});
    result = setup(unique);
    EXPECT_TRUE(enabledRefs(result.item).isEmpty());

    // Without sockets the count is three: the enchantment is searched.
    unique.sockets.reset();
    result = setup(unique);
    EXPECT_EQ(enabledRefs(result.item), QStringList{u"n"_s});

    // Rolls with ranges are always searched; with them the count is over three again.
    unique.modifiers.first().stats.append(stat(u"r"_s, 10));
    result = setup(unique);
    // The stat with bounds is enabled and the count rises over three again, so the enchantment is
    // off.
    EXPECT_EQ(enabledRefs(result.item), QStringList{u"r"_s});
}

// ---- Flasks -----------------------------------------------------------------------------

TEST(FlaskSetup, ChargeRecoveryGainsTheNegatedEffectStat)
{
    // The magic flask from the shared test items, set up against the fixture.
    const ParsedItem flask = *ItemParser(TestDatabase::fixture()).parse(TestItems::text(u"magic-flask"_s));
    const auto result = setup(flask);
    // The explicit modifier is the second one, as the next line checks.
    const ParsedModifier &explicitMod = result.item.modifiers.at(1);
    ASSERT_EQ(explicitMod.type, ModifierType::explicit_);
    const ParsedStat &hybrid = explicitMod.stats.last();
    // The added stat uses the "increased" reference but shows the "reduced" wording, marked as
    // negated and without a roll.
    EXPECT_EQ(hybrid.statRef, u"#% increased effect"_s);
    EXPECT_EQ(hybrid.text, u"#% reduced effect"_s);
    EXPECT_EQ(hybrid.tradeId, QStringList{u"explicit.stat_2448920197"_s}); // the flask's stat of the group
    EXPECT_TRUE(hybrid.isNegated);
    EXPECT_FALSE(hybrid.disabled);
    EXPECT_EQ(hybrid.roll, std::nullopt);
}

TEST(FlaskSetup, NegatedStatsStayEnabledBeyondTheFirstFour)
{
    ParsedItem flask =
        itemWith(ItemRarity::magic, u"Flask"_s,
                 {{ModifierType::implicit,
                   {stat(u"i1"_s), stat(u"i2"_s), stat(u"i3"_s), stat(u"i4"_s), stat(u"i5"_s)}},
                  {ModifierType::explicit_, {stat(u"#% increased Charge Recovery"_s, 24)}}});
    const auto result = setup(flask);
    // The added negated stat stays enabled after four enabled implicits, while i5, the fifth,
    // stays off.
    EXPECT_EQ(enabledRefs(result.item),
              (QStringList{u"i1"_s, u"i2"_s, u"i3"_s, u"i4"_s, u"#% increased effect"_s}));
}

TEST(FlaskSetup, NoHybridStatWhenTheEffectIsAlreadyThereOrTheFlaskIsNotMagic)
{
    const ParsedModifier recovery{ModifierType::explicit_, {stat(u"#% increased Charge Recovery"_s, 24)}};
    ParsedItem withEffect = itemWith(ItemRarity::magic, u"Flask"_s, {recovery});
    withEffect.modifiers.first().stats.append(stat(u"#% increased effect"_s, 10));
    // With the effect stat already there nothing is added; a rare flask or a magic ring gets no
    // stat either.
    EXPECT_EQ(setup(withEffect).item.modifiers.first().stats.size(), 2);
    EXPECT_EQ(setup(itemWith(ItemRarity::rare, u"Flask"_s, {recovery})).item.modifiers.first().stats.size(),
              1);
    EXPECT_EQ(setup(itemWith(ItemRarity::magic, u"Ring"_s, {recovery})).item.modifiers.first().stats.size(),
              1);
}

TEST(FlaskSetup, HybridStatGetsAnExplicitModifierWhenThereIsNone)
{
    const ParsedItem flask =
        itemWith(ItemRarity::magic, u"Flask"_s,
                 {{ModifierType::fractured, {stat(u"#% increased Charge Recovery"_s, 24)}}});
    const auto result = setup(flask);
    // With only a fractured modifier, an explicit modifier is appended to hold the added stat.
    ASSERT_EQ(result.item.modifiers.size(), 2);
    EXPECT_EQ(result.item.modifiers.at(1).type, ModifierType::explicit_);
    EXPECT_EQ(result.item.modifiers.at(1).stats.first().statRef, u"#% increased effect"_s);
}

TEST(FlaskSetup, EnchantmentsAreHiddenUnlessTheFlaskGainsNoCharges)
{
    const ParsedItem flask = itemWith(ItemRarity::normal, u"Flask"_s,
                                      {{ModifierType::enchant, {stat(u"Used when Charges reach full"_s)}},
                                       {ModifierType::explicit_, {stat(u"x"_s, 1)}}});
    auto result = setup(flask);
    // On a flask the enchantment is hidden and the explicit stat is not.
    EXPECT_TRUE(result.item.modifiers.at(0).stats.first().isHidden);
    EXPECT_FALSE(result.item.modifiers.at(1).stats.first().isHidden);
    // A normal item keeps every stat enabled, hidden or not.
    EXPECT_FALSE(result.item.modifiers.at(0).stats.first().disabled);

    ParsedItem noCharges = flask;
    noCharges.modifiers.first().stats.append(stat(u"Gains no Charges during Flask Effect"_s));
    result = setup(noCharges);
    // With the no-charges stat among them, the enchantment's stats are shown.
    EXPECT_FALSE(result.item.modifiers.at(0).stats.first().isHidden);

    ParsedItem ring = flask;
    ring.category = u"Ring"_s;
    // Enchantments are hidden only on flasks.
    EXPECT_FALSE(setup(ring).item.modifiers.at(0).stats.first().isHidden);
}

TEST(FlaskSetup, WithoutTheEffectStatInTheDatabaseNothingIsAdded)
{
    // A default-built database holds no effect stat to add.
    const PoEDatabase empty;
    const ParsedItem flask =
        itemWith(ItemRarity::magic, u"Flask"_s,
                 {{ModifierType::explicit_, {stat(u"#% increased Charge Recovery"_s, 24)}}});
    const auto result = ItemSetupUseCase::setup(empty, flask);
    EXPECT_EQ(result.item.modifiers.first().stats.size(), 1);
}

} // namespace
