// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// Strange clipboard texts: parsing never throws or crashes, and gives an item with the
// affected fields absent, or no item. Every item is also set up and written as JSON, as
// the window and the command line would.
#include "common/printers.h"
#include "common/testdatabase.h"
#include "item/itemparser.h"
#include "item/itemsetupusecase.h"
#include "item/setupresultjson.h"
#include "parsing/itemtextlimit.h"
#include "parsing/parseditemjson.h"
#include "platform/jsonread.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A rare ring with class, rarity, name, base type and a closing separator, so that text appended
// after it forms later sections.
const QString ringHeader = u"Item Class: Rings\nRarity: Rare\nStorm Knuckle\nTwo-Stone Ring\n--------\n"_s;

// One case: its name doubles as the test name, its text is built when the test runs, and its check
// sees the parse result before the shared setup and JSON steps.
struct BadInput
{
    const char *name;
    std::function<QString()> text; // built lazily: some texts are megabytes
    // Receives std::nullopt when nothing parsed, so a check can either demand no item or inspect
    // the fields of one.
    std::function<void(const std::optional<ParsedItem> &)> check;
};

// Lets gtest name a failing parameter by its case name instead of dumping its members.
void PrintTo(const BadInput &c, std::ostream *os)
{
    *os << c.name;
}

// The check for texts that must give no item at all.
void noItem(const std::optional<ParsedItem> &item)
{
    EXPECT_EQ(item, std::nullopt);
}

// Flattens the stats of every modifier in order, so cases can count matched lines however the
// parser grouped them into modifiers.
QList<ParsedStat> allStats(const ParsedItem &item)
{
    QList<ParsedStat> stats;
    for (const ParsedModifier &m : item.modifiers)
        stats.append(m.stats);
    return stats;
}

class BadInputs : public ::testing::TestWithParam<BadInput>
{
};

