// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/bulktradequerypayload.h"
#include "trade/tradequerypayload.h"
#include "tradetesthelpers.h"

#include <limits>

using namespace Qt::StringLiterals;
using namespace TradeTest;

namespace {

// Each of name, type and stats is left at nullopt, and none of them appears in the output. The
// empty filter set is still written as "filters":{}, so a query always carries that key even when
// no filter is set.
TEST(TradeQuery, StatusOnlyWritesTheEmptyFilterSetAndNothingElse)
{
    // The positional order is status, name, type, stats, then filters. The next test relies on the
    // same order when it assigns query.stats by name.
    const TradeQuery query{TradeStatus{u"available"_s}, std::nullopt, std::nullopt, std::nullopt,
                           TradeFilters{}};
    // The bytes are compared exactly, so key order and escaping are part of the contract: status
    // comes first and filters comes last.
    EXPECT_EQ(encode(query), QByteArray(R"({"status":{"option":"available"},"filters":{}})"));
}

// An engaged but empty list is written as [] rather than left out, unlike the nullopt in the
// previous test. The name also checks that an embedded double quote is escaped while the
// apostrophe is written unchanged.
TEST(TradeQuery, EmptyListsAreWrittenAsEmptyArrays)
{
    TradeQuery query{TradeStatus{u"any"_s}, u"Kaom's \"Heart\""_s, u"Glorious Plate"_s,
                     QList<TradeStatsGroup>{}, TradeFilters{}};
    EXPECT_EQ(encode(query), QByteArray(R"({"status":{"option":"any"},"name":"Kaom's \"Heart\"",)"
                                        R"("type":"Glorious Plate","stats":[],"filters":{}})"));
    // A group whose filter list is empty still writes "filters":[] next to its "type", so an empty
    // group keeps both of its keys.
    query.stats = QList<TradeStatsGroup>{{u"and"_s, {}}};
    EXPECT_EQ(encode(query),
              QByteArray(R"({"status":{"option":"any"},"name":"Kaom's \"Heart\"",)"
                         R"("type":"Glorious Plate","stats":[{"type":"and","filters":[]}],"filters":{}})"));
}

// The optional parts of a stat filter are written only when engaged. An engaged but empty value is
// written as {} rather than dropped.
TEST(TradeStatFilter, ValueAndDisabledOnlyWhenSet)
{
    // Each row pairs a label for SCOPED_TRACE with a filter and the exact bytes it must encode to.
    struct Row
    {
        const char *name;
        TradeStatFilter filter;
        const char *json;
    };
    // TradeFilterValue takes min, max and then option in that order, as the option-stat row shows.
    // "disabled" is written whenever it is set, even when it is false.
    const Row rows[] = {
        {"no value", {u"explicit.stat_1"_s, std::nullopt, std::nullopt}, R"({"id":"explicit.stat_1"})"},
        {"minimum only",
         {u"explicit.stat_1"_s, TradeFilterValue{5, std::nullopt}, std::nullopt},
         R"({"id":"explicit.stat_1","value":{"min":5}})"},
        {"maximum only, negative",
         {u"explicit.stat_1"_s, TradeFilterValue{std::nullopt, -10}, std::nullopt},
         R"({"id":"explicit.stat_1","value":{"max":-10}})"},
        {"fractions",
         {u"explicit.stat_1"_s, TradeFilterValue{0.5, 1.25}, std::nullopt},
         R"({"id":"explicit.stat_1","value":{"min":0.5,"max":1.25}})"},
        {"empty value",
         {u"explicit.stat_1"_s, TradeFilterValue{}, std::nullopt},
         R"({"id":"explicit.stat_1","value":{}})"},
        {"choice of an option stat",
         {u"enchant.stat_1"_s, TradeFilterValue{std::nullopt, std::nullopt, 51212}, std::nullopt},
         R"({"id":"enchant.stat_1","value":{"option":51212}})"},
        {"disabled set",
         {u"explicit.stat_1"_s, std::nullopt, false},
         R"({"id":"explicit.stat_1","disabled":false})"},
        // JSON has no NaN or infinity: such a bound is left out rather than sent as null.
        {"non-finite bounds",
         {u"explicit.stat_1"_s,
          TradeFilterValue{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()},
          std::nullopt},
         R"({"id":"explicit.stat_1","value":{}})"},
    };
    // Every row runs even after one fails, and SCOPED_TRACE names the failing row in the report.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(encode(row.filter), QByteArray(row.json));
    }
}

