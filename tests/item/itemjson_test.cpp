// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// An item's JSON form (what tessivar-cli prints, and what the view model's item would be
// written as) reads back to the same item: for extreme values built by hand, and for every
// test, shared and hostile item text, as parsed and as set up.
#include "common/printers.h"
#include "common/testdatabase.h"
#include "common/testitems.h"
#include "common/testpaths.h"
#include "item/itemparser.h"
#include "item/itemsetupusecase.h"
#include "parsing/parseditemjson.h"
#include "platform/jsonread.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Writes the item with toJson and reads it back through JsonRead and parsedItemFromJson, so one
// equality check covers both directions of the round trip.
ParsedItem readBack(const ParsedItem &item)
{
    return parsedItemFromJson(JsonRead::parseObject(toJson(item)));
}

// One hand-built case: a name for the test and a change applied to an otherwise minimal ring.
struct Extreme
{
    const char *name;
    std::function<void(ParsedItem &)> change;
};

// Makes GoogleTest print the case by its name instead of dumping the bytes of the std::function.
void PrintTo(const Extreme &e, std::ostream *os)
{
    *os << e.name;
}

class ExtremeValues : public ::testing::TestWithParam<Extreme>
{
};

TEST_P(ExtremeValues, ReadBackUnchanged)
{
    ParsedItem item;
    item.name = u"Storm Knuckle"_s;
    item.rawText = u"Item Class: Rings"_s;
    // The change runs after the minimal fields are set, so each case differs from the base item
    // only in the fields it touches.
    GetParam().change(item);
    // On a failure the streamed JSON shows which value did not survive the trip.
    EXPECT_EQ(readBack(item), item) << toJson(item).toStdString();
}

// The ends of the 64-bit range, which a JSON number held as a double cannot carry exactly.
constexpr qint64 int64Max = std::numeric_limits<qint64>::max();
constexpr qint64 int64Min = std::numeric_limits<qint64>::min();

ParsedStat statWithRoll(double value)
{
    ParsedStat stat;
    stat.statRef = u"+# to Strength"_s;
    stat.text = u"+40 to Strength"_s;
    stat.tradeId = {u"explicit.stat_4080418644"_s};
    // Every number of the roll, both bounds included, takes the same value, so one extreme reaches
    // all of the roll's numeric fields at once.
    stat.roll = StatRoll{value, value, value, false, StatBounds{value, value}, false};
    return stat;
}

INSTANTIATE_TEST_SUITE_P(
    Items, ExtremeValues,
    ::testing::Values(Extreme{"LargestItemLevelAndQuality",
                              [](ParsedItem &i) {
                                  i.itemLevel = int64Max;
                                  i.quality = int64Max;
                              }},
                      Extreme{"SmallestIntegers",
                              [](ParsedItem &i) {
                                  i.armourAR = int64Min;
                                  i.armourBLOCK = int64Min + 1;
                              }},
                      Extreme{"IntegersBeyondADoublesPrecision",
                              [](ParsedItem &i) {
                                  // 2^53 + 1 is the smallest positive integer a double cannot
                                  // hold, so it reads back equal only if integers never pass
                                  // through a double.
                                  i.armourEV = (qint64(1) << 53) + 1;
                                  i.sockets = SocketsInfo{int64Max - 511, int64Max};
                                  i.mapInfo = MapInfo{};
                                  i.mapInfo->tier = int64Max;
                                  i.mapInfo->moreDivCards = int64Min;
                              }},
                      Extreme{"LargestAndSmallestDoubles",
                              [](ParsedItem &i) {
                                  i.weaponPHYSICAL = std::numeric_limits<double>::max();
                                  i.weaponELEMENTAL = -std::numeric_limits<double>::max();
                                  i.weaponCRIT = std::numeric_limits<double>::denorm_min();
                                  // 0.1 + 0.2 is not exactly 0.3 in binary, so a writer that
                                  // prints too few digits reads back a different double.
                                  i.weaponAS = 0.1 + 0.2;
                                  i.weaponRANGE = 1e15 + 0.5;
                              }},
                      Extreme{"RollsAtTheEdges",
                              [](ParsedItem &i) {
                                  i.modifiers = {ParsedModifier{
                                      ModifierType::explicit_,
                                      {statWithRoll(std::numeric_limits<double>::max()),
                                       statWithRoll(-1e-300), statWithRoll(9007199254740993.0)}}};
                              }},
                      Extreme{"LoneSurrogatesNulAndControlsInTexts",
                              [](ParsedItem &i) {
                                  // A lone high surrogate, an embedded NUL and a control
                                  // character: text that a strict UTF-16 to UTF-8 conversion or
                                  // C-string handling could drop or cut short.
                                  i.name = u"a"_s + QChar(0xD800) + u"\0b\x01"_s;
                                  i.rawText = QString(QChar(0xDFFF)) + u"Item Class: Rings"_s + QChar(0xDBFF);
                                  i.baseType = u"\"Two-Stone\" \\ Ring\t"_s;
                              }}),
    [](const auto &info) { return std::string(info.param.name); });

// An item text with where it came from.
struct Text
{
    QString name;
    QString text;
};

void PrintTo(const Text &t, std::ostream *os)
{
    *os << t.name.toStdString();
}

// Reads every .txt file of the directory in name order, naming each text by the prefix and the
// file name less its four-character ".txt" ending; a file that fails to open is skipped, and a
// missing directory gives an empty list.
QList<Text> textsIn(const QString &dir, const QString &prefix)
{
    QList<Text> texts;
    const QDir d(dir);
    for (const QString &file : d.entryList({u"*.txt"_s}, QDir::Files, QDir::Name)) {
        QFile f(d.filePath(file));
        if (f.open(QIODevice::ReadOnly))
            texts.append({prefix + file.chopped(4), QString::fromUtf8(f.readAll())});
    }
    return texts;
}

// Gathers the test items and the coverage, shared and hostile fixture texts; the prefixes keep
// same-named files from different sources apart.
QList<Text> allTexts()
{
    QList<Text> texts;
    for (const QString &name : TestItems::names())
        texts.append({u"test_"_s + name, TestItems::text(name)});
    texts += textsIn(TestPaths::sourceDir() + u"/tests/datagen/coverage"_s, u"coverage_"_s);
    texts += textsIn(TestPaths::sharedFixturesDir() + u"/items"_s, u"shared_"_s);
    texts += textsIn(TestPaths::sharedFixturesDir() + u"/hostile"_s, u"hostile_"_s);
    for (Text &t : texts)
        t.name.replace(u'-', u'_');
    return texts;
}

class ItemTexts : public ::testing::TestWithParam<Text>
{
};

TEST_P(ItemTexts, ReadBackUnchangedAsParsedAndAsSetUp)
{
    // Each text is parsed against both the fixture and the generated database, since the two can
    // turn the same text into different items.
    for (const PoEDatabase *db : {&TestDatabase::fixture(), &TestDatabase::generated()}) {
        const std::optional<ParsedItem> item = ItemParser(*db).parse(GetParam().text);
        // A text that this database does not take as an item has nothing to round-trip.
        if (!item)
            continue;
        EXPECT_EQ(readBack(*item), *item) << toJson(*item).toStdString();
        // Setting up changes rolls and enabled flags, so the set-up item is a second shape of the
        // same data to check.
        const ParsedItem setUp = ItemSetupUseCase::setup(*db, *item).item;
        EXPECT_EQ(readBack(setUp), setUp) << toJson(setUp).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ItemTexts, ::testing::ValuesIn(allTexts()),
                         [](const auto &info) { return info.param.name.toStdString(); });

} // namespace
