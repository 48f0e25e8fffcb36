// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/bulktradesearchresult.h"
#include "trade/tradefetchresult.h"
#include "trade/tradesearchresult.h"
#include "tradetesthelpers.h"

#include <functional>

using namespace Qt::StringLiterals;
using namespace TradeTest;

// Answers from the network are outside input: each of these either decodes (with the lenient
// value where the format allows one) or throws DecodingError. None may crash, hang or touch
// memory it should not; the asan preset runs this table too.

namespace {

// Builds one minimal listing as raw JSON. itemExtra is spliced in just before the item's closing
// brace, so it must begin with a comma. Cases below change its fixed texts "L1", "Iron Ring" and
// "ilvl":1 with replace.
QByteArray listing(const QByteArray &id, const QByteArray &itemExtra = {})
{
    return R"({"id":")" + id +
           R"(","listing":{"indexed":"2024-01-01T00:00:00Z","price":{"amount":1,"currency":"chaos"},)"
           R"("account":{"name":"s","online":true}},"item":{"ilvl":1,"name":"","baseType":"Iron Ring")" +
           itemExtra + "}}";
}

// Wraps comma-joined listings as a fetch answer.
QByteArray fetchOf(const QByteArray &listings)
{
    return R"({"result":[)" + listings + "]}";
}

// Puts depth brackets around inner. For example, nested(2) gives [[1]].
QByteArray nested(int depth, const QByteArray &inner = "1")
{
    return QByteArray(depth, '[') + inner + QByteArray(depth, ']');
}

// Which decoder the body goes to.
enum class Answer
{
    search,
    fetch,
    bulk
};

struct Case
{
    const char *name;
    Answer answer;
    std::function<QByteArray()> body;
    QString error;                                            // expected error (a prefix); empty: must decode
    std::function<void(const TradeFetchResult &)> check = {}; // for fetch answers that decode
};

// Lets gtest print a case by its name; the std::function members could not be printed otherwise.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class BadAnswer : public ::testing::TestWithParam<Case>
{
};

// Only DecodingError is caught. Any other exception fails the test through gtest, and a crash ends
// the run.
TEST_P(BadAnswer, DecodesOrFailsCleanly)
{
    const Case &c = GetParam();
    const QByteArray body = c.body();
    QString error;
    std::optional<TradeFetchResult> fetched;
    try {
        switch (c.answer) {
        case Answer::search:
            TradeSearchResult::decode(body);
            break;
        case Answer::fetch:
            fetched = TradeFetchResult::decode(body);
            break;
        case Answer::bulk:
            BulkTradeSearchResult::decode(body);
            break;
        }
    } catch (const DecodingError &e) {
        error = e.description();
    }
    // An empty expected error means the body must decode; the check then runs only for fetch
    // answers.
    if (c.error.isEmpty()) {
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        if (c.check && fetched)
            c.check(*fetched);
    } else {
        // Only a prefix is compared, so the rest of the message may carry detail.
        EXPECT_TRUE(error.startsWith(c.error)) << "got: " << error.toStdString();
    }
}

// 10 × 1024 × 1024 = 10485760 bytes.
constexpr qsizetype tenMegabytes = 10 * 1024 * 1024;