// Each filter family is nested under its own key and then under a "filters" object. Within a
// family, only the fields that are set are written.
TEST(TradeFilters, EachFilterFamilyWithItsServiceKeys)
{
    TradeFilters filters;
    // Only the third field of SocketsFilterValue is set, and it is written under the key "w".
    filters.socket_filters =
        TradeSocketFilters{{std::nullopt, SocketsFilterValue{std::nullopt, std::nullopt, 2}}};
    EXPECT_EQ(encode(filters.socket_filters->filters), QByteArray(R"({"sockets":{"w":2}})"));

    // The second misc field is left unset and does not appear between "ilvl" and "corrupted" in
    // the expected bytes.
    filters.misc_filters = TradeMiscFilters{{TradeFilterValue{68, std::nullopt}, std::nullopt,
                                             TradeOptionFilter{u"false"_s}, TradeOptionFilter{u"false"_s}}};
    filters.trade_filters =
        TradeListingFilters{{TradeOptionFilter{u"1week"_s}, PriceFilterValue{5, 5, u"divine"_s},
                             AccountFilterInput{u"seller"_s}}};
    // The map family has six fields, and the third and sixth are left unset. The four that are set
    // are written as map_tier, map_iiq, map_packsize and map_blighted.
    filters.map_filters =
        TradeMapFilters{{TradeFilterValue{14, 16}, TradeFilterValue{80, std::nullopt}, std::nullopt,
                         TradeFilterValue{20, std::nullopt}, TradeOptionFilter{u"true"_s}, std::nullopt}};
    filters.type_filters =
        TradeTypeFilters{{TradeOptionFilter{u"accessory.ring"_s}, TradeOptionFilter{u"nonunique"_s}}};
    // One encoded object holds all five families, so this checks their keys and nesting together
    // rather than one family at a time.
    const QByteArray json = encode(filters);
    EXPECT_EQ(json,
              QByteArray(R"({"socket_filters":{"filters":{"sockets":{"w":2}}},)"
                         R"("misc_filters":{"filters":{"ilvl":{"min":68},"corrupted":{"option":"false"},)"
                         R"("foulborn_item":{"option":"false"}}},)"
                         R"("trade_filters":{"filters":{"indexed":{"option":"1week"},)"
                         R"("price":{"min":5,"max":5,"option":"divine"},"account":{"input":"seller"}}},)"
                         R"("map_filters":{"filters":{"map_tier":{"min":14,"max":16},"map_iiq":{"min":80},)"
                         R"("map_packsize":{"min":20},"map_blighted":{"option":"true"}}},)"
                         R"("type_filters":{"filters":{"category":{"option":"accessory.ring"},)"
                         R"("rarity":{"option":"nonunique"}}}})"));
    // Decoding the written bytes gives back an equal TradeFilters. This shows that each family and
    // each key used here can be read back as well as written.
    EXPECT_EQ(TradeFilters::fromJson(object(json)), filters);
}

// The payload is decoded and then written again. Byte equality means the writer's key order,
// number format and UTF-8 output all match this input.
TEST(TradeQueryPayload, DecodesToTheSameBytesItWasWrittenFrom)
{
    // The input covers a non-ASCII name, negative bounds, "disabled":true, a "count" group that
    // carries its own value, and a "not" group.
    const QByteArray json(
        R"({"query":{"status":{"option":"securable"},"name":"Héllo ✓","type":"Ruby Ring",)"
        R"("stats":[{"type":"and","filters":[{"id":"explicit.stat_1","value":{"min":-20,"max":-10}},)"
        R"({"id":"explicit.stat_2","disabled":true}]},)"
        R"({"type":"count","filters":[{"id":"explicit.stat_4"},{"id":"explicit.stat_5"}],"value":{"min":1}},)"
        R"({"type":"not","filters":[{"id":"explicit.stat_3"}]}],)"
        R"("filters":{"trade_filters":{"filters":{"price":{"option":"chaos_divine"}}}}},)"
        R"("sort":{"price":"asc"}})");
    const TradeQueryPayload payload = TradeQueryPayload::fromJson(object(json));
    EXPECT_EQ(payload.query.name, u"Héllo ✓"_s);
    ASSERT_TRUE(payload.query.stats.has_value());
    EXPECT_EQ(payload.query.stats->size(), 3);
    // The "count" group's value decodes to a minimum of 1 with no maximum, read from {"min":1}.
    EXPECT_EQ(payload.query.stats->at(1).value, (TradeFilterValue{1, std::nullopt}));
    // The sort object comes back unchanged as well, so toJson writes the whole payload and not
    // just the query.
    EXPECT_EQ(toJson(payload), json);
}

