// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "data/basetype.h"
#include "data/dbstat.h"
#include "platform/error.h"
#include "platform/jsonread.h"
#include "platform/jsonwriter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct LineCase
{
    const char *name;
    const char *json;
    bool decodes;
};

void PrintTo(const LineCase &c, std::ostream *os)
{
    *os << c.name;
}

class BaseTypeLines : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(BaseTypeLines, DecodeOnlyWithTheirRequiredFields)
{
    EXPECT_EQ(BaseType::fromJsonLine(GetParam().json).has_value(), GetParam().decodes) << GetParam().json;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BaseTypeLines,
    ::testing::Values(
        LineCase{"Minimal", R"({"name":"n","refName":"r","namespace":"ITEM","icon":"i"})", true},
        LineCase{"NullOptionals",
                 R"({"name":"n","refName":"r","namespace":"ITEM","icon":"i","w":null,"disc":null})", true},
        LineCase{"UnknownKeysIgnored", R"({"name":"n","refName":"r","namespace":"ITEM","icon":"i","x":[1]})",
                 true},
        LineCase{"NoIcon", R"({"name":"n","refName":"r","namespace":"ITEM"})", false},
        LineCase{"GemWithoutMaxLevel",
                 R"({"name":"n","refName":"r","namespace":"ITEM","icon":"i","gem":{"vaal":true}})", false},
        LineCase{"UniqueWithoutBase",
                 R"({"name":"n","refName":"r","namespace":"UNIQUE","icon":"i","unique":{}})", false},
        LineCase{"CraftableWithoutCategory",
                 R"({"name":"n","refName":"r","namespace":"ITEM","icon":"i","craftable":{}})", false},
        LineCase{"WrongTypeForOptional",
                 R"({"name":"n","refName":"r","namespace":"ITEM","icon":"i","w":"2"})", false},
        LineCase{"FractionalInteger", R"({"name":"n","refName":"r","namespace":"ITEM","icon":"i","h":1.5})",
                 false},
        LineCase{"Array", R"([1,2])", false},
        LineCase{"Truncated", R"({"name":"n","refName":"r","nam)", false},
        LineCase{"InvalidUtf8",
                 "{\"name\":\"\xff\xfe\",\"refName\":\"r\",\"namespace\":\"ITEM\",\"icon\":\"i\"}", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BaseType, EncodesBackTheKeysItDecoded)
{
    const QByteArray line =
        R"({"name":"Map","refName":"Map","namespace":"ITEM","icon":"https://i/map.png","w":1,"h":1,)"
        R"("tradeTag":"map","exchangeable":true,"disc":{"hasImplicit":{"ref":"#% x"},"mapTier":"16"},)"
        R"("craftable":{"category":"Map"},"map":{"screenshot":"s"},"gem":{"maxLevel":20},"armour":{"ar":[1,2]}})";
    const auto decoded = BaseType::fromJsonLine(line);
    ASSERT_TRUE(decoded);
    JsonWriter w;
    writeJson(w, *decoded);
    EXPECT_EQ(w.data(), line);
}

TEST(DBStatOrGroup, TriesAGroupFirstThenAStat)
{
    const QJsonValue both = JsonRead::parse(
        R"({"resolve":{"strat":"select"},"stats":[],"ref":"r","matchers":[],"better":1,"trade":{"ids":{}}})");
    EXPECT_TRUE(std::holds_alternative<DBStatGroup>(dbStatOrGroupFromJson(both)));

    const QJsonValue single = JsonRead::parse(
        R"({"ref":"r","matchers":[{"string":"m","negate":true}],"better":1,"trade":{"inverted":true,"ids":{"explicit":["e.1"]}}})");
    const DBStatOrGroup stat = dbStatOrGroupFromJson(single);
    ASSERT_TRUE(std::holds_alternative<DBStat>(stat));
    EXPECT_EQ(std::get<DBStat>(stat).matchers.first().negate, true);
    EXPECT_EQ(std::get<DBStat>(stat).trade.inverted, true);

    try {
        dbStatOrGroupFromJson(
            JsonRead::parse(R"({"ref":"r","matchers":[],"trade":{"ids":{}}})")); // no "better"
        FAIL() << "expected a decoding error";
    } catch (const DecodingError &e) {
        EXPECT_EQ(e.description(), u"Unable to decode DBStat or DBStatGroup"_s);
    }
    EXPECT_FALSE(dbStatOrGroupFromJsonLine("[]"));
    EXPECT_FALSE(dbStatOrGroupFromJsonLine(
        R"({"ref":"r","matchers":[],"better":1,"trade":{"ids":{"explicit":"e"}}})"));
}

TEST(DBStatOrGroup, GroupTestKeepsNullEntries)
{
    const auto group = dbStatOrGroupFromJsonLine(
        R"({"resolve":{"strat":"select","test":["WEAPON",null],"kind":["a"]},"stats":[]})");
    ASSERT_TRUE(group && std::holds_alternative<DBStatGroup>(*group));
    const auto &test = std::get<DBStatGroup>(*group).resolve.test;
    ASSERT_TRUE(test);
    EXPECT_EQ(*test, (QList<std::optional<QString>>{u"WEAPON"_s, std::nullopt}));
}

// What the JSON decoder makes of a line, or nullopt when it is no record.
template<typename Record, typename Decode>
std::optional<Record> decodedWithADocument(QByteArrayView line, Decode decode)
{
    try {
        return decode(JsonRead::parse(line));
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

struct CompactCase
{
    const char *name;
    const char *json;
    bool readsCompact; // false: the compact reader leaves the line to the JSON decoder
};

void PrintTo(const CompactCase &c, std::ostream *os)
{
    *os << c.name;
}

class CompactBaseTypeLines : public ::testing::TestWithParam<CompactCase>
{
};

// Whatever the compact reader takes, it reads as the JSON decoder does, and a line it
// leaves still decodes.
TEST_P(CompactBaseTypeLines, ReadAsWithADocumentOrNotAtAll)
{
    const QByteArrayView line(GetParam().json);
    const std::optional<BaseType> expected = decodedWithADocument<BaseType>(
        line, [](const QJsonValue &v) { return BaseType::fromJson(JsonRead::toObject(v, {})); });
    const std::optional<BaseType> compact = BaseType::fromCompactLine(line);
    EXPECT_EQ(compact.has_value(), GetParam().readsCompact);
    if (compact) {
        EXPECT_EQ(compact, expected);
    }
    EXPECT_EQ(BaseType::fromJsonLine(line), expected);
}

#define BASE_TYPE(rest) R"({"name":"n","refName":"r","namespace":"ITEM","icon":"i")" rest "}"

INSTANTIATE_TEST_SUITE_P(
    Table, CompactBaseTypeLines,
    ::testing::Values(
        CompactCase{"Minimal", BASE_TYPE(""), true},
        CompactCase{
            "EveryField",
            BASE_TYPE(
                R"(,"w":1,"h":-2,"tradeTag":"t","exchangeable":false,"tradeDisc":"d",)"
                R"("disc":{"propAR":true,"propEV":false,"propES":null,"hasImplicit":{"ref":"a"},)"
                R"("hasExplicit":{"ref":"b"},"sectionText":"s","mapTier":"16"},)"
                R"("craftable":{"category":"Map","corrupted":true,"uniqueOnly":false},)"
                R"("unique":{"base":"b","fixedStats":["x","y"],"disenchantValue":1.25e2},)"
                R"("map":{"screenshot":"m"},"gem":{"vaal":true,"transfigured":false,)"
                R"("normalVariant":"v","maxLevel":21},"armour":{"ar":[1,2],"ev":[],"es":null,"ward":[0]})"),
            true},
        CompactCase{
            "Escapes",
            R"({"name":"\"O' Eternal\" \\ \/ \n\t\r\b\f","refName":"r","namespace":"ITEM","icon":"i"})",
            true},
        CompactCase{"Utf8",
                    "{\"name\":\"Maelstr\xc3\xb6m \xe2\x80\x94 \xf0\x9f\x98\x80\",\"refName\":\"r\","
                    "\"namespace\":\"ITEM\",\"icon\":\"i\"}",
                    true},
        CompactCase{"MissingRequired", R"({"name":"n","refName":"r","namespace":"ITEM"})", false},
        CompactCase{"NullRequired", R"({"name":"n","refName":"r","namespace":"ITEM","icon":null})", false},
        CompactCase{"UnknownKey", BASE_TYPE(R"(,"x":[1])"), false},
        CompactCase{"TwiceTheSameKey", BASE_TYPE(R"(,"w":1,"w":2)"), false},
        CompactCase{"Blanks", R"({ "name":"n","refName":"r","namespace":"ITEM","icon":"i"})", false},
        CompactCase{"TrailingBytes", BASE_TYPE("") " ", false},
        CompactCase{"UnicodeEscape", R"({"name":"\u00e9","refName":"r","namespace":"ITEM","icon":"i"})",
                    false},
        CompactCase{"EscapedKey", R"({"nam\u0065":"n","refName":"r","namespace":"ITEM","icon":"i"})", false},
        CompactCase{"InvalidUtf8",
                    "{\"name\":\"\xc3\",\"refName\":\"r\",\"namespace\":\"ITEM\",\"icon\":\"i\"}", false},
        CompactCase{"OverlongUtf8",
                    "{\"name\":\"\xc0\xaf\",\"refName\":\"r\",\"namespace\":\"ITEM\",\"icon\":\"i\"}", false},
        CompactCase{"EncodedSurrogate",
                    "{\"name\":\"\xed\xa0\x80\",\"refName\":\"r\",\"namespace\":\"ITEM\",\"icon\":\"i\"}",
                    false},
        CompactCase{"ByteOrderMark",
                    "{\"name\":\"\xef\xbb\xbfn\",\"refName\":\"r\",\"namespace\":\"ITEM\",\"icon\":\"i\"}",
                    false},
        CompactCase{"ControlByte",
                    "{\"name\":\"a\tb\",\"refName\":\"r\",\"namespace\":\"ITEM\",\"icon\":\"i\"}", false},
        CompactCase{"IntegerWithFraction", BASE_TYPE(R"(,"w":1.0)"), false},
        CompactCase{"IntegerWithExponent", BASE_TYPE(R"(,"w":1e2)"), false},
        CompactCase{"FifteenDigitIntegers", BASE_TYPE(R"(,"w":123456789012345,"h":-999999999999999)"), true},
        CompactCase{"SixteenDigitInteger", BASE_TYPE(R"(,"w":1234567890123456)"), false},
        CompactCase{"TwentyDigitInteger", BASE_TYPE(R"(,"w":-12345678901234567890)"), false},
        CompactCase{"LeadingZero", BASE_TYPE(R"(,"w":01)"), false},
        CompactCase{"NegativeZero", BASE_TYPE(R"(,"w":-0,"unique":{"base":"b","disenchantValue":-0.0})"),
                    true},
        CompactCase{"HugeNumber", BASE_TYPE(R"(,"unique":{"base":"b","disenchantValue":1e999})"), false},
        CompactCase{"WrongType", BASE_TYPE(R"(,"w":"2")"), false},
        CompactCase{"Truncated", R"({"name":"n","refName":"r","nam)", false},
        CompactCase{"TruncatedAfterABackslash", R"({"name":"n\)", false},
        CompactCase{"TruncatedAfterAnEscapedQuote", R"({"name":"n\")", false},
        CompactCase{"NonAsciiKey",
                    "{\"n\xc3\xa4me\":\"n\",\"refName\":\"r\",\"namespace\":\"ITEM\",\"icon\":\"i\"}", false},
        CompactCase{"Array", "[1,2]", false}),
    [](const auto &info) { return std::string(info.param.name); });

class CompactStatLines : public ::testing::TestWithParam<CompactCase>
{
};

TEST_P(CompactStatLines, ReadAsWithADocumentOrNotAtAll)
{
    const QByteArrayView line(GetParam().json);
    const std::optional<DBStatOrGroup> expected = decodedWithADocument<DBStatOrGroup>(
        line, [](const QJsonValue &v) { return dbStatOrGroupFromJson(v); });
    const std::optional<DBStatOrGroup> compact = dbStatOrGroupFromCompactLine(line);
    EXPECT_EQ(compact.has_value(), GetParam().readsCompact);
    if (compact) {
        EXPECT_EQ(compact, expected);
    }
    EXPECT_EQ(dbStatOrGroupFromJsonLine(line), expected);
}

#define STAT(rest)                                                                                           \
    R"({"ref":"r","matchers":[{"string":"m"}],"better":1,"trade":{"ids":{"explicit":["e.1"]}})" rest "}"

INSTANTIATE_TEST_SUITE_P(
    Table, CompactStatLines,
    ::testing::Values(
        CompactCase{"Minimal", STAT(""), true},
        CompactCase{
            "EveryField",
            R"({"ref":"r","dp":true,"matchers":[{"string":"a\nb","advanced":"x","negate":true,"value":4918,)"
            R"("oils":"o"},{"string":"m","value":0.5}],"better":-1,"fromAreaMods":"f",)"
            R"("anointments":[{"roll":12.5,"oils":"Amber"}],"trade":{"inverted":false,"option":true,)"
            R"("ids":{"implicit":["i.1","i.2"],"explicit":[]},"options":[{"id":7,"text":"Entropy"}]}})",
            true},
        CompactCase{"Group",
                    R"({"resolve":{"strat":"select","test":["WEAPON",null],"kind":["a"]},"stats":[)" STAT(
                        "") "," STAT("") "]}",
                    true},
        CompactCase{
            "GroupWithTheKeysOfAStat",
            R"({"resolve":{"strat":"select"},"stats":[],"ref":"r","matchers":[],"better":1,"trade":{"ids":{}}})",
            true},
        CompactCase{"StatWithStatsButNoResolve", STAT(R"(,"stats":[])"), true},
        CompactCase{"GroupWithoutStats", STAT(R"(,"resolve":{"strat":"select"})"), false},
        CompactCase{"StatInAGroupWithResolve",
                    R"({"resolve":{"strat":"select"},"stats":[)" STAT(R"(,"resolve":{"strat":"x"})") "]}",
                    false},
        CompactCase{"TypeNamedTwice",
                    R"({"ref":"r","matchers":[],"better":1,"trade":{"ids":{"a":[],"a":["x"]}}})", false},
        CompactCase{"IdsNotAList", R"({"ref":"r","matchers":[],"better":1,"trade":{"ids":{"explicit":"e"}}})",
                    false},
        CompactCase{"NoBetter", R"({"ref":"r","matchers":[],"trade":{"ids":{}}})", false},
        CompactCase{
            "OptionWithFractionalId",
            R"({"ref":"r","matchers":[],"better":1,"trade":{"ids":{},"options":[{"id":1.5,"text":"x"}]}})",
            false},
        CompactCase{
            "NumberForms",
            R"({"ref":"r","matchers":[{"string":"a","value":-1.5E-3},{"string":"b","value":123456789012345678901}],)"
            R"("better":0,"trade":{"ids":{}}})",
            true},
        CompactCase{"NumberWithoutDigits",
                    R"({"ref":"r","matchers":[{"string":"a","value":-.5}],"better":0,"trade":{"ids":{}}})",
                    false},
        CompactCase{"NotAnObject", "[]", false},
        // Strings are read sixteen bytes at a time: lengths around that, and one that ends
        // a few bytes before the line does.
        CompactCase{"StringsAroundSixteenBytes",
                    R"({"ref":"0123456789abcde","matchers":[{"string":"0123456789abcdef"},)"
                    R"({"string":"0123456789abcdefg"},{"string":"0123456789abcdef0123456789abcdef!"}],)"
                    R"("better":1,"trade":{"ids":{},"options":[{"id":1,"text":"x"},{"id":2,"text":"yz"}]}})",
                    true},
        CompactCase{"ControlByteAfterSixteen", STAT(R"(,"fromAreaMods":"0123456789abcdef")"), false},
        CompactCase{"NonAsciiAfterSixteen", STAT(R"(,"fromAreaMods":"0123456789abcdefÃ©")"), true}),
    [](const auto &info) { return std::string(info.param.name); });

// A record's strings are read into one shared block: each must still behave as a string of
// its own when it is changed, kept alone or outlives the record.
TEST(CompactStatLines, StringsOfOneLineAreValuesOfTheirOwn)
{
    const QByteArray line = R"({"ref":"first reference","matchers":[{"string":"# to maximum Life"},)"
                            R"({"string":"# to maximum Mana","advanced":"an advanced text"}],"better":1,)"
                            R"("trade":{"ids":{"explicit":["explicit.stat_1","explicit.stat_2"]}}})";
    std::optional<DBStatOrGroup> record = dbStatOrGroupFromCompactLine(line);
    ASSERT_TRUE(record && std::holds_alternative<DBStat>(*record));
    const DBStat &stat = std::get<DBStat>(*record);
    ASSERT_EQ(stat.matchers.size(), 2);

    // Each is terminated where it ends, as a string's data is.
    for (const QString &s : {stat.ref, stat.matchers[0].string, *stat.matchers[1].advanced}) {
        EXPECT_EQ(s.utf16()[s.size()], 0) << s.toStdString();
    }

    // Changed while the record holds the rest: the others stay as they were.
    QString life = stat.matchers[0].string;
    life[0] = u'+';
    life += u" and more"_s;
    EXPECT_EQ(life, u"+ to maximum Life and more"_s);
    EXPECT_EQ(stat.matchers[0].string, u"# to maximum Life"_s);
    EXPECT_EQ(stat.matchers[1].string, u"# to maximum Mana"_s);
    EXPECT_EQ(stat.ref, u"first reference"_s);

    // Kept after the record is gone, alone and then with another: grown in place, written,
    // and copied when shared.
    QString mana = stat.matchers[1].string;
    QString id = std::get<DBStat>(*record).trade.ids.value(u"explicit"_s).value(1);
    record.reset();
    EXPECT_EQ(id, u"explicit.stat_2"_s);
    mana.append(QString(300, u'x'));
    mana[1] = u'_';
    EXPECT_EQ(mana, u"#_to maximum Mana"_s + QString(300, u'x'));
    EXPECT_EQ(id, u"explicit.stat_2"_s);
    id.replace(u"stat"_s, u"STAT"_s);
    EXPECT_EQ(id, u"explicit.STAT_2"_s);
}

} // namespace