// Each row gives a name, a decoder, a body maker, an expected error prefix (empty to decode) and
// an optional check. Bodies are made in lambdas, so the large ones exist only while their own test
// runs.
const Case cases[] = {
    {"ten megabytes of listings",
     Answer::fetch,
     []() -> QByteArray {
         QByteArrayList listings;
         qsizetype size = 0;
         // Listings are added until their total size, counting one comma after each, reaches ten
         // megabytes.
         for (int i = 0; size < tenMegabytes; ++i) {
             listings.append(listing("L" + QByteArray::number(i), R"(,"explicitMods":["+10 to Strength"])"));
             // The + 1 counts the comma that join adds between listings.
             size += listings.last().size() + 1;
         }
         return fetchOf(listings.join(','));
     },
     {},
     [](const TradeFetchResult &r) {
         // More than 20000 listings, so each must stay under about 524 bytes. The last one is
         // checked to show that none were dropped at the end.
         EXPECT_GT(r.result.size(), 20000);
         EXPECT_EQ(r.result.last().item.explicitMods, QStringList{u"+10 to Strength"_s});
     }},
    {"one ten-megabyte modifier",
     Answer::fetch,
     []() -> QByteArray {
         // A single modifier string of 10485760 'x' bytes.
         return fetchOf(listing("L1", R"(,"explicitMods":[")" + QByteArray(tenMegabytes, 'x') + R"("])"));
     },
     {},
     [](const TradeFetchResult &r) {
         // The modifier comes back at full length, not cut short.
         EXPECT_EQ(r.result[0].item.explicitMods->first().size(), tenMegabytes);
     }},
    {"ten megabytes of listing ids",
     Answer::search,
     []() -> QByteArray {
         // `"abcdefgh",` is 11 bytes, and 10485760 / 11 gives 953250 copies. chop removes the
         // trailing comma.
         QByteArray ids = QByteArray(R"("abcdefgh",)").repeated(tenMegabytes / 11);
         ids.chop(1);
         return R"({"id":"Q","total":1,"result":[)" + ids + "]}";
     },
     {}},
    {"nesting beyond the parser's limit", Answer::fetch,
     []() -> QByteArray { return fetchOf(listing("L1", R"(,"explicitMods":)" + nested(5000))); },
     u"The data is not valid JSON"_s},
    {"deep nesting inside a modifier list is skipped",
     Answer::fetch,
     []() -> QByteArray {
         // 1000 levels parse, whereas 5000 above are refused as invalid JSON. The non-string
         // element is skipped and "kept" is still read.
         return fetchOf(listing("L1", R"(,"explicitMods":[)" + nested(1000) + R"(,"kept"])"));
     },
     {},
     [](const TradeFetchResult &r) { EXPECT_EQ(r.result[0].item.explicitMods, QStringList{u"kept"_s}); }},
    {"deep nesting inside properties leaves them absent",
     Answer::fetch,
     []() -> QByteArray {
         // A malformed value inside properties leaves the whole field absent rather than failing
         // the listing.
         return fetchOf(listing("L1", R"(,"properties":[{"name":"Q","values":[)" + nested(1000) + "]}]"));
     },
     {},
     [](const TradeFetchResult &r) { EXPECT_EQ(r.result[0].item.properties, std::nullopt); }},
    {"deep nesting where the listings belong", Answer::fetch,
     []() -> QByteArray { return R"({"result":)" + nested(1000) + "}"; },
     u"Expected an object at result[0]"_s},
    {"a number for the listing id", Answer::fetch,
     []() -> QByteArray { return fetchOf(listing("L1").replace(R"("L1")", "7")); },
     u"Expected a string at result[0].id"_s},
    {"numbers for the search ids", Answer::search,
     []() -> QByteArray { return QByteArray(R"({"id":"Q","total":2,"result":[1,2]})"); },
     u"Expected a string at result[0]"_s},
    {"a number for the base type", Answer::fetch,
     []() -> QByteArray { return fetchOf(listing("L1").replace(R"("Iron Ring")", "12")); },
     u"Expected a string at result[0].item.baseType"_s},
    {"a string for the item level", Answer::fetch,
     []() -> QByteArray { return fetchOf(listing("L1").replace(R"("ilvl":1)", R"("ilvl":"84")")); },
     u"Expected an integer at result[0].item.ilvl"_s},
    {"an item level too large for an integer", Answer::fetch,
     []() -> QByteArray { return fetchOf(listing("L1").replace(R"("ilvl":1)", R"("ilvl":1e300)")); },
     u"Expected an integer at result[0].item.ilvl"_s},
    {"a number too large for JSON", Answer::fetch,
     []() -> QByteArray { return fetchOf(listing("L1").replace(R"("ilvl":1)", R"("ilvl":1e400)")); },
     u"The data is not valid JSON"_s},
    {"fetch result an object", Answer::fetch,
     []() -> QByteArray { return QByteArray(R"({"result":{"L1":{}}})"); }, u"Expected an array at result"_s},
    {"search result an object", Answer::search,
     []() -> QByteArray { return QByteArray(R"({"id":"Q","total":0,"result":{}})"); },
     u"Expected an array at result"_s},
    {"exchange result an array", Answer::bulk,
     []() -> QByteArray { return QByteArray(R"({"id":"Q","total":0,"result":[]})"); },
     u"Expected an object at result"_s},
    {"a null listing", Answer::fetch, []() -> QByteArray { return fetchOf("null"); },
     u"Expected an object at result[0]"_s},
    // The JSON parser keeps the last of duplicate keys.
    {"duplicate keys: the last one counts",
     Answer::fetch,
     []() -> QByteArray {
         // itemExtra comes after the listing's own baseType, so Gold Ring is the later key.
         // corrupted is first text and then a boolean, and only the boolean is decoded, so "x"
         // raises no type error.
         return fetchOf(listing("L1", R"(,"baseType":"Gold Ring","corrupted":"x","corrupted":true)"));
     },
     {},
     [](const TradeFetchResult &r) {
         EXPECT_EQ(r.result[0].item.baseType, u"Gold Ring"_s);
         // The boolean won over the earlier text value.
         EXPECT_EQ(r.result[0].item.corrupted, true);
     }},
    {"a duplicate key with the wrong type last", Answer::fetch,
     []() -> QByteArray { return fetchOf(listing("L1", R"(,"baseType":5)")); },
     u"Expected a string at result[0].item.baseType"_s},
    {"invalid UTF-8 in a string", Answer::fetch,
     []() -> QByteArray { return fetchOf(listing("L1", ",\"explicitMods\":[\"\xff\xfe bad\"]")); },
     u"The data is not valid JSON"_s},
    {"an overlong UTF-8 form", Answer::fetch,
     []() -> QByteArray { return fetchOf(listing("L1", ",\"explicitMods\":[\"\xc0\xaf\"]")); },
     u"The data is not valid JSON"_s},
    {"a lone surrogate in UTF-8", Answer::fetch,
     []() -> QByteArray { return fetchOf(listing("L1", ",\"explicitMods\":[\"\xed\xa0\x80\"]")); },
     u"The data is not valid JSON"_s},
    {"escaped NUL and lone surrogate decode as text",
     Answer::fetch,
     []() -> QByteArray { return fetchOf(listing("L1", R"(,"explicitMods":["a\u0000b","\ud800"])")); },
     {},
     [](const TradeFetchResult &r) { EXPECT_EQ(r.result[0].item.explicitMods->size(), 2); }},
    {"the largest 64-bit total",
     Answer::search,
     []() -> QByteArray { return QByteArray(R"({"id":"Q","total":9223372036854775807,"result":[]})"); },
     {}},
    {"a total one beyond 64 bits", Answer::search,
     []() -> QByteArray { return QByteArray(R"({"id":"Q","total":9223372036854775808,"result":[]})"); },
     u"Expected an integer at total"_s},
    {"an escaped lone surrogate is written back as it came",
     Answer::fetch,
     []() -> QByteArray { return fetchOf(listing("L1", R"(,"explicitMods":["a\ud800b"])")); },
     {},
     [](const TradeFetchResult &r) {
         // The lone surrogate decodes as a single QChar 0xD800 between the letters.
         EXPECT_EQ(r.result[0].item.explicitMods, QStringList{u"a"_s + QChar(0xD800) + u"b"_s});
         // Encoding with toJson and decoding again gives an equal result, so the surrogate
         // survives the round trip.
         EXPECT_EQ(TradeFetchResult::decode(toJson(r)), r);
     }},
    {"truncated", Answer::fetch, []() -> QByteArray { return fetchOf(listing("L1")).left(100); },
     u"The data is not valid JSON"_s},
    {"empty body", Answer::search, []() -> QByteArray { return QByteArray(); },
     u"The data is not valid JSON"_s},
    {"an HTML error page", Answer::search,
     []() -> QByteArray { return QByteArray("<html><body>502 Bad Gateway</body></html>"); },
     u"The data is not valid JSON"_s},
    {"a top-level array", Answer::fetch, []() -> QByteArray { return QByteArray("[]"); },
     u"Expected an object at the top level"_s},
    {"a top-level string", Answer::search, []() -> QByteArray { return QByteArray(R"("id")"); },
     u"The data is not valid JSON"_s},
    {"trailing garbage", Answer::search,
     []() -> QByteArray { return QByteArray(R"({"id":"Q","total":0,"result":[]} x)"); },
     u"The data is not valid JSON"_s},
    // Qt's parser skips a UTF-8 byte-order mark.
    {"a byte-order mark first",
     Answer::search,
     []() -> QByteArray {
         // Two literals are joined so that the raw JSON can follow the escaped bytes.
         return QByteArray("\xef\xbb\xbf"
                           R"({"id":"Q","total":0,"result":[]})");
     },
     {}},
};

// Characters other than letters and digits become underscores, as gtest names allow no others. For
// example, "duplicate keys: the last one counts" becomes duplicate_keys__the_last_one_counts.
// Names must still differ after this change.
INSTANTIATE_TEST_SUITE_P(Table, BadAnswer, ::testing::ValuesIn(cases), [](const auto &info) {
    std::string name;
    // Cast to unsigned char, because std::isalnum on a negative char is undefined.
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

} // namespace