// Each error names the missing key and a dotted path to it, with array indexes in brackets. A key
// missing from the outermost object is reported as "at the top level".
TEST(TradeQueryPayload, StrictDecodingNamesTheMissingKeyAndPath)
{
    struct Row
    {
        const char *json;
        QString error;
    };
    // In the third row the first filter is complete and the second has no "id", so the path ends
    // in filters[1]. In the last row "price" is present but is a number, which gives a type error
    // instead of a missing key.
    const Row rows[] = {
        {R"({"sort":{"price":"asc"}})", u"Key \"query\" not found at the top level"_s},
        {R"({"query":{"filters":{}},"sort":{}})", u"Key \"status\" not found at query"_s},
        {R"({"query":{"status":{"option":"any"},"stats":[{"type":"and","filters":[{"id":"a"},{"value":{}}]}]},"sort":{}})",
         u"Key \"id\" not found at query.stats[0].filters[1]"_s},
        {R"({"query":{"status":{"option":"any"},"filters":{"misc_filters":{}}},"sort":{}})",
         u"Key \"filters\" not found at query.filters.misc_filters"_s},
        {R"({"query":{"status":{"option":"any"}},"sort":{"price":1}})", u"Expected a string at sort.price"_s},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.json);
        // decodingError returns an empty string when nothing throws, so a row that decoded without
        // error fails the comparison against its expected message.
        EXPECT_EQ(decodingError([&] { TradeQueryPayload::fromJson(object(row.json)); }), row.error);
    }
    // A query without filters decodes with the empty set.
    const TradeQuery query = TradeQuery::fromJson(object(R"({"status":{"option":"any"}})"));
    EXPECT_EQ(query.filters, TradeFilters{});
    EXPECT_EQ(query.stats, std::nullopt);
}

// A default-built payload writes "engine":"new" and the "have" ascending sort even though the test
// sets neither.
TEST(BulkTradeQueryPayload, DefaultsAndNoMinimumKey)
{
    BulkTradeQueryPayload payload;
    // The bulk query takes status, have, want and minimum in that order. A minimum of nullopt is
    // left out of the JSON.
    payload.query = {TradeStatus{u"online"_s}, {u"chaos"_s, u"divine"_s}, {u"exalted"_s}, std::nullopt};
    const QByteArray json = toJson(payload);
    EXPECT_EQ(json, QByteArray(R"({"engine":"new","query":{"status":{"option":"online"},)"
                               R"("have":["chaos","divine"],"want":["exalted"]},"sort":{"have":"asc"}})"));
    // The written bulk payload decodes back to an equal value.
    EXPECT_EQ(BulkTradeQueryPayload::fromJson(object(json)), payload);

    // Once set, the minimum is written after want. An empty want list is still written as [].
    payload.query.minimum = 10;
    payload.query.want = {};
    EXPECT_EQ(encode(payload.query), QByteArray(R"({"status":{"option":"online"},"have":["chaos","divine"],)"
                                                R"("want":[],"minimum":10})"));
    // The reported error is the missing "engine", although the empty query lacks "status" too. So
    // the top-level keys are checked before the query's contents are decoded.
    EXPECT_EQ(decodingError([] { BulkTradeQueryPayload::fromJson(object(R"({"query":{},"sort":{}})")); }),
              u"Key \"engine\" not found at the top level"_s);
}

} // namespace
