// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "data/resolvestat.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

DBStat stat(const QString &ref, QMap<QString, QStringList> ids)
{
    DBStat s;
    s.ref = ref;
    s.trade.ids = std::move(ids);
    return s;
}

// Builds a "select" group whose stats are named s0, s1, … and carry no trade ids. The test list
// may be longer or shorter than the stat count, which lets the table check entries that point past
// the last stat.
DBStatGroup selectGroup(QList<std::optional<QString>> test, int stats)
{
    DBStatGroup g;
    g.resolve.strat = u"select"_s;
    g.resolve.test = std::move(test);
    for (int i = 0; i < stats; ++i)
        g.stats.append(stat(u"s%1"_s.arg(i), {}));
    return g;
}

// Runs resolveStat and keeps only the chosen stat's ref, or nullopt when nothing is chosen. Most
// checks use explicit, so it is the default type.
std::optional<QString> resolvedRef(const DBStatGroup &g, const std::optional<QString> &category,
                                   ModifierType type = ModifierType::explicit_)
{
    const auto s = resolveStat(g, type, category);
    return s ? std::optional(s->ref) : std::nullopt;
}

// One table row: the group's test entries, how many stats it has, the item category to resolve
// for, and the ref expected back.
struct SelectCase
{
    const char *name;
    QList<std::optional<QString>> test;
    int stats;
    std::optional<QString> category;
    std::optional<QString> expected;
};

// GoogleTest prints a parameter through this overload, so a failing row shows its name and not the
// raw bytes of the struct.
void PrintTo(const SelectCase &c, std::ostream *os)
{
    *os << c.name;
}

class SelectGroups : public ::testing::TestWithParam<SelectCase>
{
};

// The rule the table checks: the index of the first entry that matches the category picks the
// stat. Failing that, the index of the null entry picks it, and failing both, the first stat. For
// example, in MatchBeyondStatsFallsToNull, {none, "Wand"} with one stat: "Wand" matches at index
// 1, but there is no s1, so the null entry at index 0 gives s0.
TEST_P(SelectGroups, PickTheStatOfTheFirstMatchingTestThenNullThenFirst)
{
    const SelectCase &c = GetParam();
    EXPECT_EQ(resolvedRef(selectGroup(c.test, c.stats), c.category), c.expected);
}

// Serves as an absent category, an absent expected ref and a null test entry alike.
const std::optional<QString> none;

INSTANTIATE_TEST_SUITE_P(
    Table, SelectGroups,
    ::testing::Values(
        SelectCase{"WandIsAWeapon", {u"WEAPON"_s, none}, 2, u"Wand"_s, u"s0"_s},
        SelectCase{"RingFallsToNull", {u"WEAPON"_s, none}, 2, u"Ring"_s, u"s1"_s},
        SelectCase{"NoCategoryFallsToNull", {u"WEAPON"_s, none}, 2, none, u"s1"_s},
        SelectCase{"ShieldIsArmour", {u"ARMOUR"_s, none}, 2, u"Shield"_s, u"s0"_s},
        SelectCase{"ExactCategory", {u"Ring"_s, u"Amulet"_s, none}, 3, u"Amulet"_s, u"s1"_s},
        SelectCase{"CategoryIsCaseSensitive", {u"ring"_s, none}, 2, u"Ring"_s, u"s1"_s},
        SelectCase{"MatchBeyondStatsFallsToNull", {none, u"Wand"_s}, 1, u"Wand"_s, u"s0"_s},
        SelectCase{"MatchAndNullBeyondStatsFallToFirst", {u"Ring"_s, u"Wand"_s, none}, 1, u"Wand"_s, u"s0"_s},
        SelectCase{"NoTestGivesFirst", {}, 2, u"Wand"_s, u"s0"_s},
        SelectCase{"EmptyGroupGivesNothing", {u"WEAPON"_s}, 0, u"Wand"_s, none}),
    [](const auto &info) { return std::string(info.param.name); });

// With "flag-merge", the result keeps the first stat's ref. For each type, its ids are the first
// stat's ids followed by the other stats' new ones: explicit becomes e.1 then e.2, the repeated
// e.1 from b is dropped, and a's implicit ids stay as they were.
TEST(MergeGroups, MergeIdentifiersOfAllCandidatesIntoACopyOfTheFirst)
{
    DBStatGroup g;
    g.resolve.strat = u"flag-merge"_s;
    g.stats = {stat(u"a"_s, {{u"explicit"_s, {u"e.1"_s}}, {u"implicit"_s, {u"i.1"_s}}}),
               stat(u"b"_s, {{u"explicit"_s, {u"e.2"_s, u"e.1"_s}}})};
    const auto s = resolveStat(g, ModifierType::explicit_, std::nullopt);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->ref, u"a"_s);
    EXPECT_EQ(s->trade.ids.value(u"explicit"_s), (QStringList{u"e.1"_s, u"e.2"_s}));
    EXPECT_EQ(s->trade.ids.value(u"implicit"_s), QStringList{u"i.1"_s});
}

// With "trivial-merge", only b has explicit ids, so b is the one candidate and wins. No stat has
// fractured ids, so that lookup falls back to the first stat.
TEST(MergeGroups, OneCandidateWinsAndOtherStrategiesFallBackToTheFirstStat)
{
    DBStatGroup g;
    g.resolve.strat = u"trivial-merge"_s;
    g.stats = {stat(u"a"_s, {{u"implicit"_s, {u"i.1"_s}}}), stat(u"b"_s, {{u"explicit"_s, {u"e.2"_s}}})};
    EXPECT_EQ(resolvedRef(g, none), u"b"_s);
    // No fractured fallback to explicit here: no candidate, so the first stat.
    EXPECT_EQ(resolvedRef(g, none, ModifierType::fractured), u"a"_s);

    // With a strategy name that matches no known strategy, the first stat is returned even though
    // b and c both have explicit ids.
    g.resolve.strat = u"something-else"_s;
    g.stats = {stat(u"a"_s, {}), stat(u"b"_s, {{u"explicit"_s, {u"e.1"_s}}}),
               stat(u"c"_s, {{u"explicit"_s, {u"e.2"_s}}})};
    EXPECT_EQ(resolvedRef(g, none),
              u"a"_s); // two candidates, not a merge: the group's first, not a candidate
}

// "WEAPON" and "ARMOUR" stand for sets of categories, such as Warstaff and Quiver. Any other word
// must equal the category exactly, case included. An absent category never passes, and the word
// "WEAPON" used as a category is not itself armour.
TEST(SelectTest, NamesWeaponsArmourOrOneCategory)
{
    EXPECT_TRUE(testItemCategory(u"Warstaff"_s, u"WEAPON"));
    EXPECT_TRUE(testItemCategory(u"Quiver"_s, u"ARMOUR"));
    EXPECT_FALSE(testItemCategory(u"Quiver"_s, u"WEAPON"));
    EXPECT_FALSE(testItemCategory(std::nullopt, u"WEAPON"));
    EXPECT_FALSE(testItemCategory(u"WEAPON"_s, u"ARMOUR"));
    EXPECT_TRUE(testItemCategory(u"Shield"_s, u"Shield"));
    EXPECT_FALSE(testItemCategory(u"Shield"_s, u"shield"));
}

} // namespace
