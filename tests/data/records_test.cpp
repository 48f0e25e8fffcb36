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

} // namespace
