// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The comparison of the copied item with a listing: the text rules, the pairing of lines,
// the difference of their numbers and the four sections.
#include "common/printers.h"
#include "compare/comparejson.h"
#include "compare/itemcomparison.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;
using ItemListing = TradeFetchResult::ItemListing;

// Prints a row in failure messages as the JSON that toJson gives for a one-section list titled
// "row", so a mismatch shows every field that the row sets.
void PrintTo(const CompareRow &row, std::ostream *os)
{
    *os << toJson({CompareSection{u"row"_s, {row}}}).toStdString();
}

// Prints a whole section through the same toJson, so failure output matches the exported form.
void PrintTo(const CompareSection &section, std::ostream *os)
{
    *os << toJson({section}).toStdString();
}

namespace {

// --- the text rules -----------------------------------------------------------------------

struct TextCase
{
    // Becomes the test's name suffix through the instantiation lambda, so it must stay a valid
    // GoogleTest name: letters, digits and underscores only.
    const char *name;
    QString text;
    QString expected;
};
// Only the name is printed, which keeps parameter dumps short; the texts appear in the EXPECT_EQ
// message anyway.
void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.name;
}

// Empty fixture: each case supplies its input and expected output through GetParam().
class CleanModText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(CleanModText, RemovesEachKnownSuffixOnceInItsOrder)
{
    // The cases pin the rule. Each known suffix is checked once at the end of the text, in a fixed
    // order with "(implicit)" before "(crafted)". So "a (crafted) (implicit)" loses both, but in
    // "a (implicit) (crafted)" the implicit suffix is uncovered only after its turn has passed.
    // After that, a trailing em-dash "Unscalable Value" marker is cut.
    EXPECT_EQ(ItemComparison::cleanModText(GetParam().text), GetParam().expected);
}

// The lambda names each instance after TextCase::name, for example
// "Texts/CleanModText.crafted/..." in the output.
INSTANTIATE_TEST_SUITE_P(
    Texts, CleanModText,
    ::testing::Values(
        TextCase{"crafted", u"Adds 10 to 20 Fire Damage (crafted)"_s, u"Adds 10 to 20 Fire Damage"_s},
        TextCase{"implicit", u"+14% to Cold and Lightning Resistances (implicit)"_s,
                 u"+14% to Cold and Lightning Resistances"_s},
        TextCase{"scourge", u"10% increased Damage (scourge)"_s, u"10% increased Damage"_s},
        TextCase{"no_suffix", u"+45 to maximum Life"_s, u"+45 to maximum Life"_s},
        // Removed in the order implicit, crafted, ...: an earlier suffix behind a later one stays.
        TextCase{"implicit_then_crafted", u"a (implicit) (crafted)"_s, u"a (implicit)"_s},
        TextCase{"crafted_then_implicit", u"a (crafted) (implicit)"_s, u"a"_s},
        TextCase{"twice_removed_once", u"a (crafted) (crafted)"_s, u"a (crafted)"_s},
        TextCase{"in_the_middle", u"a (crafted) b"_s, u"a (crafted) b"_s},
        TextCase{"unknown_suffix", u"a (veiled)"_s, u"a (veiled)"_s},
        TextCase{"unscalable_marker_before_the_suffix",
                 u"Area is influenced by The Shaper \u2014 Unscalable Value (implicit)"_s,
                 u"Area is influenced by The Shaper"_s},
        TextCase{"unscalable_marker", u"25% increased Damage \u2014 Unscalable Value"_s,
                 u"25% increased Damage"_s}),
    [](const auto &info) { return std::string(info.param.name); });