// The case's own check runs first. Only a parsed item then goes through setup and both JSON
// writers, since those take a ParsedItem rather than an optional.
TEST_P(BadInputs, NeverCrashParsingOrSetUp)
{
    const QString text = GetParam().text();
    const std::optional<ParsedItem> item = ItemParser(TestDatabase::fixture()).parse(text);
    GetParam().check(item);
    if (!item)
        return;
    // The item keeps the input exactly, NUL bytes and replacement characters included.
    EXPECT_EQ(item->rawText, text);
    const QByteArray itemJson = toJson(*item);
    const QByteArray setupJson = toJson(ItemSetupUseCase::setup(TestDatabase::fixture(), *item));
    // One error object serves both documents, and fromJson sets it on every call, so each
    // expectation reads only the parse just before it.
    QJsonParseError error;
    QJsonDocument::fromJson(itemJson, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    QJsonDocument::fromJson(setupJson, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // What the command line prints reads back to the same item.
    EXPECT_EQ(parsedItemFromJson(JsonRead::parseObject(itemJson)), *item) << itemJson.toStdString();
}

// The final lambda turns each case's name into its test name, so names must be unique and valid
// gtest identifiers.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadInputs,
    ::testing::Values(
        BadInput{"EmptyText", []() -> QString { return QString(); }, noItem},
        BadInput{"OnlyBlanks", []() -> QString { return u" \t\n\r\n  "_s; }, noItem},
        BadInput{"OnlySeparators", []() -> QString { return u"--------\n--------\n--------"_s; }, noItem},
        BadInput{"ItemClassThenOnlySeparators",
                 []() -> QString { return u"Item Class: Rings\n--------\n--------\n"_s; }, noItem},
        BadInput{
            "SeveralMegabytes",
            []() -> QString {
                // 40000 copies of a properties section and a modifier section make about 3.4
                // million characters. Each copy holds one matching stat line and one line of plain
                // words.
                return ringHeader +
                       u"Item Level: 84\n--------\n+40 to Strength\nNot a modifier at all, just words\n--------\n"_s
                           .repeated(40000);
            },
            [](const auto &item) {
                ASSERT_TRUE(item);
                EXPECT_EQ(item->itemLevel, 84);
                ASSERT_EQ(item->modifiers.size(), 1); // one explicit modifier gathers every section's stats
                // Every "+40 to Strength" line counts as a stat, and none of the word lines does.
                EXPECT_EQ(item->modifiers.first().stats.size(), 40000);
            }},
        BadInput{"LongNameLine",
                 []() -> QString {
                     // A name line of 100000 characters, followed by a base type that must still
                     // give the ring category.
                     return u"Item Class: Rings\nRarity: Rare\n"_s + QString(100000, u'x') +
                            u"\nTwo-Stone Ring"_s;
                 },
                 [](const auto &item) {
                     ASSERT_TRUE(item);
                     EXPECT_EQ(item->name.size(), 100000);
                     EXPECT_EQ(item->category, u"Ring"_s);
                 }},
        BadInput{"LongMagicNameOfManyWords",
                 []() -> QString {
                     // A magic name of 10000 repeated "Two-Stone " words before "Ring" must still
                     // resolve to one base type, not to the whole name.
                     return u"Item Class: Rings\nRarity: Magic\n"_s + u"Two-Stone "_s.repeated(10000) +
                            u"Ring"_s;
                 },
                 [](const auto &item) {
                     ASSERT_TRUE(item);
                     EXPECT_EQ(item->baseType, u"Two-Stone Ring"_s);
                 }},
        BadInput{"LongModifierLineOfOpenRanges",
                 []() -> QString { return ringHeader + u"1("_s.repeated(50000) + u"\n+40 to Strength"_s; },
                 [](const auto &item) {
                     // The line of 50000 unclosed "1(" ranges matches nothing. The single stat
                     // comes from the next line, in its database form with the number replaced by
                     // #.
                     ASSERT_TRUE(item);
                     ASSERT_EQ(allStats(*item).size(), 1);
                     EXPECT_EQ(allStats(*item).first().statRef, u"+# to Strength"_s);
                 }},
        BadInput{"LongLinesOfNumbersAndText",
                 []() -> QString {
                     // Three long lines: 15000 copies of "+1% to " with no stat name, 100000
                     // nines, and a Quality line of 100000 sevens.
                     return ringHeader + u"+1% to "_s.repeated(15000) + u"\n"_s + QString(100000, u'9') +
                            u"\nQuality: "_s + QString(100000, u'7');
                 },
                 [](const auto &item) {
                     ASSERT_TRUE(item);
                     EXPECT_EQ(item->quality, std::nullopt); // too many digits for an integer
                     // None of the long lines is taken as a modifier.
                     EXPECT_TRUE(item->modifiers.isEmpty());
                 }},
        BadInput{"NulBytes",
                 []() -> QString {
                     // NULs sit inside the class line, the name and two modifier lines. The _s
                     // literal takes its length from the array, so they survive into the QString.
                     return u"Item Class: Rings\0\nRarity: Rare\nStorm\0Knuckle\nTwo-Stone "
                            u"Ring\n--------\n+40 to\0 Strength\n"
                            u"+40 to Strength\0\n+40 to Strength"_s;
                 },
                 [](const auto &item) {
                     ASSERT_TRUE(item);
                     // The name keeps its inner NUL, and a class line with a trailing NUL still
                     // gives the Ring category.
                     EXPECT_EQ(item->name, u"Storm\0Knuckle"_s);
                     EXPECT_EQ(item->category, u"Ring"_s);
                     ASSERT_EQ(allStats(*item).size(), 1); // only the clean line matches
                 }},
        BadInput{"InvalidUtf8",
                 []() -> QString {
                     // fromUtf8 turns the malformed byte sequences into replacement characters, in
                     // the name and in the first modifier line.
                     return QString::fromUtf8(
                         "Item Class: Rings\nRarity: Rare\n\xC3\x28\xFF\nTwo-Stone Ring\n--------\n"
                         "+40 to \xE2\x82 Strength\n+40 to Strength\n");
                 },
                 [](const auto &item) {
                     ASSERT_TRUE(item);
                     EXPECT_TRUE(item->name.contains(QChar::ReplacementCharacter));
                     // Only the untouched "+40 to Strength" line matches, not the one with a
                     // replaced byte.
                     EXPECT_EQ(allStats(*item).size(), 1);
                 }},
        BadInput{"LoneSurrogates",
                 []() -> QString {
                     // The blank after "12" becomes a lone high surrogate, an invalid UTF-16 unit,
                     // on a line between two valid modifiers.
                     QString text = ringHeader + u"+40 to Strength\n12 \n+38% to Fire Resistance"_s;
                     text[text.indexOf(u"12 ") + 2] = QChar(0xD800);
                     return text;
                 },
                 [](const auto &item) {
                     ASSERT_TRUE(item);
                     // Requires only that at least one valid modifier still matches, not which
                     // ones.
                     EXPECT_GE(allStats(*item).size(), 1);
                 }},
        BadInput{"ThirtyDigitNumbers",
                 []() -> QString {
                     // Thirty digits overflow every integer type but still fit a double.
                     return ringHeader + u"Item Level: 123456789012345678901234567890\n"
                                         u"Armour: 123456789012345678901234567890\n"
                                         u"Attacks per Second: 123456789012345678901234567890\n--------\n"
                                         u"+123456789012345678901234567890 to Strength\n"_s;
                 },
                 [](const auto &item) {
                     ASSERT_TRUE(item);
                     // Integer fields drop the value. Attack speed and the stat roll are doubles
                     // and keep it rounded to 1.2345678901234568e29.
                     EXPECT_EQ(item->itemLevel, std::nullopt);
                     EXPECT_EQ(item->armourAR, std::nullopt);
                     EXPECT_DOUBLE_EQ(*item->weaponAS, 1.2345678901234568e29);
                     ASSERT_EQ(allStats(*item).size(), 1);
                     EXPECT_DOUBLE_EQ(allStats(*item).first().roll->value, 1.2345678901234568e29);
                 }},
        BadInput{
            "TierMarkerWithoutDigits",
            []() -> QString {
                // A map name whose tier marker has nothing between "Tier " and ")".
                return u"Item Class: Maps\nRarity: Normal\nJungle Valley Map (Tier )\n--------\nItem Level: 83"_s;
            },
            [](const auto &item) {
                ASSERT_TRUE(item);
                EXPECT_EQ(item->name, u"Jungle Valley Map (Tier )"_s);
                EXPECT_EQ(item->category, u"Map"_s);
                // The map still has map info, but its tier is absent rather than zero.
                EXPECT_EQ(item->mapInfo->tier, std::nullopt);
            }},
        BadInput{"SocketsLineWithoutSockets",
                 []() -> QString {
                     // Three Sockets lines: one blank after the colon, several blanks, and none.
                     return ringHeader + u"Sockets: \n--------\nSockets:    \n--------\nSockets:"_s;
                 },
                 [](const auto &item) {
                     ASSERT_TRUE(item);
                     EXPECT_EQ(item->sockets, std::nullopt); // the trimmed line lacks the prefix's blank
                 }},
        BadInput{"ItemLevelOfSixtyFourBits",
                 []() -> QString {
                     // The largest qint64 as item level, and as quality with its "+" and "%"
                     // around it.
                     return ringHeader + u"Item Level: 9223372036854775807\nQuality: +9223372036854775807%"_s;
                 },
                 [](const auto &item) {
                     ASSERT_TRUE(item);
                     // Both values parse exactly to 9223372036854775807, unlike the thirty-digit
                     // case.
                     EXPECT_EQ(item->itemLevel, std::numeric_limits<qint64>::max());
                     EXPECT_EQ(item->quality, std::numeric_limits<qint64>::max());
                 }},
        BadInput{"DamageAtTheEdgeOfDoubles",
                 []() -> QString {
                     // 1e308 is close to the largest double, about 1.8e308. Physical damage has
                     // one range and elemental damage has two.
                     return ringHeader +
                            u"Physical Damage: 1e308-1e308\nElemental Damage: 1e308-1e308, 1e308-1e308"_s;
                 },
                 [](const auto &item) {
                     ASSERT_TRUE(item);
                     // The single physical range stays finite at 1e308.
                     EXPECT_EQ(item->weaponPHYSICAL, 1e308);
                     EXPECT_EQ(item->weaponELEMENTAL, std::nullopt); // the sum is beyond any double
                 }},
        BadInput{"MagicNameOfOneBaseRepeatedToTheTextLimit",
                 []() -> QString {
                     // 11000 copies of "Mitts " make 66000 characters. They are cut to
                     // ItemTextLimit::maxLength, so the text ends at the limit and its last word
                     // may be cut.
                     return QString(u"Item Class: Gloves\nRarity: Magic\n"_s + u"Mitts "_s.repeated(11000))
                         .left(ItemTextLimit::maxLength);
                 },
                 [](const auto &item) {
                     ASSERT_TRUE(item);
                     // However many repeats there are, and even with a cut last word, the base
                     // type is the single "Mitts" in the Gloves category.
                     EXPECT_EQ(item->baseType, u"Mitts"_s);
                     EXPECT_EQ(item->category, u"Gloves"_s);
                 }},
        BadInput{"SeparatorLookalikes",
                 []() -> QString { return ringHeader + u"-------\n---------\n - - - -\n--------"_s; },
                 [](const auto &item) {
                     ASSERT_TRUE(item);
                     // The seven-dash line, first after the header's separator, is read as the
                     // sub-category text.
                     EXPECT_EQ(item->subCategoryText, u"-------"_s);
                 }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
