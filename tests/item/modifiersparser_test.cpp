// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/printers.h"
#include "common/testdatabase.h"
#include "common/testpaths.h"
#include "data/poedatabase.h"
#include "item/modifiersparser.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ModifiersParser::ParsedValue;

namespace {

// ---- Placeholder text and values --------------------------------------------------------

struct PlaceholderCase
{
    // Used both as the printed case name and, through the name generator given to
    // INSTANTIATE_TEST_SUITE_P, as the test's name suffix. GoogleTest accepts only letters, digits
    // and underscores there, so each name is one CamelCase word.
    const char *name;
    // Input handed unchanged to replaceNumbersWithPlaceholdersAdvanced.
    QString line;
    // Expected placeholder text. Each number, together with its sign and any bracketed range right
    // after it, collapses to one '#'. So "+45(40-50)" becomes "#", not "+#".
    QString placeholder;
    // Expected values in the order the numbers appear in the line. The inline capacity of 4 covers
    // every case here. The equality check compares element by element, so order and count both
    // matter.
    QVarLengthArray<ParsedValue, 4> values;
};

// Found by argument-dependent lookup in this namespace. GoogleTest calls it when it reports a
// failing parameter, so the output shows the case name instead of a byte dump of the struct.
void PrintTo(const PlaceholderCase &c, std::ostream *os)
{
    *os << c.name;
}

// Empty fixture: TestWithParam only supplies GetParam(), which returns the PlaceholderCase of the
// current instantiation.
class Placeholders : public ::testing::TestWithParam<PlaceholderCase>
{
};

TEST_P(Placeholders, ReplaceEveryNumberAndItsRange)
{
    // One call yields both the placeholder string and the parsed values, so the two checks below
    // see the same result.
    const auto result = ModifiersParser::replaceNumbersWithPlaceholdersAdvanced(GetParam().line);
    EXPECT_EQ(result.placeholderString, GetParam().placeholder);
    EXPECT_EQ(result.values, GetParam().values);
}

// Builds a value that had no bracket after it. The fields follow ParsedValue's aggregate order:
// value, lower end, upper end, the range-present flag (false here), then the decimal-point flag.
ParsedValue plain(double v, bool decimalPoint = false)
{
    return {v, std::nullopt, std::nullopt, false, decimalPoint};
}

// Builds a value that had a bracket after it. The range-present flag is true even when both ends
// are nullopt, as "+5()" yields. The decimal-point flag is always false, so no case pairs a
// decimal number with a range.
ParsedValue ranged(double v, std::optional<double> min, std::optional<double> max)
{
    return {v, min, max, true, false};
}

// The cases trace the number rules. In "-12--9" the first dash after 12 separates the ends and the
// next is the sign of -9. "(1)2" replaces only the 1, since a digit right after ')' stays text. A
// bracket of 64 characters still counts as an empty range but 65 does not. Thirty digits parse to
// the nearest double. The emoji case checks that the two UTF-16 units of a surrogate pair do not
// shift where later numbers are cut out.
INSTANTIATE_TEST_SUITE_P(
    Lines, Placeholders,
    ::testing::Values(
        PlaceholderCase{"RangeAfterTheNumber",
                        u"+45(40-50) to maximum Life"_s,
                        u"# to maximum Life"_s,
                        {ranged(45, 40, 50)}},
        PlaceholderCase{"TwoNumbersWithRanges",
                        u"Adds 3(2-4) to 7(6-8) Fire Damage"_s,
                        u"Adds # to # Fire Damage"_s,
                        {ranged(3, 2, 4), ranged(7, 6, 8)}},
        PlaceholderCase{"FixedRange", u"+10(10) to Strength"_s, u"# to Strength"_s, {ranged(10, 10, 10)}},
        PlaceholderCase{"NumberWithoutRange",
                        u"Socketed Gems are Supported by Level 20 Fork"_s,
                        u"Socketed Gems are Supported by Level # Fork"_s,
                        {plain(20)}},
        PlaceholderCase{
            "SignIsPartOfTheNumber", u"-9% to Chaos Resistance"_s, u"#% to Chaos Resistance"_s, {plain(-9)}},
        PlaceholderCase{"DecimalNumber",
                        u"Regenerate 1.5% of Life per second"_s,
                        u"Regenerate #% of Life per second"_s,
                        {plain(1.5, true)}},
        PlaceholderCase{"NegativeRangeEnds",
                        u"Players have -10(-12--9)% to all maximum Resistances"_s,
                        u"Players have #% to all maximum Resistances"_s,
                        {ranged(-10, -12, -9)}},
        PlaceholderCase{"NegativeLowerEndOnly",
                        u"-9(-12-3)% maximum Player Resistances"_s,
                        u"#% maximum Player Resistances"_s,
                        {ranged(-9, -12, 3)}},
        PlaceholderCase{"SignedUpperEnd", u"+5(+3-+7) to Strength"_s, u"# to Strength"_s, {ranged(5, 3, 7)}},
        PlaceholderCase{
            "EmptyRange", u"+5() to Strength"_s, u"# to Strength"_s, {ranged(5, std::nullopt, std::nullopt)}},
        // A range end is at most 64 characters long; longer bracketed text stays text.
        PlaceholderCase{"LongBracketedTextIsNoRange",
                        u"5("_s + QString(65, u'a') + u")"_s,
                        u"#("_s + QString(65, u'a') + u")"_s,
                        {plain(5)}},
        PlaceholderCase{"BracketedTextWithinTheBoundIsARange",
                        u"5("_s + QString(64, u'a') + u")"_s,
                        u"#"_s,
                        {ranged(5, std::nullopt, std::nullopt)}},
        PlaceholderCase{"NoNumbers",
                        u"Players are Cursed with Temporal Chains"_s,
                        u"Players are Cursed with Temporal Chains"_s,
                        {}},
        PlaceholderCase{"NumberAfterAClosingBracketIsText",
                        u"Has (1)2 Abyssal Sockets"_s,
                        u"Has (#)2 Abyssal Sockets"_s,
                        {plain(1)}},
        PlaceholderCase{"ThirtyDigits",
                        u"+123456789012345678901234567890 to Strength"_s,
                        u"# to Strength"_s,
                        {plain(1.2345678901234568e29)}},
        PlaceholderCase{"PositionsCountUtf16Units",
                        u"\U0001F525 12% \u2014 Unscalable 3"_s,
                        u"\U0001F525 #% \u2014 Unscalable #"_s,
                        {plain(12), plain(3)}}),
    [](const auto &info) { return std::string(info.param.name); });

// Runs of lines are looked up by their lines' own placeholders, joined: every run of the
// item texts the tests and the shared fixtures hold must read the same either way.
TEST(Placeholders, OfJoinedLinesAreTheLinesOwnJoined)
{
    // The repository's own test tree is always scanned. The shared fixture directory is added only
    // when TestPaths reports it exists.
    QStringList dirs{TestPaths::sourceDir() + u"/tests"_s};
    if (TestPaths::hasSharedFixtures())
        dirs.append(TestPaths::sharedFixturesDir());
    // Counts the line pairs compared, so the final check can fail when too few files were found
    // instead of passing with nothing tested.
    int runs = 0;
    for (const QString &dir : std::as_const(dirs)) {
        // Recursive walk that yields only regular files whose names end in ".txt".
        QDirIterator it(dir, {u"*.txt"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // Skips files larger than 1 MiB (1 << 20 = 1048576 bytes) and files that fail to open.
            // Skipped files add nothing to runs.
            if (file.size() > (qint64(1) << 20) || !file.open(QIODevice::ReadOnly))
                continue;
            // Splits on '\n' only, so a '\r' from CRLF endings stays at the end of each line. A
            // trailing newline yields a final empty line, which still gets paired with the line
            // before it.
            const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
            // Stops one line short of the end so lines.at(i + 1) stays in range; a file of one
            // line contributes no pairs.
            for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
                // Joins two neighbouring lines the way a two-line stat is joined before lookup.
                const QString run = lines.at(i) + u'\n' + lines.at(i + 1);
                const auto joined = ModifiersParser::replaceNumbersWithPlaceholdersAdvanced(run);
                const auto first = ModifiersParser::replaceNumbersWithPlaceholdersAdvanced(lines.at(i));
                const auto second = ModifiersParser::replaceNumbersWithPlaceholdersAdvanced(lines.at(i + 1));
                // Placeholder replacement must never reach across the '\n'. A number ending one
                // line and one starting the next would otherwise merge or shift. The streamed file
                // name and run locate any failing pair.
                EXPECT_EQ(joined.placeholderString,
                          first.placeholderString + u'\n' + second.placeholderString)
                    << file.fileName().toStdString() << ": " << run.toStdString();
                ++runs;
            }
        }
    }
    // Requires at least 1000 compared pairs, so an empty or missing fixture tree fails the test
    // instead of passing it.
    EXPECT_GE(runs, 1000);
}

// ---- Matching against the fixture database ----------------------------------------------

class ModifiersParserTest : public ::testing::Test
{
protected:
    // Defaults to a rare Ring. Callers pass other rarities or categories (Wand, Flask, Map, Jewel)
    // because matching and roll bounds depend on both.
    static ParsedItem item(std::optional<ItemRarity> rarity = ItemRarity::rare,
                           std::optional<QString> category = u"Ring"_s)
    {
        ParsedItem i;
        i.name = u"Test"_s;
        i.rarity = rarity;
        i.category = std::move(category);
        return i;
    }

