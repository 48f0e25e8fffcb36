// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/printers.h"
#include "parsing/flaskparser.h"
#include "parsing/itemstateparser.h"
#include "parsing/itemtext.h"
#include "parsing/mapparser.h"
#include "parsing/propertiesparser.h"
#include "parsing/socketsparser.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A named item with only its category set, for the parsers that act on the category alone.
ParsedItem itemOfCategory(std::optional<QString> category)
{
    ParsedItem item;
    item.name = u"Test"_s;
    item.category = std::move(category);
    return item;
}

// ---- The two number reads -------------------------------------------------------------

TEST(ItemText, FirstIntegerIsTheFirstDigitRunAnywhereInTheLine)
{
    using ItemText::firstInteger;
    // Leading signs and percent signs are skipped, so a negative number reads as its magnitude.
    // For example "-12" gives 12.
    EXPECT_EQ(firstInteger(u"+20%"), 20);
    EXPECT_EQ(firstInteger(u"Armour: 512 (augmented)"), 512);
    // Reading stops at the first non-digit, so a decimal gives only its integer part: 1.50 gives
    // 1.
    EXPECT_EQ(firstInteger(u"Attacks per Second: 1.50"), 1);
    EXPECT_EQ(firstInteger(u"-12"), 12);
    EXPECT_EQ(firstInteger(u"Quality"), std::nullopt);
    // The largest 64-bit value is read exactly. One more, or a longer run, gives nullopt rather
    // than a truncated or wrapped number.
    EXPECT_EQ(firstInteger(u"9223372036854775807"), 9223372036854775807LL);
    EXPECT_EQ(firstInteger(u"9223372036854775808"), std::nullopt); // too long for 64 bits
    EXPECT_EQ(firstInteger(u"Item Level: 123456789012345678901234567890"), std::nullopt);
    // Arabic-Indic digits are passed over, so the first ASCII run, 7, is the result.
    EXPECT_EQ(firstInteger(u"\u0663\u0664 then 7"), 7); // only ASCII digits count
}

TEST(ItemText, DecimalReadsOnlyATextThatIsANumberAlone)
{
    using ItemText::decimal;
    // Unlike firstInteger, the whole text must be the number: a leading + or - is allowed, but
    // surrounding spaces or a suffix are not.
    EXPECT_EQ(decimal(u"1.50"), 1.5);
    EXPECT_EQ(decimal(u"-3"), -3.0);
    EXPECT_EQ(decimal(u"+2.5"), 2.5);
    EXPECT_EQ(decimal(u""), std::nullopt);
    EXPECT_EQ(decimal(u" 1.5"), std::nullopt);
    EXPECT_EQ(decimal(u"1.5 "), std::nullopt);
    EXPECT_EQ(decimal(u"1.5x"), std::nullopt);
    EXPECT_EQ(decimal(u"1,5"), std::nullopt); // C locale only
    EXPECT_EQ(decimal(u"fast"), std::nullopt);
    // The text parses but overflows to infinity, and a non-finite result is refused.
    EXPECT_EQ(decimal(u"1e999"), std::nullopt); // not finite
}

// ---- Properties ---------------------------------------------------------------------------

struct PropertyCase
{
    // Used only as the test name and by PrintTo.
    const char *name;
    QStringList lines;
    // Runs the assertions on the item once all of the case's lines are parsed.
    std::function<void(const ParsedItem &)> check;
};

// Without this, gtest would print the parameter as raw bytes in failure messages; it prints only
// the case name.
void PrintTo(const PropertyCase &c, std::ostream *os)
{
    *os << c.name;
}

class Properties : public ::testing::TestWithParam<PropertyCase>
{
};

TEST_P(Properties, ReadIntoTheItemFields)
{
    ParsedItem item;
    // The lines are fed as one section into a fresh item, so each case's result depends only on
    // its own lines and their order.
    PropertiesParser::parse(GetParam().lines, item);
    GetParam().check(item);
}

