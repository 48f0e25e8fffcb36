// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/printers.h"
#include "common/testdatabase.h"
#include "item/headerparser.h"
#include "item/itemparser.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Start of every icon path the tests below expect.
constexpr auto iconBase = u"https://web.poecdn.com/image/Art/2DItems/";

class ItemParserTest : public ::testing::Test
{
protected:
    // Builds a fresh parser over the fixture database for each call, so nothing carries over
    // between tests.
    static std::optional<ParsedItem> parse(const QString &text)
    {
        return ItemParser(TestDatabase::fixture()).parse(text);
    }

    // Records a failure and returns a default item when the text is no item, so the later
    // expectations fail instead of the test crashing on an empty optional.
    static ParsedItem parseItem(const QString &text)
    {
        const std::optional<ParsedItem> item = parse(text);
        EXPECT_TRUE(item) << text.toStdString();
        return item.value_or(ParsedItem());
    }
};

// ---- What is not an item ------------------------------------------------------------------

struct NotAnItemCase
{
    const char *name;
    QString text;
};

void PrintTo(const NotAnItemCase &c, std::ostream *os)
{
    *os << c.name;
}

class NotAnItem : public ItemParserTest, public ::testing::WithParamInterface<NotAnItemCase>
{
};

TEST_P(NotAnItem, GivesNoItem)
{
    // Each text must give nullopt: together the cases show that an item needs its exactly spelled
    // "Item Class:" line first and further header lines before the first separator.
    EXPECT_EQ(parse(GetParam().text), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NotAnItem,
    ::testing::Values(
        NotAnItemCase{"Empty", u""_s},
        NotAnItemCase{"RarityLineFirst",
                      u"Rarity: Rare\nStorm Knuckle\nTwo-Stone Ring\n--------\nItem Level: 84"_s},
        NotAnItemCase{"BlankLineBeforeTheItemClass", u"\nItem Class: Rings\nRarity: Rare\nStorm Knuckle"_s},
        NotAnItemCase{"HeaderOfOneLine", u"Item Class: Rings\n--------\nRarity: Rare\nStorm Knuckle"_s},
        NotAnItemCase{"OnlyTheItemClass", u"Item Class: Rings"_s},
        NotAnItemCase{"LowerCaseItemClass", u"item class: Rings\nRarity: Rare\nStorm Knuckle"_s},
        NotAnItemCase{"PlainText", u"Hello, exile."_s}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- Sections and header --------------------------------------------------------------

TEST_F(ItemParserTest, CarriageReturnsParseLikeLineFeeds)
{
    const QString lf =
        u"Item Class: Rings\nRarity: Rare\nStorm Knuckle\nTwo-Stone Ring\n--------\nItem Level: 84\n"
        u"--------\n+40 to Strength\n+38% to Fire Resistance\n"_s;
    QString crlf = lf;
    // Every LF becomes CRLF, the trailing one included.
    crlf.replace(u"\n"_s, u"\r\n"_s);
    ParsedItem fromCrlf = parseItem(crlf);
    const ParsedItem fromLf = parseItem(lf);
    // Only rawText keeps the CRs, so it is copied over before the rest of the two items are
    // compared.
    EXPECT_EQ(fromCrlf.rawText, crlf); // the text exactly as received
    fromCrlf.rawText = fromLf.rawText;
    EXPECT_EQ(fromCrlf, fromLf);
    // Keeps the comparison from passing on two empty results: both stat lines must have been
    // matched.
    EXPECT_EQ(fromLf.modifiers.first().stats.size(), 2);
}

TEST_F(ItemParserTest, RareHeaderGivesNameBaseAndRarity)
{
    const ParsedItem item = parseItem(
        u"Item Class: Rings\nRarity: Rare\nStorm Knuckle\nTwo-Stone Ring\n--------\nItem Level: 84"_s);
    EXPECT_EQ(item.name, u"Storm Knuckle"_s);
    EXPECT_EQ(item.baseType, u"Two-Stone Ring"_s);
    EXPECT_EQ(item.rarity, ItemRarity::rare);
    EXPECT_EQ(item.category, u"Ring"_s);
    EXPECT_EQ(item.icon, QString(iconBase + u"Rings/TopazSapphire.png"_s));
    EXPECT_EQ(item.itemLevel, 84);
    // Only a first line of the first section without a colon is taken as the sub-category.
    EXPECT_EQ(item.subCategoryText, std::nullopt); // "Item Level: 84" holds a colon
}

TEST_F(ItemParserTest, HeaderAloneIsAnItem)
{
    // No separator at all: the header by itself still gives an item.
    const ParsedItem item = parseItem(u"Item Class: Rings\nRarity: Rare\nStorm Knuckle\nTwo-Stone Ring"_s);
    EXPECT_EQ(item.name, u"Storm Knuckle"_s);
    EXPECT_EQ(item.subCategoryText, std::nullopt);
}

TEST_F(ItemParserTest, ClassLineUnderTheHeaderIsTheSubCategory)
{
    const ParsedItem sword =
        parseItem(u"Item Class: Thrusting One Hand Swords\nRarity: Normal\nJewelled Foil\n--------\n"
                  u"Thrusting One Hand Sword\nPhysical Damage: 46-85"_s);
    // The first line of the first section holds no colon, so it becomes the sub-category.
    EXPECT_EQ(sword.subCategoryText, u"Thrusting One Hand Sword"_s);
    EXPECT_EQ(sword.rarity, ItemRarity::normal);
    EXPECT_EQ(sword.baseType, std::nullopt); // a normal item names its base in the name line
    EXPECT_EQ(sword.category, u"OneHandedSword"_s);
    // The mean of the damage range: (46 + 85) / 2 = 65.5.
    EXPECT_EQ(sword.weaponPHYSICAL, 65.5);

    const ParsedItem quality = parseItem(
        u"Item Class: Rings\nRarity: Rare\nA\nTwo-Stone Ring\n--------\nQuality: +20% (augmented)"_s);
    EXPECT_EQ(quality.subCategoryText, std::nullopt);
    // The quality line holds a colon, so it is no sub-category, and its number reads as 20 despite
    // the plus sign, percent sign and suffix.
    EXPECT_EQ(quality.quality, 20);
}

TEST_F(ItemParserTest, RarityWordsOutsideTheFourLeaveNoRarity)
{
    const ParsedItem gem = parseItem(u"Item Class: Skill Gems\nRarity: Gem\nFireball\n--------\nLevel: 1"_s);
    EXPECT_EQ(gem.rarity, std::nullopt);
    EXPECT_EQ(gem.category, u"Gem"_s); // found as "ITEM" by its name
    EXPECT_EQ(gem.icon, QString(iconBase + u"Gems/Fireball.png"_s));

    const ParsedItem card = parseItem(
        u"Item Class: Divination Cards\nRarity: Divination Card\nThe Doctor\n--------\nStack Size: 1/8"_s);
    EXPECT_EQ(card.rarity, std::nullopt);
    EXPECT_EQ(card.icon, std::nullopt); // not in the database: still an item
    // Unknown to the database, the card is not exchangeable even though it shows a stack size.
    EXPECT_FALSE(card.exchangeable);
}

TEST_F(ItemParserTest, CurrencyIsExchangeable)
{
    const ParsedItem orb = parseItem(
        u"Item Class: Stackable Currency\nRarity: Currency\nChaos Orb\n--------\nStack Size: 7/20"_s);
    EXPECT_TRUE(orb.exchangeable);
    // A known currency gets its trade tag but no category.
    EXPECT_EQ(orb.tradeTag, u"chaos"_s);
    EXPECT_EQ(orb.category, std::nullopt);
}

TEST_F(ItemParserTest, FoulbornUniqueLosesThePrefix)
{
    const QString body = u"\nGoathide Gloves\n--------\nItem Level: 70"_s;
    // Only a unique loses the "Foulborn " word and gets the flag set; its icon is then found by
    // the shortened name.
    const ParsedItem unique = parseItem(u"Item Class: Gloves\nRarity: Unique\nFoulborn Hrimsorrow"_s + body);
    EXPECT_EQ(unique.name, u"Hrimsorrow"_s);
    EXPECT_TRUE(unique.isFoulborn);
    EXPECT_EQ(unique.icon, QString(iconBase + u"Armours/Gloves/Hrimsorrow.png"_s));

    const ParsedItem rare = parseItem(u"Item Class: Gloves\nRarity: Rare\nFoulborn Hrimsorrow"_s + body);
    // A rare keeps the word as part of its name.
    EXPECT_EQ(rare.name, u"Foulborn Hrimsorrow"_s);
    EXPECT_FALSE(rare.isFoulborn);
}

TEST_F(ItemParserTest, UniqueTakesBaseAndCategoryFromItsBaseRecord)
{
    const ParsedItem item =
        parseItem(u"Item Class: Belts\nRarity: Unique\nHeadhunter\nLeather Belt\n--------\nItem Level: 84"_s);
    EXPECT_EQ(item.baseType, u"Leather Belt"_s);
    EXPECT_EQ(item.category, u"Belt"_s);
    EXPECT_EQ(item.icon, QString(iconBase + u"Belts/Headhunter.png"_s)); // the unique's own art
    EXPECT_FALSE(item.exchangeable);

    const ParsedItem unknown =
        parseItem(u"Item Class: Belts\nRarity: Unique\nMageblood\nHeavy Belt\n--------\nItem Level: 84"_s);
    EXPECT_EQ(unknown.baseType, u"Heavy Belt"_s);
    EXPECT_EQ(unknown.category, std::nullopt);
    // Neither this unique nor this base is known to the fixture, so the written base line is kept
    // and nothing else is found.
    EXPECT_EQ(unknown.icon, std::nullopt);

    // A unique the database does not know on a base it knows, and an unidentified unique
    // (its one name line is the base): the base gives category and art.
    for (const QString &names : {u"Khatal's Weeping\nLeather Belt"_s, u"Leather Belt"_s}) {
        // Labels any failure with the name lines of the current pass.
        SCOPED_TRACE(names.toStdString());
        const ParsedItem onKnownBase =
            parseItem(u"Item Class: Belts\nRarity: Unique\n"_s + names + u"\n--------\nItem Level: 84"_s);
        EXPECT_EQ(onKnownBase.baseType, u"Leather Belt"_s);
        EXPECT_EQ(onKnownBase.category, u"Belt"_s);
        EXPECT_TRUE(onKnownBase.icon);
    }
}

TEST_F(ItemParserTest, MagicBaseIsTheLongestBaseNameInTheName)
{
    const ParsedItem item = parseItem(
        u"Item Class: Gloves\nRarity: Magic\nThirsty Assassin's Mitts of the Fox\n--------\nItem Level: 70"_s);
    EXPECT_EQ(item.name, u"Thirsty Assassin's Mitts of the Fox"_s);
    // The longest known base name inside the name wins, so "Assassin's Mitts" beats the shorter
    // "Mitts" that the fixture also knows.
    EXPECT_EQ(item.baseType, u"Assassin's Mitts"_s);
    EXPECT_EQ(item.category, u"Gloves"_s);
    EXPECT_EQ(item.icon, QString(iconBase + u"Armours/Gloves/GlovesEvaEs5.png"_s));

    // Called directly: once the leading word is gone, "Mitts" is the longest match; a name holding
    // no known base and an empty name both give nullopt.
    EXPECT_EQ(HeaderParser::magicBasetype(TestDatabase::fixture(), u"Mitts of the Fox")->refName, u"Mitts"_s);
    EXPECT_EQ(HeaderParser::magicBasetype(TestDatabase::fixture(), u"Thirsty Silk Slippers"), std::nullopt);
    EXPECT_EQ(HeaderParser::magicBasetype(TestDatabase::fixture(), u""), std::nullopt);
    // Doubled spaces between the words still find the base.
    EXPECT_EQ(HeaderParser::magicBasetype(TestDatabase::fixture(), u"Thirsty  Assassin's  Mitts")->refName,
              u"Assassin's Mitts"_s);
}

TEST_F(ItemParserTest, WordsBeforeABaseNameFallBackToTheMagicSearch)
{
    struct Row
    {
        const char *name;
        QString header; // after the item class line
        std::optional<QString> baseType;
        std::optional<QString> category;
    };
    // Type lines, or a normal item's name line, that hold a known base after extra words.
    const Row rows[] = {
        {"superior normal item", u"Rarity: Normal\nSuperior Assassin's Mitts"_s, u"Assassin's Mitts"_s,
         u"Gloves"_s},
        {"synthesised rare", u"Rarity: Rare\nLoath Spur\nSynthesised Two-Stone Ring"_s, u"Two-Stone Ring"_s,
         u"Ring"_s},
        {"vestigial rare", u"Rarity: Rare\nLoath Spur\nVestigial Leather Belt"_s, u"Leather Belt"_s,
         u"Belt"_s},
        // What the exact look-up finds is unchanged: the type line stays the base type.
        {"exact name", u"Rarity: Rare\nLoath Spur\nTwo-Stone Ring"_s, u"Two-Stone Ring"_s, u"Ring"_s},
        {"no base in the words", u"Rarity: Normal\nSuperior Silk Slippers"_s, std::nullopt, std::nullopt},
        // A unique keeps its own look-up: its name is never searched word by word.
        {"unique", u"Rarity: Unique\nUnknown Two-Stone Ring"_s, std::nullopt, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The item class is the same made-up word in every row, so base and category can only come
        // from the header lines.
        const ParsedItem item =
            parseItem(u"Item Class: Things\n"_s + row.header + u"\n--------\nItem Level: 70"_s);
        EXPECT_EQ(item.baseType, row.baseType);
        EXPECT_EQ(item.category, row.category);
        // An icon is expected exactly when a base is found.
        EXPECT_EQ(item.icon.has_value(), row.baseType.has_value());
    }
}

TEST_F(ItemParserTest, UniqueSampleIsTheSampleOfItsOrgan)
{
    struct Row
    {
        const char *name;
        QString header;
        std::optional<QString> baseType;
    };
    const Row rows[] = {
        {"named after its boss",
         u"Item Class: Metamorph Samples\nRarity: Unique\nMerveil, the Returned's Brain"_s,
         u"Metamorph Brain"_s},
        {"an organ no base is named after",
         u"Item Class: Metamorph Samples\nRarity: Unique\nSirus's Spleen"_s, std::nullopt},
        {"one word", u"Item Class: Metamorph Samples\nRarity: Unique\nBrain"_s, std::nullopt},
        {"another class", u"Item Class: Belts\nRarity: Unique\nMerveil, the Returned's Brain"_s,
         std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const ParsedItem item = parseItem(row.header + u"\n--------\nItem Level: 83"_s);
        // section(u'\n', 2) takes the header from its third line to the end, which here is the
        // single name line, so the name is expected unchanged.
        EXPECT_EQ(item.name, row.header.section(u'\n', 2));
        // Only a Metamorph Samples item whose multi-word name ends in an organ that a base is
        // named after gets that base.
        EXPECT_EQ(item.baseType, row.baseType);
        EXPECT_EQ(item.icon.has_value(), row.baseType.has_value());
    }
}

// ---- Maps -------------------------------------------------------------------------------

struct MapCase
{
    const char *name;
    QString itemClass;
    QString header; // the name line(s) after the rarity line
    QString expectedName;
    std::optional<QString> expectedBase;
    // The tier expected from a trailing " (Tier N)" marker.
    std::optional<qint64> tier;
    // The leading blight word expected to be cut from the name.
    std::optional<QString> blighted;
};

void PrintTo(const MapCase &c, std::ostream *os)
{
    *os << c.name;
}

class MapHeaders : public ItemParserTest, public ::testing::WithParamInterface<MapCase>
{
};

TEST_P(MapHeaders, GiveTierBlightAndTheBareName)
{
    const MapCase &c = GetParam();
    // Normal rarity, so a single header line is the name, and a second line is the type line.
    const ParsedItem item = parseItem(u"Item Class: "_s + c.itemClass + u"\nRarity: Normal\n"_s + c.header +
                                      u"\n--------\nItem Level: 83"_s);
    EXPECT_EQ(item.name, c.expectedName);
    EXPECT_EQ(item.baseType, c.expectedBase);
    EXPECT_EQ(item.category, u"Map"_s);
    ASSERT_TRUE(item.mapInfo); // every section of a map gives it map information
    EXPECT_EQ(item.mapInfo->tier, c.tier);
    EXPECT_EQ(item.mapBlighted, c.blighted);
}

// The " (Tier N)" marker is cut and read only when it ends the line with digits that fit an
// integer; a leading "Blighted" or "Blight-ravaged" is cut and kept for any item class naming
// maps.
INSTANTIATE_TEST_SUITE_P(
    Names, MapHeaders,
    ::testing::Values(MapCase{"BlightedWithTier", u"Maps"_s, u"Blighted Jungle Valley Map (Tier 16)"_s,
                              u"Jungle Valley Map"_s, std::nullopt, 16, u"Blighted"_s},
                      MapCase{"BlightRavaged", u"Maps"_s, u"Blight-ravaged Jungle Valley Map (Tier 16)"_s,
                              u"Jungle Valley Map"_s, std::nullopt, 16, u"Blight-ravaged"_s},
                      MapCase{"TierOnTheTypeLine", u"Maps"_s, u"Grim Fields\nJungle Valley Map (Tier 7)"_s,
                              u"Grim Fields"_s, u"Jungle Valley Map"_s, 7, std::nullopt},
                      // The line is unchanged; the base is still found among its words.
                      MapCase{"TierMarkerWithoutDigits", u"Maps"_s, u"Jungle Valley Map (Tier )"_s,
                              u"Jungle Valley Map (Tier )"_s, u"Jungle Valley Map"_s, std::nullopt,
                              std::nullopt},
                      MapCase{"TierTooLongForAnInteger", u"Maps"_s,
                              u"Jungle Valley Map (Tier 123456789012345678901234567890)"_s,
                              u"Jungle Valley Map"_s, std::nullopt, std::nullopt, std::nullopt},
                      MapCase{"TierMarkerNotAtTheEnd", u"Maps"_s, u"Jungle Valley Map (Tier 3) x"_s,
                              u"Jungle Valley Map (Tier 3) x"_s, u"Jungle Valley Map"_s, std::nullopt,
                              std::nullopt},
                      MapCase{"AnyClassNamingMaps", u"Misc Map Items"_s, u"Blighted Thing"_s, u"Thing"_s,
                              std::nullopt, std::nullopt, u"Blighted"_s}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ItemParserTest, MapRecordGivesItsIcon)
{
    const ParsedItem item =
        parseItem(u"Item Class: Maps\nRarity: Normal\nJungle Valley Map (Tier 16)\n--------\n"
                  u"Item Quantity: +20%"_s);
    // The icon comes from the record of the map's base.
    EXPECT_EQ(item.icon, QString(iconBase + u"Maps/Atlas2Maps/New/JungleValley.png"_s));
    // The map's item quantity is stored in its map information.
    EXPECT_EQ(item.mapInfo->itemQuantity, 20);
}

TEST_F(ItemParserTest, MapMonsterLevelIsNotAModifier)
{
    // The shipped database has a stat worded "Monster Level: #"; on a map the line is the
    // area's level.
    const QString text = u"Item Class: Maps\nRarity: Rare\nGodless District\nCity Square Map\n--------\n"
                         u"Map Tier: 16\n--------\nItem Level: 84\n--------\nMonster Level: 83\n--------\n"
                         u"Monsters reflect 18% of Elemental Damage"_s;
    // Uses the generated database, the one that holds the clashing stat.
    const std::optional<ParsedItem> item = ItemParser(TestDatabase::generated()).parse(text);
    ASSERT_TRUE(item);
    // A single modifier shows that the "Monster Level: 83" line was not matched as a second one.
    ASSERT_EQ(item->modifiers.size(), 1);
    ASSERT_EQ(item->modifiers.first().stats.size(), 1);
    EXPECT_EQ(item->modifiers.first().stats.first().statRef, u"Monsters reflect #% of Elemental Damage"_s);
}

// ---- Which parsers see which section --------------------------------------------------

TEST_F(ItemParserTest, FlaskDurationSectionIsNotMatchedAsModifiers)
{
    const QString section = u"\n--------\nLasts 4.00 Seconds\n+40 to Strength"_s;
    const ParsedItem flask =
        parseItem(u"Item Class: Utility Flasks\nRarity: Normal\nDivine Life Flask"_s + section);
    EXPECT_EQ(flask.category, u"Flask"_s);
    // On a flask the section holding the duration line is not matched as modifiers, so its
    // Strength line is dropped.
    EXPECT_TRUE(flask.modifiers.isEmpty());

    // The same section on a ring gives the Strength modifier, so the skip depends on the item
    // being a flask.
    const ParsedItem ring = parseItem(u"Item Class: Rings\nRarity: Rare\nA\nTwo-Stone Ring"_s + section);
    ASSERT_EQ(ring.modifiers.size(), 1);
    EXPECT_EQ(ring.modifiers.first().stats.first().statRef, u"+# to Strength"_s);
}

TEST_F(ItemParserTest, EverySectionPassesEveryParser)
{
    // One section holding properties, sockets, a state line and a modifier: all of them are read.
    const ParsedItem item =
        parseItem(u"Item Class: Rings\nRarity: Rare\nA\nTwo-Stone Ring\n--------\n"
                  u"Item Level: 84\nSockets: W\nCorrupted\n+40 to Strength\n--------\nMirrored"_s);
    EXPECT_EQ(item.itemLevel, 84);
    // The single "W" socket gives this sockets value.
    EXPECT_EQ(item.sockets, (SocketsInfo{std::nullopt, 1}));
    EXPECT_TRUE(item.isCorrupted);
    EXPECT_TRUE(item.isMirrored);
    EXPECT_EQ(item.modifiers.size(), 1);
}

TEST_F(ItemParserTest, OtherNewlineCharactersSplitLinesToo)
{
    const ParsedItem item =
        parseItem(u"Item Class: Rings\u2028Rarity: Rare\u0085A\vTwo-Stone Ring\f--------\r"
                  u"  +40 to Strength  \u2029--------\n\tCorrupted\t"_s);
    EXPECT_EQ(item.baseType, u"Two-Stone Ring"_s);
    EXPECT_EQ(item.modifiers.size(), 1);
    EXPECT_TRUE(item.isCorrupted);
}

// Lines are cut several characters at a time: every newline character at every place in such
// a block, and the characters that look like one to that test but are none.
TEST_F(ItemParserTest, NewlinesAreFoundWhereverTheyStand)
{
    // Each of the seven newline characters behind 0 to 16 padding spaces, so that it falls at
    // every offset within a block of up to 16 characters.
    for (const char16_t newline : {u'\n', u'\v', u'\f', u'\r', u'\u0085', u'\u2028', u'\u2029'}) {
        for (qsizetype pad = 0; pad < 17; ++pad) {
            const QString nl(QChar{newline});
            const ParsedItem item =
                parseItem(u"Item Class: Rings"_s + nl + u"Rarity: Rare"_s + nl + u"A"_s + QString(pad, u' ') +
                          nl + u"Two-Stone Ring"_s + nl + u"--------"_s + nl + u"+40 to Strength"_s);
            // The padding spaces before the newline are trimmed from the name.
            EXPECT_EQ(item.name, u"A"_s) << int(newline) << " after " << pad;
            EXPECT_EQ(item.baseType, u"Two-Stone Ring"_s) << int(newline) << " after " << pad;
            EXPECT_EQ(item.modifiers.size(), 1) << int(newline) << " after " << pad;
        }
    }
    // Code points beside the newline ones, U+0084 and U+0086 around U+0085 and U+2027 and U+202A
    // around U+2028 and U+2029, with a tab and other characters, none of which may split a line.
    const QString noNewlines = u"A\t\u000E\u0084\u0086\u2027\u202A\u9F8D\uFFFD B"_s;
    for (qsizetype pad = 0; pad < 17; ++pad) {
        // The leading x padding moves those characters to every offset within a block.
        const QString name = QString(pad, u'x') + noNewlines;
        const ParsedItem item = parseItem(u"Item Class: Rings\nRarity: Rare\n"_s + name +
                                          u"\nTwo-Stone Ring\n--------\n+40 to Strength"_s);
        // The whole name comes back, the inner tab and controls included.
        EXPECT_EQ(item.name, name) << pad;
        EXPECT_EQ(item.baseType, u"Two-Stone Ring"_s) << pad;
    }
}

} // namespace