    // The item is taken by value and parse appends to its modifiers. Each call therefore starts
    // from a fresh item unless one is passed in, and the filled copy is returned.
    static ParsedItem parsed(const QStringList &section, ParsedItem i = item())
    {
        ModifiersParser::parse(TestDatabase::fixture(), section, i);
        return i;
    }

    // The only stat of the item; fails the test when there is not exactly one.
    static ParsedStat onlyStat(const ParsedItem &i)
    {
        // Uses EXPECT rather than ASSERT because ASSERT macros only work in functions returning
        // void, and this one returns a stat.
        EXPECT_EQ(i.modifiers.size(), 1);
        // Guards both levels before indexing. On a wrong count it records a failure and returns a
        // default ParsedStat, so the caller's later checks fail rather than read an empty list.
        if (i.modifiers.size() != 1 || i.modifiers.first().stats.size() != 1) {
            ADD_FAILURE() << "expected one stat";
            return {};
        }
        return i.modifiers.first().stats.first();
    }
};

TEST_F(ModifiersParserTest, CraftedLineKeepsItsSuffixInTheText)
{
    // The "(crafted)" suffix decides the modifier type and the trade id prefix. It is stripped for
    // the lookup (statRef has none) but kept in text, which holds the line as given.
    const ParsedItem i = parsed({u"+25 to maximum Life (crafted)"_s});
    ASSERT_EQ(i.modifiers.size(), 1);
    EXPECT_EQ(i.modifiers.first().type, ModifierType::crafted);
    const ParsedStat s = i.modifiers.first().stats.first();
    EXPECT_EQ(s.statRef, u"+# to maximum Life"_s);
    EXPECT_EQ(s.text, u"+25 to maximum Life (crafted)"_s);
    EXPECT_EQ(s.tradeId, QStringList{u"crafted.stat_3299347043"_s});
    // A crafted stat is expected to come out disabled, and with a roll percentage of 0.8 rather
    // than any other value.
    EXPECT_TRUE(s.disabled);
    EXPECT_FALSE(s.isNegated);
    EXPECT_FALSE(s.isHidden);
    EXPECT_EQ(s.minRollPercentage, 0.8);
}

TEST_F(ModifiersParserTest, EveryKindSuffixGivesItsType)
{
    // The lone "#" matches nothing and adds no modifier.
    const ParsedItem i =
        parsed({u"#"_s, u"+5 to Strength (enchant)"_s, u"+5 to Strength (scourge)"_s,
                u"+5 to Strength (implicit)"_s, u"+5 to Strength (fractured)"_s,
                u"+5 to Strength (crafted)"_s, u"+5 to Strength"_s, u"+5 to Strength (veiled)"_s});
    // Strength has no enchant or scourge ids, and "(veiled)" is no kind suffix: those lines are dropped.
    QList<ModifierType> types;
    for (const ParsedModifier &m : i.modifiers)
        types.append(m.type);
    // The surviving kinds keep the order of their lines: implicit, fractured, crafted, then
    // explicit for the line without a suffix.
    EXPECT_EQ(types, (QList<ModifierType>{ModifierType::implicit, ModifierType::fractured,
                                          ModifierType::crafted, ModifierType::explicit_}));
    // Any fractured line sets the item-level flag.
    EXPECT_TRUE(i.isFractured);
}

TEST_F(ModifiersParserTest, FracturedLineFallsBackToExplicitIds)
{
    // No fractured id exists for this stat, so the fractured line takes the explicit id yet keeps
    // the fractured type.
    const ParsedItem i = parsed({u"12% increased Mana Regeneration Rate (fractured)"_s});
    ASSERT_EQ(i.modifiers.size(), 1);
    EXPECT_EQ(i.modifiers.first().type, ModifierType::fractured);
    EXPECT_EQ(i.modifiers.first().stats.first().tradeId, QStringList{u"explicit.stat_789117908"_s});
    EXPECT_TRUE(i.isFractured);
}

TEST_F(ModifiersParserTest, LineWithoutIdsForItsKindIsDropped)
{
    // Unlike fractured, a crafted line with no crafted id does not fall back to explicit ids; it
    // is dropped, and the item flag stays false.
    const ParsedItem i = parsed({u"12% increased Mana Regeneration Rate (crafted)"_s});
    EXPECT_TRUE(i.modifiers.isEmpty());
    EXPECT_FALSE(i.isFractured);
}

TEST_F(ModifiersParserTest, LineWithoutNumbersHasNoRoll)
{
    // With no number to replace, the lookup key is the line itself and the stat carries no roll.
    const ParsedStat s = onlyStat(parsed({u"All Monster Damage from Hits always Ignites"_s}));
    EXPECT_EQ(s.statRef, u"All Monster Damage from Hits always Ignites"_s);
    EXPECT_EQ(s.roll, std::nullopt);
}

TEST_F(ModifiersParserTest, WordingWithoutANumberStandsForTheValueItsMatcherCarries)
{
    // The numberless wording resolves to the chance stat with an implied value of 100. As a rare
    // with no range, its minimum is 100 - 10% = 90.
    const ParsedStat always = onlyStat(parsed({u"Gain a Frenzy Charge on Kill"_s}));
    EXPECT_EQ(always.statRef, u"#% chance to gain a Frenzy Charge on Kill"_s);
    ASSERT_TRUE(always.roll);
    EXPECT_EQ(always.roll->value, 100);
    EXPECT_EQ(always.roll->min, 90); // a rare's roll without a range: within 10 %

    // The same stat reached through its numbered wording reads the number from the line instead.
    const ParsedStat chance = onlyStat(parsed({u"12% chance to gain a Frenzy Charge on Kill"_s}));
    ASSERT_TRUE(chance.roll);
    EXPECT_EQ(chance.roll->value, 12);
}

TEST_F(ModifiersParserTest, MatcherWithALiteralNumberIsFoundByTheLineText)
{
    // The stat text holds a literal 20, yet the line still resolves to the '#' key with 20 as its
    // roll.
    const ParsedStat s = onlyStat(parsed({u"Socketed Gems are Supported by Level 20 Fork"_s}));
    EXPECT_EQ(s.statRef, u"Socketed Gems are Supported by Level # Fork"_s);
    ASSERT_TRUE(s.roll);
    EXPECT_EQ(s.roll->value, 20);
}

TEST_F(ModifiersParserTest, RollWithoutRangeGetsTenPercentBoundsUnlessUnique)
{
    // For a rare without a range, bounds are value ±10%: 40 gives 36..44. min takes the lower
    // bound, and max stays unset.
    const ParsedStat rare = onlyStat(parsed({u"+40 to Strength"_s}));
    ASSERT_TRUE(rare.roll);
    EXPECT_EQ(rare.roll->value, 40);
    EXPECT_EQ(rare.roll->bounds, (StatBounds{36, 44}));
    EXPECT_EQ(rare.roll->min, 36);
    EXPECT_EQ(rare.roll->max, std::nullopt);
    EXPECT_FALSE(rare.roll->dp);

    // For a negative value the ±10% still spans both sides: -10 gives -11..-9. min is the more
    // negative end.
    const ParsedStat negative = onlyStat(parsed({u"-10% to Fire Resistance"_s}));
    ASSERT_TRUE(negative.roll);
    // Compared within a few ULPs, since -10 scaled by 1.1 or 0.9 need not be an exact double.
    EXPECT_DOUBLE_EQ(negative.roll->bounds->min, -11);
    EXPECT_DOUBLE_EQ(negative.roll->bounds->max, -9);
    EXPECT_DOUBLE_EQ(*negative.roll->min, -11);

    // A unique gets no implied bounds and no minimum from its value alone.
    const ParsedStat unique = onlyStat(parsed({u"+40 to Strength"_s}, item(ItemRarity::unique)));
    ASSERT_TRUE(unique.roll);
    EXPECT_EQ(unique.roll->bounds, std::nullopt);
    EXPECT_EQ(unique.roll->min, std::nullopt);
}

TEST_F(ModifiersParserTest, RollRangeOfAnAdvancedCopyGivesBoundsAndMin)
{
    // A bracketed range gives bounds and min even on a unique, where a bare number gives none. The
    // upper end does not become max.
    const ParsedStat s = onlyStat(parsed({u"+45(40-50) to maximum Life"_s}, item(ItemRarity::unique)));
    ASSERT_TRUE(s.roll);
    EXPECT_EQ(s.roll->value, 45);
    EXPECT_EQ(s.roll->min, 40);
    EXPECT_EQ(s.roll->bounds, (StatBounds{40, 50}));
    EXPECT_EQ(s.roll->max, std::nullopt);
}

TEST_F(ModifiersParserTest, DecimalPointSetsDp)
{
    const ParsedStat s = onlyStat(parsed({u"Regenerate 1.5% of Life per second"_s}));
    ASSERT_TRUE(s.roll);
    // dp follows the literal text: "1.5" has a decimal point.
    EXPECT_EQ(s.roll->value, 1.5);
    EXPECT_TRUE(s.roll->dp);
    // The stat record's own flag does not decide: a whole number on a decimal stat has no point.
    const ParsedStat whole = onlyStat(parsed({u"Regenerate 2% of Life per second"_s}));
    EXPECT_FALSE(whole.roll->dp);
}

TEST_F(ModifiersParserTest, TradeInvertFollowsTheMatcherNegationAndTheStat)
{
    struct Case
    {
        QString line;
        bool tradeInvert;
    };
    // tradeInvert acts as an XOR of two switches: a negated wording ("reduced") and a stat that is
    // itself inverted. Both give true alone; with both set they cancel to false.
    const QList<Case> cases{
        {u"12% increased Mana Regeneration Rate"_s, false}, // not inverted, plain matcher
        {u"12% reduced Mana Regeneration Rate"_s, true},    // negated matcher
        {u"8% reduced Mana Cost of Skills"_s, true},        // inverted stat, plain matcher
        {u"8% increased Mana Cost of Skills"_s, false},     // inverted stat, negated matcher
    };
    for (const Case &c : cases) {
        const ParsedStat s = onlyStat(parsed({c.line}));
        ASSERT_TRUE(s.roll) << c.line.toStdString();
        EXPECT_EQ(s.roll->tradeInvert, c.tradeInvert) << c.line.toStdString();
    }
}

TEST_F(ModifiersParserTest, GroupsResolveByTheItemCategory)
{
    // On a Wand the attack speed line resolves to the local stat and id. On the default Ring the
    // same wording gives the global one.
    const ParsedStat onWeapon =
        onlyStat(parsed({u"18% increased Attack Speed"_s}, item(ItemRarity::rare, u"Wand"_s)));
    EXPECT_EQ(onWeapon.statRef, u"#% increased Attack Speed (Local)"_s);
    EXPECT_EQ(onWeapon.tradeId, QStringList{u"explicit.stat_210067635"_s});
    const ParsedStat onRing = onlyStat(parsed({u"7% increased Attack Speed"_s}));
    EXPECT_EQ(onRing.statRef, u"#% increased Attack Speed"_s);
    EXPECT_EQ(onRing.tradeId, QStringList{u"explicit.stat_681332047"_s});
}

TEST_F(ModifiersParserTest, StatsMergeIntoExistingModifiersOfTheirType)
{
    ParsedItem i = item();
    // All three calls fill the same item. Later calls add stats to the modifier of the matching
    // type instead of opening a second one.
    ModifiersParser::parse(TestDatabase::fixture(), {u"+14% to Cold and Lightning Resistances (implicit)"_s},
                           i);
    ModifiersParser::parse(TestDatabase::fixture(), {u"+40 to Strength"_s, u"+5 to Strength (implicit)"_s},
                           i);
    // The unmatched line adds nothing; the matched line after it still joins the explicit
    // modifier.
    ModifiersParser::parse(TestDatabase::fixture(), {u"not a modifier"_s, u"+38% to Fire Resistance"_s}, i);
    ASSERT_EQ(i.modifiers.size(), 2);
    EXPECT_EQ(i.modifiers.at(0).type, ModifierType::implicit);
    EXPECT_EQ(i.modifiers.at(0).stats.size(), 2);
    EXPECT_EQ(i.modifiers.at(1).type, ModifierType::explicit_);
    QStringList explicitTexts;
    for (const ParsedStat &s : i.modifiers.at(1).stats)
        explicitTexts.append(s.text);
    // Explicit stats keep the order they were parsed in, across separate parse calls.
    EXPECT_EQ(explicitTexts, (QStringList{u"+40 to Strength"_s, u"+38% to Fire Resistance"_s}));
}

TEST_F(ModifiersParserTest, UnmatchedLinesLeaveTheModifiersUnchanged)
{
    // Item info, a modifier header, a bracketed description and a section label. None is a stat,
    // so all four leave the modifiers empty.
    const ParsedItem i =
        parsed({u"Item Level: 84"_s, u"{ Prefix Modifier \"Icy\" (Tier: 8) \u2014 Damage }"_s,
                u"(Ignite deals Fire Damage over time)"_s, u"Requirements:"_s});
    EXPECT_TRUE(i.modifiers.isEmpty());
}

TEST_F(ModifiersParserTest, UnscalableValueMarkerIsLeftOutOfTheLookUp)
{
    const QString line = u"All Monster Damage from Hits always Ignites \u2014 Unscalable Value"_s;
    // The "— Unscalable Value" tail is cut off before lookup but kept in text.
    const ParsedStat s = onlyStat(parsed({line}));
    EXPECT_EQ(s.statRef, u"All Monster Damage from Hits always Ignites"_s);
    EXPECT_EQ(s.text, line); // the stat keeps the line as copied

    const ParsedItem implicit =
        parsed({u"+12(10-15)% to Fire Resistance \u2014 Unscalable Value (implicit)"_s});
    ASSERT_EQ(implicit.modifiers.size(), 1);
    EXPECT_EQ(implicit.modifiers.first().type, ModifierType::implicit);
    EXPECT_EQ(implicit.modifiers.first().stats.first().roll->bounds, (StatBounds{10, 15}));
}

TEST_F(ModifiersParserTest, StatSpanningTwoLinesIsMatchedAsOne)
{
    // Neither Flask line matches alone, but joined with '\n' they match one stat. The Strength
    // line after them matches on its own.
    const ParsedItem i = parsed({u"Immunity to Freeze and Chill during Effect"_s,
                                 u"Removes Freeze and Chill on use"_s, u"+40 to Strength"_s},
                                item(ItemRarity::magic, u"Flask"_s));
    ASSERT_EQ(i.modifiers.size(), 1);
    const QList<ParsedStat> &stats = i.modifiers.first().stats;
    ASSERT_EQ(stats.size(), 2);
    EXPECT_EQ(stats.at(0).statRef, u"Immunity to Freeze and Chill during Effect"_s);
    // text of the joined stat keeps both lines with the newline between them.
    EXPECT_EQ(stats.at(0).text,
              u"Immunity to Freeze and Chill during Effect\nRemoves Freeze and Chill on use"_s);
    EXPECT_EQ(stats.at(0).tradeId, QStringList{u"explicit.stat_3838369929"_s});
    // Both stats land in the single explicit modifier.
    EXPECT_EQ(stats.at(1).statRef, u"+# to Strength"_s);
}

TEST_F(ModifiersParserTest, TwoLineStatsKeepTheirKind)
{
    // Both lines share the fractured suffix, so they join. The stat keeps both suffixes in text
    // and takes the fractured type.
    const ParsedItem fractured = parsed({u"Immunity to Freeze and Chill during Effect (fractured)"_s,
                                         u"Removes Freeze and Chill on use (fractured)"_s});
    ASSERT_EQ(fractured.modifiers.size(), 1);
    EXPECT_EQ(fractured.modifiers.first().type, ModifierType::fractured);
    EXPECT_EQ(
        fractured.modifiers.first().stats.first().text,
        u"Immunity to Freeze and Chill during Effect (fractured)\nRemoves Freeze and Chill on use (fractured)"_s);
    EXPECT_TRUE(fractured.isFractured);

    // Lines of different kinds are different modifiers: never joined.
    const ParsedItem mixed = parsed(
        {u"Immunity to Freeze and Chill during Effect"_s, u"Removes Freeze and Chill on use (crafted)"_s});
    // An unsuffixed line and a crafted line are not joined. Neither matches alone, so nothing is
    // added.
    EXPECT_TRUE(mixed.modifiers.isEmpty());
}

TEST_F(ModifiersParserTest, StatSpanningThreeLinesIsMatchedAsOne)
{
    // Three implicit lines match one Map stat. The text holds all three lines, hence two newlines;
    // the Strength line after them becomes a second stat.
    const ParsedItem i =
        parsed({u"Area is infested with Fungal Growths (implicit)"_s,
                u"Map's Item Quantity Modifiers also affect Blight Chest count at 25% value (implicit)"_s,
                u"Can be Anointed up to 3 times (implicit)"_s, u"+40 to Strength (implicit)"_s},
               item(ItemRarity::normal, u"Map"_s));
    ASSERT_EQ(i.modifiers.size(), 1);
    const QList<ParsedStat> &stats = i.modifiers.first().stats;
    ASSERT_EQ(stats.size(), 2);
    EXPECT_EQ(stats.at(0).tradeId, QStringList{u"implicit.stat_1"_s});
    EXPECT_EQ(stats.at(0).text.count(u'\n'), 2);
    EXPECT_EQ(stats.at(1).statRef, u"+# to Strength"_s);

    // Numbers with an advanced copy's roll ranges on the following lines are read as on any line.
    const ParsedItem ranged = parsed(
        {u"Area is infested with Fungal Growths (implicit)"_s,
         u"Map's Item Quantity Modifiers also affect Blight Chest count at 25(20-30)% value (implicit)"_s,
         u"Can be Anointed up to 3(1-3) times (implicit)"_s},
        item(ItemRarity::normal, u"Map"_s));
    ASSERT_EQ(ranged.modifiers.size(), 1);
    EXPECT_EQ(ranged.modifiers.first().stats.first().tradeId, QStringList{u"implicit.stat_1"_s});

    // A line of another kind ends the run.
    EXPECT_TRUE(parsed({u"Area is infested with Fungal Growths (implicit)"_s,
                        u"Map's Item Quantity Modifiers also affect Blight Chest count at 25% value"_s,
                        u"Can be Anointed up to 3 times (implicit)"_s})
                    .modifiers.isEmpty());
}

TEST_F(ModifiersParserTest, LinesThatMatchAloneAreNeverJoined)
{
    // "+40 to Strength" matches alone, so the following line is matched on its own too.
    const ParsedItem i =
        parsed({u"+40 to Strength"_s, u"+38% to Fire Resistance"_s, u"Removes Freeze and Chill on use"_s});
    ASSERT_EQ(i.modifiers.size(), 1);
    EXPECT_EQ(i.modifiers.first().stats.size(), 2);
    // Lines after one that matches nothing are matched on their own, in their turn.
    const ParsedItem afterUnknown =
        parsed({u"Requirements:"_s, u"+40 to Strength"_s, u"Immunity to Freeze and Chill during Effect"_s,
                u"Removes Freeze and Chill on use"_s},
               item(ItemRarity::magic, u"Flask"_s));
    ASSERT_EQ(afterUnknown.modifiers.size(), 1);
    ASSERT_EQ(afterUnknown.modifiers.first().stats.size(), 2);
    EXPECT_EQ(afterUnknown.modifiers.first().stats.at(0).statRef, u"+# to Strength"_s);
    EXPECT_EQ(afterUnknown.modifiers.first().stats.at(1).statRef,
              u"Immunity to Freeze and Chill during Effect"_s);
    // A first half at the end of a section has nothing to join.
    EXPECT_TRUE(parsed({u"Immunity to Freeze and Chill during Effect"_s}).modifiers.isEmpty());
}

TEST_F(ModifiersParserTest, AdvancedCopyHeaderGivesTheKindOfLinesWithoutASuffix)
{
    struct Row
    {
        const char *name;
        QString header;
        QString line;
        // A nullopt row expects the line to add no modifier at all.
        std::optional<ModifierType> expected; // nullopt: the line is dropped
    };
    const QString strength = u"+5(5-7) to Strength"_s;
    // Only the kind words before "Modifier" decide. A quoted name ("Implicit") or a tag after the
    // dash ("Fractured") changes nothing, and "Unique" maps to explicit. A line that is not a
    // header leaves the default of explicit.
    const Row rows[] = {
        {"implicit", u"{ Implicit Modifier }"_s, strength, ModifierType::implicit},
        {"implicit with tags", u"{ Implicit Modifier \u2014 Attribute }"_s, strength, ModifierType::implicit},
        {"corruption implicit", u"{ Corruption Implicit Modifier }"_s, strength, ModifierType::implicit},
        {"eldritch implicit", u"{ Searing Exarch Implicit Modifier (Greater) }"_s, strength,
         ModifierType::implicit},
        {"master crafted", u"{ Master Crafted Suffix Modifier \"of Craft\" (Rank: 2) \u2014 Attribute }"_s,
         strength, ModifierType::crafted},
        {"fractured", u"{ Fractured Prefix Modifier \"Hale\" (Tier: 1) }"_s, strength,
         ModifierType::fractured},
        {"enchant", u"{ Enchant Modifier }"_s, u"Used when Charges reach full"_s, ModifierType::enchant},
        {"scourge: no scourge ids for this stat", u"{ Scourge Modifier }"_s, strength, std::nullopt},
        {"prefix", u"{ Prefix Modifier \"Implicit\" (Tier: 1) \u2014 Fractured }"_s, strength,
         ModifierType::explicit_},
        {"unique", u"{ Unique Modifier }"_s, strength, ModifierType::explicit_},
        {"a suffix wins over the header", u"{ Implicit Modifier }"_s, u"+5 to Strength (crafted)"_s,
         ModifierType::crafted},
        {"a suffix wins, also beside the marker", u"{ Unique Modifier }"_s,
         u"+5 to Strength (implicit) \u2014 Unscalable Value"_s, ModifierType::implicit},
        {"no header", u"Item Level: 84"_s, strength, ModifierType::explicit_},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row parses the header followed by its line as one section. The header itself must
        // never become a stat, hence the check for one stat below.
        const ParsedItem i = parsed({row.header, row.line}, item(ItemRarity::rare, u"Flask"_s));
        if (!row.expected) {
            EXPECT_TRUE(i.modifiers.isEmpty());
            continue;
        }
        ASSERT_EQ(i.modifiers.size(), 1);
        EXPECT_EQ(i.modifiers.first().type, *row.expected);
        EXPECT_EQ(i.modifiers.first().stats.size(), 1);
    }

    // A header holds until the next one; the header lines themselves are no stats.
    const ParsedItem i = parsed({u"{ Implicit Modifier }"_s, u"+5 to Strength"_s, u"+6 to Dexterity"_s,
                                 u"{ Prefix Modifier \"Hale\" (Tier: 1) }"_s, u"+7 to Strength"_s});
    ASSERT_EQ(i.modifiers.size(), 2);
    EXPECT_EQ(i.modifiers.at(0).type, ModifierType::implicit);
    EXPECT_EQ(i.modifiers.at(0).stats.size(), 2);
    EXPECT_EQ(i.modifiers.at(1).type, ModifierType::explicit_);
    EXPECT_EQ(i.modifiers.at(1).stats.size(), 1);
}

TEST_F(ModifiersParserTest, RangeAfterAWordIsNoPartOfTheText)
{
    // A numeric bracket after a number gives its bounds. A bracket of words joined by a dash right
    // after a word is dropped from the lookup key, matching the Timeless Jewel stat.
    const ParsedStat s =
        onlyStat(parsed({u"Commissioned 65560(2000-160000) coins to commemorate Cadiro(Cadiro-Victario)"_s},
                        item(ItemRarity::unique, u"Jewel"_s)));
    EXPECT_EQ(s.statRef, u"Commissioned # coins to commemorate Cadiro"_s);
    EXPECT_EQ(s.tradeId, QStringList{u"explicit.pseudo_timeless_jewel_cadiro"_s});
    ASSERT_TRUE(s.roll);
    EXPECT_EQ(s.roll->value, 65560);
    EXPECT_EQ(s.roll->bounds, (StatBounds{2000, 160000}));
    // A range after several words follows a blank.
    const ParsedStat afterBlank =
        onlyStat(parsed({u"Commissioned 5 coins to commemorate Cadiro (Cadiro-Victario)"_s}));
    EXPECT_EQ(afterBlank.statRef, u"Commissioned # coins to commemorate Cadiro"_s);
    // Text in brackets that is no range of words stays.
    EXPECT_TRUE(parsed({u"Commissioned 65560 coins to commemorate Cadiro(Victario)"_s}).modifiers.isEmpty());
}

TEST(ModifierHeaders, NameAKindOnlyWhenTheLineIsAHeader)
{
    // A "Veiled" header names the veiled kind, although the "(veiled)" line suffix above sets no
    // type.
    EXPECT_EQ(ModifiersParser::modifierHeaderKind(u"{ Veiled Prefix Modifier }"), ModifierType::veiled);
    EXPECT_EQ(ModifiersParser::modifierHeaderKind(u"{ Scourge Modifier }"), ModifierType::scourge);
    EXPECT_EQ(ModifiersParser::modifierHeaderKind(u"{ Unique Modifier }"), ModifierType::explicit_);
    // Each string lacks one of these: an opening brace, a closing brace, the word "Modifier", or
    // any words between the braces.
    for (const QStringView notAHeader :
         {QStringView(u"{ Implicit Modifier"), QStringView(u"Implicit Modifier }"),
          QStringView(u"{ Implicit }"), QStringView(u"{  }"), QStringView(u"{ }"), QStringView(u"")})
        EXPECT_EQ(ModifiersParser::modifierHeaderKind(notAHeader), std::nullopt)
            << notAHeader.toString().toStdString();
}

TEST_F(ModifiersParserTest, WithoutADatabaseNothingMatches)
{
    // A default-constructed database has nothing to match against. Parse then adds no modifier and
    // leaves the item as it was.
    const PoEDatabase empty;
    ParsedItem i = item();
    ModifiersParser::parse(empty, {u"+40 to Strength"_s}, i);
    EXPECT_TRUE(i.modifiers.isEmpty());
}

} // namespace