// Line order matters throughout. Later lines overwrite earlier ones, and cases differ on whether a
// line without a number clears a field or leaves it as it was.
INSTANTIATE_TEST_SUITE_P(
    Lines, Properties,
    ::testing::Values(PropertyCase{"QualityAugmented",
                                   {u"Quality: +20% (augmented)"_s},
                                   [](const ParsedItem &i) { EXPECT_EQ(i.quality, 20); }},
                      PropertyCase{"QualityWithoutNumberKeepsTheValue",
                                   {u"Quality: +12%"_s, u"Quality"_s},
                                   [](const ParsedItem &i) { EXPECT_EQ(i.quality, 12); }},
                      PropertyCase{"AnyLineStartingWithQualityCounts",
                                   {u"Quality does not increase Physical Damage"_s,
                                    u"Quality (Attack Modifiers): +8%"_s},
                                   [](const ParsedItem &i) { EXPECT_EQ(i.quality, 8); }},
                      PropertyCase{"Defences",
                                   {u"Armour: 512 (augmented)"_s, u"Evasion Rating: 230"_s,
                                    u"Energy Shield: 80"_s, u"Ward: 40"_s, u"Chance to Block: 26%"_s},
                                   [](const ParsedItem &i) {
                                       // Each defence line fills its own field from the first
                                       // integer in that line; "(augmented)" and "%" are ignored.
                                       EXPECT_EQ(i.armourAR, 512);
                                       EXPECT_EQ(i.armourEV, 230);
                                       EXPECT_EQ(i.armourES, 80);
                                       EXPECT_EQ(i.armourWARD, 40);
                                       EXPECT_EQ(i.armourBLOCK, 26);
                                   }},
                      PropertyCase{"LaterLineWithoutNumberClearsTheField",
                                   {u"Armour: 512"_s, u"Armour: none"_s},
                                   [](const ParsedItem &i) { EXPECT_EQ(i.armourAR, std::nullopt); }},
                      PropertyCase{"AttackSpeed",
                                   {u"Attacks per Second: 1.50"_s},
                                   [](const ParsedItem &i) { EXPECT_EQ(i.weaponAS, 1.5); }},
                      PropertyCase{"AttackSpeedAugmented",
                                   {u"Attacks per Second: 1.65 (augmented)"_s},
                                   [](const ParsedItem &i) { EXPECT_EQ(i.weaponAS, 1.65); }},
                      PropertyCase{"AttackSpeedThatIsNoNumber",
                                   {u"Attacks per Second: 1.2"_s, u"Attacks per Second: fast"_s},
                                   [](const ParsedItem &i) { EXPECT_EQ(i.weaponAS, std::nullopt); }},
                      PropertyCase{"CriticalStrikeChance",
                                   {u"Critical Strike Chance: 5.00%"_s},
                                   [](const ParsedItem &i) { EXPECT_EQ(i.weaponCRIT, 5.0); }},
                      PropertyCase{"CriticalStrikeChanceAugmented",
                                   {u"Critical Strike Chance: 6.50% (augmented)"_s},
                                   [](const ParsedItem &i) { EXPECT_EQ(i.weaponCRIT, 6.5); }},
                      PropertyCase{"WeaponRangeInMetres",
                                   {u"Weapon Range: 1.3 metres"_s},
                                   [](const ParsedItem &i) { EXPECT_EQ(i.weaponRANGE, 1.3); }},
                      PropertyCase{"WeaponRangeAsAWholeNumber",
                                   {u"Weapon Range: 13"_s},
                                   [](const ParsedItem &i) { EXPECT_EQ(i.weaponRANGE, 13.0); }},
                      PropertyCase{"PhysicalDamageMidpoint",
                                   {u"Physical Damage: 25-50 (augmented)"_s},
                                   [](const ParsedItem &i) { EXPECT_EQ(i.weaponPHYSICAL, 37.5); }},
                      PropertyCase{"PhysicalDamageWithOneNumberKeepsTheValue",
                                   {u"Physical Damage: 10-20"_s, u"Physical Damage: 25"_s},
                                   [](const ParsedItem &i) { EXPECT_EQ(i.weaponPHYSICAL, 15.0); }},
                      PropertyCase{"ElementalDamageSumsEveryRange",
                                   {u"Elemental Damage: 10-20 (augmented), 5-105 (augmented)"_s},
                                   [](const ParsedItem &i) { EXPECT_EQ(i.weaponELEMENTAL, 70.0); }},
                      PropertyCase{"ElementalDamageWithoutReadableRangesIsZero",
                                   {u"Elemental Damage: lots"_s},
                                   [](const ParsedItem &i) { EXPECT_EQ(i.weaponELEMENTAL, 0.0); }},
                      PropertyCase{"ItemLevelAndCorpseLevel",
                                   {u"Item Level: 84"_s, u"Corpse Level: 70"_s},
                                   [](const ParsedItem &i) { EXPECT_EQ(i.itemLevel, 70); }},
                      PropertyCase{"ItemLevelTooLongForAnInteger",
                                   {u"Item Level: 84"_s, u"Item Level: 123456789012345678901234567890"_s},
                                   [](const ParsedItem &i) { EXPECT_EQ(i.itemLevel, std::nullopt); }},
                      PropertyCase{"OtherLinesChangeNothing",
                                   {u"Requirements:"_s, u"Level: 60"_s, u"+25 to Strength"_s},
                                   [](const ParsedItem &i) { EXPECT_EQ(i, ParsedItem()); }}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- Sockets ----------------------------------------------------------------------------

struct SocketCase
{
    const char *name;
    QString line;
    // Empty means the parser must leave item.sockets untouched.
    std::optional<SocketsInfo> expected;
};

void PrintTo(const SocketCase &c, std::ostream *os)
{
    *os << c.name;
}

class Sockets : public ::testing::TestWithParam<SocketCase>
{
};

TEST_P(Sockets, GiveLinksAndWhiteSockets)
{
    ParsedItem item;
    // The socket line comes after an unrelated line, so it does not have to be the first line of
    // the section.
    SocketsParser::parse({u"Item Level: 80"_s, GetParam().line}, item);
    EXPECT_EQ(item.sockets, GetParam().expected);
}

// The first field is the number of linked sockets, set in these cases only for five or six; the
// second counts white sockets. A line under the prefix with no sockets still gives a value, unlike
// a line that is not a socket line.
INSTANTIATE_TEST_SUITE_P(
    Lines, Sockets,
    ::testing::Values(
        SocketCase{"SixLink", u"Sockets: R-R-R-G-G-B"_s, SocketsInfo{6, 0}},
        SocketCase{"FiveLinkOfWhites", u"Sockets: W-W-W-W-W B"_s, SocketsInfo{5, 5}},
        SocketCase{"FiveLinkAfterASocket", u"Sockets: B R-R-G-G-B"_s, SocketsInfo{5, 0}},
        SocketCase{"FourLink", u"Sockets: R-G-B-R"_s, SocketsInfo{std::nullopt, 0}},
        SocketCase{"SixLinkAndAWhite", u"Sockets: R-G-B-R-G-B W"_s, SocketsInfo{std::nullopt, 1}},
        SocketCase{"AbyssAndDelveSockets", u"Sockets: A-D"_s, SocketsInfo{std::nullopt, 0}},
        SocketCase{"NoSocketsAfterThePrefix", u"Sockets: "_s, SocketsInfo{std::nullopt, 0}},
        SocketCase{"NotASocketLine", u"Socketed Gems have 10% more Attack Damage"_s, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Sockets, OnlyTheFirstLineOfASectionCounts)
{
    ParsedItem item;
    // The second socket line in the same section is ignored.
    SocketsParser::parse({u"Sockets: R-R-R-G-G-B"_s, u"Sockets: W"_s}, item);
    EXPECT_EQ(item.sockets, (SocketsInfo{6, 0}));
    // A new call replaces the sockets as a whole rather than merging with the earlier value.
    SocketsParser::parse({u"Sockets: W"_s}, item); // a later section sets them anew
    EXPECT_EQ(item.sockets, (SocketsInfo{std::nullopt, 1}));
}

// ---- Influences and states --------------------------------------------------------------

TEST(ItemState, InfluencesInLineOrderWithDuplicates)
{
    ParsedItem item;
    // Influences are appended in line order with no removal of duplicates.
    ItemStateParser::parse({u"Shaper Item"_s, u"Elder Item"_s, u"Shaper Item"_s}, item);
    EXPECT_EQ(item.influences,
              (QList<ItemInfluence>{ItemInfluence::shaper, ItemInfluence::elder, ItemInfluence::shaper}));
}

TEST(ItemState, OnlyExactLinesSetFlags)
{
    ParsedItem item;
    // Each line must match a known marker exactly. Other spellings, trailing spaces or extra words
    // change nothing, so the item still equals a default one.
    ItemStateParser::parse({u"Corrupted Item"_s, u"corrupted"_s, u"Mirrored "_s, u"Splitting"_s}, item);
    EXPECT_EQ(item, ParsedItem());

    // The item from the first call is reused. This shows the flags and influences are set by these
    // lines, not carried over from the first call.
    ItemStateParser::parse({u"Unidentified"_s, u"Mirrored"_s, u"Split"_s, u"Foil Unique"_s,
                            u"Crusader Item"_s, u"Hunter Item"_s, u"Redeemer Item"_s, u"Warlord Item"_s},
                           item);
    EXPECT_TRUE(item.isUnidentified);
    EXPECT_TRUE(item.isMirrored);
    EXPECT_TRUE(item.isSplit);
    EXPECT_TRUE(item.isFoil);
    EXPECT_FALSE(item.isCorrupted);
    EXPECT_EQ(item.influences, (QList<ItemInfluence>{ItemInfluence::crusader, ItemInfluence::hunter,
                                                     ItemInfluence::redeemer, ItemInfluence::warlord}));
}

TEST(ItemState, UnmodifiableCountsAsCorruptedAndNothingElse)
{
    ParsedItem item;
    // This line sets isCorrupted only, with no other field changed.
    ItemStateParser::parse({u"Unmodifiable"_s}, item);
    ParsedItem expected;
    expected.isCorrupted = true;
    EXPECT_EQ(item, expected);
}

// ---- Maps --------------------------------------------------------------------------------

TEST(MapParser, ReadsEveryMapLine)
{
    ParsedItem item = itemOfCategory(u"Map"_s);
    // Percent lines store their first integer. The area keeps the text after "Map Area: ", and the
    // result reports that map lines were found.
    const bool found = MapParser::parse(
        {u"Item Quantity: +80% (augmented)"_s, u"Item Rarity: +35%"_s, u"Monster Pack Size: +22%"_s,
         u"More Maps: +10%"_s, u"More Scarabs: +30%"_s, u"More Currency: +40%"_s,
         u"More Divination Cards: +50%"_s, u"Map Area: Jungle Valley"_s, u"Map Tier: 16"_s},
        item);
    EXPECT_TRUE(found);
    MapInfo expected;
    expected.itemQuantity = 80;
    expected.itemRarity = 35;
    expected.packSize = 22;
    expected.moreMaps = 10;
    expected.moreScarabs = 30;
    expected.moreCurrency = 40;
    expected.moreDivCards = 50;
    expected.area = u"Jungle Valley"_s;
    expected.tier = 16;
    EXPECT_EQ(item.mapInfo, expected);
}

TEST(MapParser, TierLineReplacesTheTierOfTheName)
{
    ParsedItem item = itemOfCategory(u"Map"_s);
    item.mapInfo = MapInfo{};
    item.mapInfo->tier = 3;
    // A tier line overrides a tier already present, such as one taken from the name.
    MapParser::parse({u"Map Tier: 16"_s}, item);
    EXPECT_EQ(item.mapInfo->tier, 16);
    // A tier line without digits leaves the tier empty rather than keeping 16.
    MapParser::parse({u"Map Tier: ?"_s}, item); // a line without digits clears it
    EXPECT_EQ(item.mapInfo->tier, std::nullopt);
}

TEST(MapParser, EverySectionOfAMapGivesItMapInformation)
{
    ParsedItem item = itemOfCategory(u"Map"_s);
    // For a map, a section without map lines returns false, yet mapInfo is still created, empty.
    EXPECT_FALSE(MapParser::parse({u"Item Level: 83"_s}, item));
    EXPECT_EQ(item.mapInfo, MapInfo{});
}

TEST(MapParser, OtherCategoriesAreLeftAlone)
{
    // The category must be exactly "Map". No category, or a near spelling, neither matches nor
    // creates mapInfo.
    for (const std::optional<QString> &category : {std::optional<QString>(), std::optional(u"Maps"_s)}) {
        ParsedItem item = itemOfCategory(category);
        EXPECT_FALSE(MapParser::parse({u"Item Quantity: +50%"_s}, item));
        EXPECT_EQ(item.mapInfo, std::nullopt);
    }
}

// ---- Flasks ------------------------------------------------------------------------------

struct FlaskCase
{
    const char *name;
    std::optional<QString> category;
    QStringList lines;
    // What FlaskParser::parse is expected to return for these lines.
    bool isFlaskSection;
};

void PrintTo(const FlaskCase &c, std::ostream *os)
{
    *os << c.name;
}

class Flask : public ::testing::TestWithParam<FlaskCase>
{
};

TEST_P(Flask, SectionsAreRecognisedByChargeAndDurationLines)
{
    const ParsedItem item = itemOfCategory(GetParam().category);
    // Only the copy is passed to the parser, so the comparison below shows that the flask parser
    // never changes the item.
    ParsedItem copy = item;
    EXPECT_EQ(FlaskParser::parse(GetParam().lines, copy), GetParam().isFlaskSection);
    EXPECT_EQ(copy, item);
}

// A section counts as a flask section by one charge or duration line anywhere in it, and only for
// the "Flask" category. The charge line must end at "Charges", which is why the augmented form is
// missed.
INSTANTIATE_TEST_SUITE_P(
    Sections, Flask,
    ::testing::Values(FlaskCase{"CurrentCharges", u"Flask"_s, {u"Currently has 60 Charges"_s}, true},
                      FlaskCase{"CurrentChargesAugmentedMissesTheSuffix",
                                u"Flask"_s,
                                {u"Currently has 60 Charges (augmented)"_s},
                                false},
                      FlaskCase{"ConsumedCharges", u"Flask"_s, {u"Consumes 10 of 60 Charges on use"_s}, true},
                      FlaskCase{"Duration",
                                u"Flask"_s,
                                {u"+30% to all Elemental Resistances"_s, u"Lasts 4.00 Seconds"_s},
                                true},
                      FlaskCase{"ModifierSection", u"Flask"_s, {u"24% increased Charge Recovery"_s}, false},
                      FlaskCase{"NotAFlask", u"Tincture"_s, {u"Currently has 60 Charges"_s}, false},
                      FlaskCase{"NoCategory", std::nullopt, {u"Lasts 4.00 Seconds"_s}, false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