// Uses the same TextCase as CleanModText: the text, and the key expected from numberKey.
class NumberKey : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(NumberKey, ReplacesEveryNumberWithItsSign)
{
    // The key is what pairs lines whose numbers differ. A number, with its sign and decimals,
    // becomes one '#'. So does a bracketed roll range right after it: "-12(-15--10)" is one '#'.
    // "25-50" gives "##" because "-50" is read as a second, negative number. Brackets not after a
    // number stay, and their contents are replaced on their own.
    EXPECT_EQ(ItemComparison::numberKey(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberKey,
    ::testing::Values(
        TextCase{"percent", u"+25% to Fire Resistance"_s, u"#% to Fire Resistance"_s},
        TextCase{"two_numbers", u"Adds 10 to 20 Fire Damage"_s, u"Adds # to # Fire Damage"_s},
        TextCase{"decimal", u"Regenerate 0.6% of Energy Shield per second"_s,
                 u"Regenerate #% of Energy Shield per second"_s},
        TextCase{"negative", u"-9% to Chaos Resistance"_s, u"#% to Chaos Resistance"_s},
        TextCase{"range", u"Physical Damage: 25-50"_s, u"Physical Damage: ##"_s},
        TextCase{"none", u"You can apply an additional Curse"_s, u"You can apply an additional Curse"_s},
        // An item copied with its roll ranges pairs with the trade site's plain lines.
        TextCase{"roll_range", u"+14(12-16)% to Fire and Cold Resistances"_s,
                 u"#% to Fire and Cold Resistances"_s},
        TextCase{"two_roll_ranges", u"Adds 10(8-12) to 20(18-22) Fire Damage"_s,
                 u"Adds # to # Fire Damage"_s},
        TextCase{"decimal_roll_range", u"Regenerate 0.6(0.4-0.8)% of Life per second"_s,
                 u"Regenerate #% of Life per second"_s},
        TextCase{"negative_roll_range", u"-12(-15--10)% to Chaos Resistance"_s, u"#% to Chaos Resistance"_s},
        TextCase{"fixed_roll", u"+10(10) to Strength"_s, u"# to Strength"_s},
        TextCase{"brackets_not_after_a_number", u"Has (10-15) Charges"_s, u"Has (##) Charges"_s}),
    [](const auto &info) { return std::string(info.param.name); });

struct NumberCase
{
    const char *name;
    QString text;
    // Expected result of extractFirstNumber: the first number in the text with a minus kept and a
    // plus dropped, or nullopt.
    std::optional<double> first;    // extractFirstNumber
    // Expected result of comparedNumber. It differs from the first number only for ranges: a
    // single range counts as its mid-point, and a comma list of ranges as the sum of their
    // mid-points.
    std::optional<double> compared; // what a difference reads
};
void PrintTo(const NumberCase &c, std::ostream *os)
{
    *os << c.name;
}

class Numbers : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(Numbers, FirstNumberAndTheNumberADifferenceReads)
{
    // Both readers get the same text, so one case shows where they part.
    EXPECT_EQ(ItemComparison::extractFirstNumber(GetParam().text), GetParam().first);
    EXPECT_EQ(ItemComparison::comparedNumber(GetParam().text), GetParam().compared);
}

// A "1" followed by 400 zeros is far above the largest double (about 1.8e308), so reading it
// overflows. The cases below expect nullopt rather than infinity.
const QString hugeNumber = u"1"_s + QString(400, u'0');

// Worked numbers. "25-50" has mid-point (25+50)/2 = 37.5. "1.5-2.5" gives 2. The list "10-20,
// 5-105, 12-22" sums mid-points 15 + 55 + 17 = 87. In "10-20, 5 more" the list stops at "5",
// leaving 15. In "+-5" the plus is dropped and the minus read, giving -5.
INSTANTIATE_TEST_SUITE_P(
    Texts, Numbers,
    ::testing::Values(NumberCase{"plus_dropped", u"+25% to Fire Resistance"_s, 25, 25},
                      NumberCase{"minus_kept", u"-12% to Chaos Resistance"_s, -12, -12},
                      NumberCase{"decimal", u"Attacks per Second: 1.5"_s, 1.5, 1.5},
                      NumberCase{"stack_size", u"Stack Size: 3/10"_s, 3, 3},
                      NumberCase{"first_of_two", u"Adds 10 to 20 Fire Damage"_s, 10, 10},
                      NumberCase{"no_number", u"You can apply an additional Curse"_s, std::nullopt,
                                 std::nullopt},
                      NumberCase{"empty", QString(), std::nullopt, std::nullopt},
                      NumberCase{"sign_without_digits", u"+-5 to Strength"_s, -5, -5},
                      // A range counts as its mid-point; the game's list of elemental ranges as the sum.
                      NumberCase{"range", u"Physical Damage: 25-50"_s, 25, 37.5},
                      NumberCase{"decimal_range", u"Damage: 1.5-2.5"_s, 1.5, 2},
                      NumberCase{"range_list", u"Elemental Damage: 10-20, 5-105, 12-22"_s, 10, 87},
                      NumberCase{"list_ends_at_a_non_range", u"Elemental Damage: 10-20, 5 more"_s, 10, 15},
                      NumberCase{"too_large_to_read", u"Armour: "_s + hugeNumber, std::nullopt, std::nullopt},
                      NumberCase{"range_too_large", u"Physical Damage: 1"_s + hugeNumber + u"-2"_s,
                                 std::nullopt, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

// --- the difference of a pair ----------------------------------------------------------------

ModEntry entry(const QString &text, CompareColor color = CompareColor::explicitMod,
               std::optional<QString> badge = u"Explicit"_s)
{
    // Keys the entry with numberKey of its text, as the comparison does, so two entries pair
    // exactly when their texts differ only in numbers. The default colour and badge are those of
    // an explicit modifier.
    return {text, color, std::move(badge), ItemComparison::numberKey(text)};
}

struct DiffCase
{
    const char *name;
    QString left;
    QString right;
    // The formatted difference expected on the row, or nullopt when the row shows none.
    std::optional<QString> percent;
    // Colour of the difference: green when the listing's number is larger, red when it is smaller.
    std::optional<CompareColor> color;
};
void PrintTo(const DiffCase &c, std::ostream *os)
{
    *os << c.name;
}

class Difference : public ::testing::TestWithParam<DiffCase>
{
};

TEST_P(Difference, OfOnePairedRow)
{
    const DiffCase &c = GetParam();
    // Both sides get the literal key "key", so they pair whatever their texts are. This keeps the
    // difference apart from the pairing rule.
    const ModEntry left{c.left, CompareColor::primary, std::nullopt, u"key"_s};
    const ModEntry right{c.right, CompareColor::primary, std::nullopt, u"key"_s};
    // A single left and a single right entry with one key must give exactly one paired row.
    const QList<CompareRow> rows = ItemComparison::alignRows({left}, {right});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().diffPercent, c.percent);
    EXPECT_EQ(rows.first().diffColor, c.color);
}

// Traced: (30-25)/25 = +20%. (396-400)/400 = -1% exactly and shows, while 397 gives -0.75% and
// hides, so only a difference of at least 1% appears. A left number of 0 gives none, avoiding a
// division by zero. 1/40 = 2.5% prints "+2%". (1000-1)/1 = +99900%. For "30.0" against 25-50,
// (37.5-30)/30 = +25%. 1e308/0.5 overflows, so no percent shows.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Difference,
    ::testing::Values(
        DiffCase{"larger_listing_is_green", u"+25% to Fire Resistance"_s, u"+30% to Fire Resistance"_s,
                 u"+20%"_s, CompareColor::green},
        DiffCase{"minus_one_percent_shows", u"Armour: 400"_s, u"Armour: 396"_s, u"-1%"_s, CompareColor::red},
        DiffCase{"within_one_percent_hides", u"Armour: 400"_s, u"Armour: 397"_s, std::nullopt, std::nullopt},
        DiffCase{"equal", u"Armour: 400"_s, u"Armour: 400"_s, std::nullopt, std::nullopt},
        DiffCase{"item_zero", u"0% increased Damage"_s, u"50% increased Damage"_s, std::nullopt,
                 std::nullopt},
        DiffCase{"no_number_on_one_side", u"Armour: 400"_s, u"Armour"_s, std::nullopt, std::nullopt},
        // Relative to the item's magnitude: -6 is larger than -12, so green, whether or not better.
        DiffCase{"negative_item_number", u"-12% to Chaos Resistance"_s, u"-6% to Chaos Resistance"_s,
                 u"+50%"_s, CompareColor::green},
        DiffCase{"smaller_listing_is_red", u"+112 to maximum Life"_s, u"+56 to maximum Life"_s, u"-50%"_s,
                 CompareColor::red},
        // C's "%.0f": an exact half goes to the even neighbour.
        DiffCase{"half_rounds_to_even", u"Armour: 40"_s, u"Armour: 41"_s, u"+2%"_s, CompareColor::green},
        DiffCase{"big_rise", u"Armour: 1"_s, u"Armour: 1000"_s, u"+99900%"_s, CompareColor::green},
        DiffCase{"range_mid_point_equal", u"Physical Damage: 37.5"_s, u"Physical Damage: 25-50"_s,
                 std::nullopt, std::nullopt},
        DiffCase{"range_mid_point_larger", u"Physical Damage: 30.0"_s, u"Physical Damage: 25-50"_s, u"+25%"_s,
                 CompareColor::green},
        DiffCase{"elemental_list_equal", u"Elemental Damage: 87.0"_s,
                 u"Elemental Damage: 10-20, 5-105, 12-22"_s, std::nullopt, std::nullopt},
        DiffCase{"overflowing_difference", u"Armour: 0.5"_s, u"Armour: 1"_s + QString(308, u'0'),
                 std::nullopt, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

// --- the pairing rule ---------------------------------------------------------------------

QList<std::pair<std::optional<QString>, std::optional<QString>>> sides(const QList<CompareRow> &rows)
{
    // Reduces rows to their two texts, so the pairing tests can state expected rows without
    // colours, badges or differences.
    QList<std::pair<std::optional<QString>, std::optional<QString>>> out;
    for (const CompareRow &row : rows)
        out.append({row.leftText, row.rightText});
    return out;
}

// Left lines keep the item's order. Each takes the first unused listing line with its key, so the
// second "+45 to maximum Life" finds none left and stands alone. Listing lines that no item line
// took follow at the end.
TEST(AlignRows, ItemOrderFirstEachListingLineOnceListingOnlyLinesLast)
{
    const QList<ModEntry> left{entry(u"+45 to maximum Life"_s), entry(u"+45 to maximum Life"_s),
                               entry(u"+38% to Fire Resistance"_s), entry(u"+25 to Strength"_s)};
    const QList<ModEntry> right{entry(u"+20 to Intelligence"_s), entry(u"+30% to Fire Resistance"_s),
                                entry(u"+60 to maximum Life"_s), entry(u"+10% to Cold Resistance"_s)};
    using Row = std::pair<std::optional<QString>, std::optional<QString>>;
    const QList<Row> expected{
        {u"+45 to maximum Life"_s, u"+60 to maximum Life"_s},
        {u"+45 to maximum Life"_s, std::nullopt}, // the listing's one Life line is taken
        {u"+38% to Fire Resistance"_s, u"+30% to Fire Resistance"_s},
        {u"+25 to Strength"_s, std::nullopt},
        {std::nullopt, u"+20 to Intelligence"_s}, // listing-only lines last, in the listing's order
        {std::nullopt, u"+10% to Cold Resistance"_s},
    };
    EXPECT_EQ(sides(ItemComparison::alignRows(left, right)), expected);
}

// Colour and badge come from each side's own entry, not from the pair. The difference is
// (22-25)/25 = -12%, red.
TEST(AlignRows, EachSideKeepsItsOwnTextColourAndBadge)
{
    const QList<CompareRow> rows =
        ItemComparison::alignRows({entry(u"+25 to Strength"_s, CompareColor::fracturedMod, u"Fractured"_s)},
                                  {entry(u"+22 to Strength"_s, CompareColor::craftedMod, u"Crafted"_s)});
    CompareRow expected;
    expected.leftText = u"+25 to Strength"_s;
    expected.leftColor = CompareColor::fracturedMod;
    expected.leftBadge = u"Fractured"_s;
    expected.rightText = u"+22 to Strength"_s;
    expected.rightColor = CompareColor::craftedMod;
    expected.rightBadge = u"Crafted"_s;
    expected.diffPercent = u"-12%"_s;
    expected.diffColor = CompareColor::red;
    EXPECT_EQ(rows, QList<CompareRow>{expected});
}

// Keys compare case-sensitively: "strength" and "Strength" stay unpaired. The result is a
// left-only row followed by a right-only row.
TEST(AlignRows, KeysMatchExactlyWithCase)
{
    const QList<CompareRow> rows =
        ItemComparison::alignRows({entry(u"+25 to strength"_s)}, {entry(u"+22 to Strength"_s)});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(rows.at(0).rightText);
    EXPECT_FALSE(rows.at(1).leftText);
}

// With no item lines, each listing line gets its own row: equal keys on one side are not merged.
TEST(AlignRows, EmptySidesGiveNoRows)
{
    EXPECT_TRUE(ItemComparison::alignRows({}, {}).isEmpty());
    EXPECT_EQ(ItemComparison::alignRows({}, {entry(u"a"_s), entry(u"a"_s)}).size(), 2);
}

// --- the sections -------------------------------------------------------------------------

ParsedStat stat(const QString &text)
{
    // Sets both the ref and the shown text to the given text. buildSections is expected to read
    // the shown text.
    ParsedStat s;
    s.statRef = text;
    s.text = text;
    return s;
}

// The texts carry their suffixes as copied from the game, so buildSections must run them through
// cleanModText.
ParsedItem ring()
{
    ParsedItem item;
    item.name = u"Storm Knuckle"_s;
    item.baseType = u"Two-Stone Ring"_s;
    item.rarity = ItemRarity::rare;
    item.modifiers = {
        {ModifierType::implicit, {stat(u"+14% to Cold and Lightning Resistances (implicit)"_s)}},
        {ModifierType::fractured, {stat(u"+45 to maximum Life (fractured)"_s)}},
        {ModifierType::explicit_, {stat(u"+38% to Fire Resistance"_s), stat(u"+25 to Strength"_s)}},
        {ModifierType::crafted, {stat(u"+15% to Cold Resistance (crafted)"_s)}},
    };
    item.rawText = u"Item Class: Rings"_s;
    return item;
}

// The listing files its Life line under explicitMods while the item has it as fractured. Pairing
// crosses modifier kinds inside the Explicit section.
ItemListing listedRing()
{
    ItemListing listing;
    listing.id = u"listing"_s;
    listing.item.baseType = u"Two-Stone Ring"_s;
    listing.item.implicitMods = QStringList{u"+16% to Cold and Lightning Resistances"_s};
    listing.item.explicitMods = QStringList{u"+40% to Fire Resistance"_s, u"+52 to maximum Life"_s};
    listing.item.craftedMods = QStringList{u"+12% to Cold Resistance"_s};
    return listing;
}

// Section titles in order, for checking which sections exist before reading their rows.
QStringList titles(const QList<CompareSection> &sections)
{
    QStringList out;
    for (const CompareSection &section : sections)
        out.append(section.title);
    return out;
}

TEST(BuildSections, ImplicitsAndExplicitsOfTwoRings)
{
    const QList<CompareSection> sections = ItemComparison::buildSections(ring(), listedRing());
    ASSERT_EQ(titles(sections), (QStringList{u"Implicit"_s, u"Explicit"_s})); // no base stats on either side

    // The implicit difference is (16-14)/14 = 14.3%, shown as "+14%".
    CompareRow implicit;
    implicit.leftText = u"+14% to Cold and Lightning Resistances"_s; // without " (implicit)"
    implicit.leftColor = CompareColor::implicitMod;
    implicit.rightText = u"+16% to Cold and Lightning Resistances"_s;
    implicit.rightColor = CompareColor::implicitMod;
    implicit.diffPercent = u"+14%"_s;
    implicit.diffColor = CompareColor::green;
    EXPECT_EQ(sections.at(0).rows, QList<CompareRow>{implicit});

    // Fractured, explicit and crafted lines of both sides share one section, in the order of the
    // item's modifier list. Life is (52-45)/45 = 15.6%, "+16%". Cold is (12-15)/15 = -20%.
    EXPECT_EQ(sides(sections.at(1).rows), (QList<std::pair<std::optional<QString>, std::optional<QString>>>{
                                              {u"+45 to maximum Life"_s, u"+52 to maximum Life"_s},
                                              {u"+38% to Fire Resistance"_s, u"+40% to Fire Resistance"_s},
                                              {u"+25 to Strength"_s, std::nullopt},
                                              {u"+15% to Cold Resistance"_s, u"+12% to Cold Resistance"_s},
                                          }));
    const CompareRow &life = sections.at(1).rows.at(0);
    EXPECT_EQ(life.leftBadge, u"Fractured"_s);
    EXPECT_EQ(life.leftColor, CompareColor::fracturedMod);
    // The right badge comes from the listing's own list, explicitMods, whatever the item calls the
    // line.
    EXPECT_EQ(life.rightBadge, u"Explicit"_s);
    EXPECT_EQ(life.diffPercent, u"+16%"_s);
    const CompareRow &cold = sections.at(1).rows.at(3);
    EXPECT_EQ(cold.leftBadge, u"Crafted"_s);
    EXPECT_EQ(cold.rightColor, CompareColor::craftedMod);
    EXPECT_EQ(cold.diffPercent, u"-20%"_s);
}

TEST(BuildSections, EachSidesImplicitsFollowItsOwnCorruption)
{
    ParsedItem corrupted = ring();
    corrupted.isCorrupted = true;
    // Only the item is corrupted, so its implicit goes under "Corrupted Implicit" and the
    // listing's stays under "Implicit". The two never pair.
    QList<CompareSection> sections = ItemComparison::buildSections(corrupted, listedRing());
    ASSERT_EQ(titles(sections), (QStringList{u"Implicit"_s, u"Corrupted Implicit"_s, u"Explicit"_s}));
    EXPECT_EQ(sides(sections.at(0).rows), (QList<std::pair<std::optional<QString>, std::optional<QString>>>{
                                              {std::nullopt, u"+16% to Cold and Lightning Resistances"_s}}));
    EXPECT_EQ(sides(sections.at(1).rows), (QList<std::pair<std::optional<QString>, std::optional<QString>>>{
                                              {u"+14% to Cold and Lightning Resistances"_s, std::nullopt}}));

    ItemListing corruptedListing = listedRing();
    corruptedListing.item.corrupted = true;
    // With both corrupted, the implicits share the "Corrupted Implicit" section and pair again.
    // The difference is the same +14% as before.
    sections = ItemComparison::buildSections(corrupted, corruptedListing);
    ASSERT_EQ(titles(sections), (QStringList{u"Corrupted Implicit"_s, u"Explicit"_s}));
    EXPECT_EQ(sections.at(0).rows.first().diffPercent, u"+14%"_s);
}

TEST(BuildSections, WeaponBaseStatsAgainstTheListingsProperties)
{
    ParsedItem weapon;
    weapon.name = u"Gale Edge"_s;
    // The item's sub-category becomes the first base-stat row, and it pairs with the listing's
    // property of that name.
    weapon.subCategoryText = u"Thrusting One Hand Sword"_s;
    weapon.quality = 20;
    // Compared with the listing's "46-85", whose mid-point (46+85)/2 = 65.5 is equal, so no
    // difference shows.
    weapon.weaponPHYSICAL = 65.5;
    // Compared with the listing's three elemental ranges, whose mid-points sum to 15 + 55 + 17 =
    // 87: no difference.
    weapon.weaponELEMENTAL = 87.0;
    // Against 6.05, (6.05-5.5)/5.5 = +10%.
    weapon.weaponCRIT = 5.5;
    weapon.weaponAS = 1.78;
    weapon.weaponRANGE = 1.4;
    ItemListing listing;
    using Values = QList<QList<TradeItemPropertyValue>>;
    // Each property has a name, an optional number and groups of values. The first element of each
    // group is what appears in the row's text, and several groups are joined by ", ".
    listing.item.properties = QList<TradeItemProperty>{
        {u"Thrusting One Hand Sword"_s, std::nullopt, Values{}},
        {u"Quality"_s, 6, Values{{{u"+20%"_s}, {qint64(1)}}}},
        {u"Physical Damage"_s, 9, Values{{{u"46-85"_s}, {qint64(1)}}}},
        {u"Elemental Damage"_s, 10,
         Values{{{u"10-20"_s}, {qint64(4)}}, {{u"5-105"_s}, {qint64(6)}}, {{u"12-22"_s}, {qint64(5)}}}},
        {u"Critical Strike Chance"_s, 12, Values{{{u"6.05%"_s}, {qint64(1)}}}},
        {u"Attacks per Second"_s, 13, Values{{{u"1.78"_s}, {qint64(1)}}}},
        {u"Weapon Range"_s, 14, Values{{{u"1.4 metres"_s}, {qint64(0)}}}},
    };
    const QList<CompareSection> sections = ItemComparison::buildSections(weapon, listing);
    ASSERT_EQ(titles(sections), QStringList{u"Base Stats"_s});
    const QList<CompareRow> &rows = sections.first().rows;
    EXPECT_EQ(sides(rows), (QList<std::pair<std::optional<QString>, std::optional<QString>>>{
                               {u"Thrusting One Hand Sword"_s, u"Thrusting One Hand Sword"_s},
                               {u"Quality: +20%"_s, u"Quality: +20%"_s},
                               {u"Physical Damage: 65.5"_s, u"Physical Damage: 46-85"_s},
                               {u"Elemental Damage: 87.0"_s, u"Elemental Damage: 10-20, 5-105, 12-22"_s},
                               {u"Critical Strike Chance: 5.5%"_s, u"Critical Strike Chance: 6.05%"_s},
                               {u"Attacks per Second: 1.78"_s, u"Attacks per Second: 1.78"_s},
                               {u"Weapon Range: 1.4 metres"_s, u"Weapon Range: 1.4 metres"_s},
                           }));
    // Base stats have no modifier kind: both sides are primary and carry no badge.
    for (const CompareRow &row : rows) {
        EXPECT_EQ(row.leftColor, CompareColor::primary);
        EXPECT_EQ(row.rightColor, CompareColor::primary);
        EXPECT_FALSE(row.leftBadge || row.rightBadge);
    }
    EXPECT_FALSE(rows.at(2).diffPercent); // mid-points 65.5 and 65.5
    EXPECT_FALSE(rows.at(3).diffPercent); // sums of the mid-points
    EXPECT_EQ(rows.at(4).diffPercent, u"+10%"_s);
}

TEST(BuildSections, ArmourFiguresAreWholeNumbersAndDecimalsKeepAFraction)
{
    ParsedItem shield;
    shield.name = u"Shield"_s;
    // Armour, evasion, energy shield and ward print as whole numbers, and block with a '%'. Rows
    // follow this fixed order whether or not the listing has them.
    shield.armourAR = 400;
    shield.armourEV = 120;
    shield.armourES = 50;
    shield.armourWARD = 30;
    shield.armourBLOCK = 25;
    // A decimal figure keeps one fractional digit, "70.0", even when the fraction is zero.
    shield.weaponPHYSICAL = 70.0;
    shield.weaponAS = std::numeric_limits<double>::infinity(); // an overflowing figure is no figure
    ItemListing listing;
    listing.item.properties = QList<TradeItemProperty>{
        {u"Armour"_s, 16, QList<QList<TradeItemPropertyValue>>{{{qint64(396)}, {qint64(1)}}}}};
    const QList<CompareSection> sections = ItemComparison::buildSections(shield, listing);
    ASSERT_EQ(sections.size(), 1);
    EXPECT_EQ(sides(sections.first().rows), (QList<std::pair<std::optional<QString>, std::optional<QString>>>{
                                                {u"Armour: 400"_s, u"Armour: 396"_s},
                                                {u"Evasion Rating: 120"_s, std::nullopt},
                                                {u"Energy Shield: 50"_s, std::nullopt},
                                                {u"Ward: 30"_s, std::nullopt},
                                                {u"Chance to Block: 25%"_s, std::nullopt},
                                                {u"Physical Damage: 70.0"_s, std::nullopt},
                                            }));
    // (396-400)/400 = -1% exactly, which is large enough to show.
    EXPECT_EQ(sections.first().rows.first().diffPercent, u"-1%"_s);
}

struct PropertyCase
{
    const char *name;
    TradeItemProperty property;
    // The right-hand text expected for the one listing-only row that the property gives.
    QString text;
};
void PrintTo(const PropertyCase &c, std::ostream *os)
{
    *os << c.name;
}

class ListingProperty : public ::testing::TestWithParam<PropertyCase>
{
};

TEST_P(ListingProperty, BecomesOneListingOnlyRow)
{
    ItemListing listing;
    listing.item.properties = QList<TradeItemProperty>{GetParam().property};
    // An empty ParsedItem gives no left lines, so the property's row is the section's only row.
    const QList<CompareSection> sections = ItemComparison::buildSections(ParsedItem{}, listing);
    ASSERT_EQ(sections.size(), 1);
    EXPECT_EQ(sections.first().rows.first().rightText, GetParam().text);
}

using Values = QList<QList<TradeItemPropertyValue>>;

// The placeholders "%0" and "{0}" take the text of the first value. Every "{0}" is replaced, and
// later groups are ignored. With no value groups, an empty first group or an empty value, only the
// name is shown. Otherwise the value follows the name after ": ".
INSTANTIATE_TEST_SUITE_P(
    Properties, ListingProperty,
    ::testing::Values(
        PropertyCase{"text_value",
                     {u"Stack Size"_s, std::nullopt, Values{{{u"3/10"_s}, {qint64(0)}}}},
                     u"Stack Size: 3/10"_s},
        PropertyCase{
            "integer_value", {u"Level"_s, std::nullopt, Values{{{qint64(20)}, {qint64(0)}}}}, u"Level: 20"_s},
        PropertyCase{"percent_placeholder",
                     {u"Has %0 Charges"_s, std::nullopt, Values{{{u"15"_s}, {qint64(0)}}}},
                     u"Has 15 Charges"_s},
        PropertyCase{"brace_placeholder",
                     {u"Consumes {0} of {0} Charges"_s, std::nullopt, Values{{{u"10"_s}, {qint64(0)}}}},
                     u"Consumes 10 of 10 Charges"_s},
        PropertyCase{"placeholder_takes_the_first_value_only",
                     {u"Stored %0"_s, std::nullopt, Values{{{u"1"_s}}, {{u"2"_s}}}},
                     u"Stored 1"_s},
        PropertyCase{"no_values", {u"Two Hand Sword"_s, std::nullopt, std::nullopt}, u"Two Hand Sword"_s},
        PropertyCase{"empty_first_group", {u"Bow"_s, std::nullopt, Values{{}}}, u"Bow"_s},
        PropertyCase{"empty_value", {u"Bow"_s, std::nullopt, Values{{{QString()}}}}, u"Bow"_s}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BuildSections, AListingPropertysKeyIsTheTextBeforeItsColon)
{
    // "Stack Size: 3/10" pairs with an item line whose key is "Stack Size".
    ParsedItem item;
    // numberKey leaves this text unchanged, so its key equals the listing's text before the colon.
    item.subCategoryText = u"Stack Size"_s;
    ItemListing listing;
    listing.item.properties =
        QList<TradeItemProperty>{{u"Stack Size"_s, std::nullopt, Values{{{u"3/10"_s}, {qint64(0)}}}}};
    const QList<CompareSection> sections = ItemComparison::buildSections(item, listing);
    ASSERT_EQ(sections.size(), 1);
    EXPECT_EQ(sides(sections.first().rows), (QList<std::pair<std::optional<QString>, std::optional<QString>>>{
                                                {u"Stack Size"_s, u"Stack Size: 3/10"_s}}));
}

TEST(BuildSections, EveryModifierKindHasItsBadgeAndColour)
{
    ParsedItem item;
    // Hidden and disabled flags do not drop a line. The "(enchant)" suffix is removed like the
    // others.
    ParsedStat hidden = stat(u"5% increased Damage (enchant)"_s);
    hidden.isHidden = true; // shown here all the same, as are disabled stats
    hidden.disabled = true;
    item.modifiers = {
        {ModifierType::explicit_, {stat(u"a 1"_s)}},
        {ModifierType::crafted, {stat(u"b 1 (crafted)"_s)}},
        {ModifierType::fractured, {stat(u"c 1"_s)}},
        {ModifierType::enchant, {hidden}},
        {ModifierType::scourge, {stat(u"e 1 (scourge)"_s)}},
        {ModifierType::veiled, {stat(u"f 1"_s)}},
        {ModifierType::necropolis, {stat(u"g 1"_s)}},
        {ModifierType::imbued, {stat(u"h 1"_s)}},
        {ModifierType::pseudo, {stat(u"+80% total Elemental Resistance"_s)}},
    };
    ItemListing listing;
    listing.item.enchantMods = QStringList{u"w 1"_s};
    listing.item.fracturedMods = QStringList{u"x 1"_s};
    listing.item.craftedMods = QStringList{u"y 1"_s};
    // No listing line shares a key with an item line, so every row is one-sided, and the listing's
    // rows follow the item's.
    listing.item.explicitMods = QStringList{u"z 1"_s};

    const QList<CompareSection> sections = ItemComparison::buildSections(item, listing);
    ASSERT_EQ(titles(sections), QStringList{u"Explicit"_s});
    // One side of a row, whichever is filled, so left-only and right-only rows can be checked in
    // one list.
    struct Side
    {
        QString text;
        std::optional<QString> badge;
        CompareColor color;
        bool operator==(const Side &) const = default;
    };
    QList<Side> got;
    for (const CompareRow &row : sections.first().rows) {
        // Every row here has text on exactly one side, so the colour of that side is present to
        // dereference.
        if (row.leftText)
            got.append({*row.leftText, row.leftBadge, *row.leftColor});
        else
            got.append({*row.rightText, row.rightBadge, *row.rightColor});
    }
    const QList<Side> expected{
        {u"a 1"_s, u"Explicit"_s, CompareColor::explicitMod},
        {u"b 1"_s, u"Crafted"_s, CompareColor::craftedMod},
        {u"c 1"_s, u"Fractured"_s, CompareColor::fracturedMod},
        {u"5% increased Damage"_s, u"Enchant"_s, CompareColor::enchantMod},
        {u"e 1"_s, u"Scourge"_s, CompareColor::primary},
        {u"f 1"_s, u"Veiled"_s, CompareColor::primary},
        {u"g 1"_s, u"Necropolis"_s, CompareColor::primary},
        {u"h 1"_s, u"Imbued"_s, CompareColor::primary},
        // the listing's: explicit, crafted, fractured, enchant; no pseudo line anywhere
        {u"z 1"_s, u"Explicit"_s, CompareColor::explicitMod},
        {u"y 1"_s, u"Crafted"_s, CompareColor::craftedMod},
        {u"x 1"_s, u"Fractured"_s, CompareColor::fracturedMod},
        {u"w 1"_s, u"Enchant"_s, CompareColor::enchantMod},
    };
    ASSERT_EQ(got.size(), expected.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got.at(i).text, expected.at(i).text) << i;
        EXPECT_EQ(got.at(i).badge, expected.at(i).badge) << i;
        EXPECT_EQ(got.at(i).color, expected.at(i).color) << i;
    }
}

TEST(BuildSections, SuffixRemovedBeforeMatching)
{
    ParsedItem item;
    item.modifiers = {{ModifierType::crafted, {stat(u"Adds 10 to 20 Fire Damage (crafted)"_s)}}};
    ItemListing listing;
    // The key must be made after "(crafted)" is removed, or the two lines would not pair. The
    // first numbers give (12-10)/10 = +20%.
    listing.item.craftedMods = QStringList{u"Adds 12 to 22 Fire Damage"_s};
    const QList<CompareSection> sections = ItemComparison::buildSections(item, listing);
    ASSERT_EQ(sections.size(), 1);
    ASSERT_EQ(sections.first().rows.size(), 1);
    EXPECT_EQ(sections.first().rows.first().leftText, u"Adds 10 to 20 Fire Damage"_s);
    EXPECT_EQ(sections.first().rows.first().diffPercent, u"+20%"_s);
}

TEST(BuildSections, LinesCopiedWithTheirRollRangesStillPair)
{
    ParsedItem item;
    item.modifiers = {
        {ModifierType::implicit, {stat(u"+14(12-16)% to Fire and Cold Resistances (implicit)"_s)}}};
    ItemListing listing;
    listing.item.implicitMods = QStringList{u"+12% to Fire and Cold Resistances"_s};
    const QList<CompareSection> sections = ItemComparison::buildSections(item, listing);
    ASSERT_EQ(sections.size(), 1);
    ASSERT_EQ(sections.first().rows.size(), 1);
    EXPECT_EQ(sections.first().rows.first().leftText, u"+14(12-16)% to Fire and Cold Resistances"_s);
    EXPECT_EQ(sections.first().rows.first().diffPercent, u"-14%"_s);
}

TEST(BuildSections, NothingOnEitherSideGivesNoSections)
{
    ParsedItem item;
    item.name = u"Chaos Orb"_s;
    ItemListing listing;
    listing.item.properties = QList<TradeItemProperty>{};
    listing.item.explicitMods = QStringList{};
    // A name alone makes no row, and a section without rows is left out, so nothing remains.
    EXPECT_TRUE(ItemComparison::buildSections(item, listing).isEmpty());
}

TEST(CompareJson, AbsentFieldsLeftOutColoursByName)
{
    CompareRow paired;
    paired.leftText = u"Armour: 400"_s;
    paired.leftColor = CompareColor::primary;
    paired.rightText = u"Armour: 396"_s;
    paired.rightColor = CompareColor::primary;
    paired.diffPercent = u"-1%"_s;
    paired.diffColor = CompareColor::red;
    CompareRow right;
    right.rightText = u"+22 to Strength"_s;
    right.rightColor = CompareColor::craftedMod;
    right.rightBadge = u"Crafted"_s;
    // Absent optional fields are omitted rather than written as null, and colours are written by
    // enumerator name. The key order follows the struct: left, right, then the difference.
    EXPECT_EQ(toJson({CompareSection{u"Base Stats"_s, {paired, right}}}),
              QByteArray(
                  R"({"sections":[{"title":"Base Stats","rows":[)"
                  R"({"leftText":"Armour: 400","leftColor":"primary","rightText":"Armour: 396",)"
                  R"("rightColor":"primary","diffPercent":"-1%","diffColor":"red"},)"
                  R"({"rightText":"+22 to Strength","rightColor":"craftedMod","rightBadge":"Crafted"}]}]})"));
    // An empty section list still gives the "sections" key with an empty array.
    EXPECT_EQ(toJson(QList<CompareSection>{}), QByteArray(R"({"sections":[]})"));
}

} // namespace
