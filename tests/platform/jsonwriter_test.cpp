// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/error.h"
#include "platform/jsonread.h"
#include "platform/jsonwriter.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

TEST(JsonWriter, KeepsMemberOrderAndEscapesLikeJson)
{
    JsonWriter w;
    w.beginObject();
    w.member(u"z", 1).member(u"a", u"q\"b\\s/\n\t\x01\u00e9\u2014"_s);
    // key() writes only the name, so whatever the next call writes becomes its value; the commas
    // between array items come from the writer, not from the caller.
    w.key(u"list").beginArray().value(1.5).value(qint64(-2)).value(true).null().endArray();
    w.key(u"empty").beginObject().endObject();
    w.member(u"texts", QStringList{});
    // An empty list is still written as [], but an optionalMember with no value writes nothing,
    // not even its key, so "absent" is not in the expected text.
    w.optionalMember(u"absent", std::optional<int>());
    w.endObject();
    const QByteArray expected =
        "{\"z\":1,\"a\":\"q\\\"b\\\\s/\\n\\t\\u0001\xC3\xA9\xE2\x80\x94\",\"list\":[1.5,-2,true,null],"
        "\"empty\":{},\"texts\":[]}";
    EXPECT_EQ(w.data(), expected);
    // What it writes, Qt's parser reads back.
    EXPECT_EQ(QJsonDocument::fromJson(w.data()).object().value(u"a").toString(),
              u"q\"b\\s/\n\t\x01\u00e9\u2014"_s);
}

// Plain ASCII texts are copied as they are, the others escaped: a text on either side of
// each boundary is written as the escaping writes it.
TEST(JsonWriter, PlainTextsAndEscapedOnesAlike)
{
    // The texts sit on either side of each boundary. Space, tilde and 0x7f pass through as they
    // are, 0x1f is escaped, a quote or backslash gets a backslash, and U+0080 becomes two UTF-8
    // bytes.
    const struct
    {
        QString text;
        QByteArray json;
    } cases[] = {
        {u""_s, "\"\""},
        {u"explicit.stat_3299347043"_s, "\"explicit.stat_3299347043\""},
        {u" ~\x7f"_s, "\" ~\x7f\""},
        {u"a\x1f"_s, "\"a\\u001f\""},
        {u"a\"b"_s, "\"a\\\"b\""},
        {u"a\\b"_s, "\"a\\\\b\""},
        {u"a\u0080"_s, "\"a\xC2\x80\""},
        {u"Mj\u00f6lner"_s, "\"Mj\xC3\xB6lner\""},
    };
    for (const auto &c : cases) {
        JsonWriter w;
        w.beginArray().value(c.text).endArray();
        EXPECT_EQ(w.data(), "[" + c.json + "]") << c.text.toStdString();
        // The same text used as an object key must come out exactly as it does as a value.
        JsonWriter k;
        k.beginObject().member(c.text, 1).endObject();
        EXPECT_EQ(k.data(), "{" + c.json + ":1}") << c.text.toStdString();
    }
}

TEST(JsonWriter, AnEndWithoutItsBeginIsCaught)
{
    // Debug builds stop at the assertion; release builds leave the text as it was.
    JsonWriter empty;
    // EXPECT_DEBUG_DEATH expects a stop with that message only in debug builds; in release the
    // calls run, and the next line checks that they wrote nothing.
    EXPECT_DEBUG_DEATH(empty.endObject(), "an end without its begin");
    EXPECT_DEBUG_DEATH(empty.endArray(), "an end without its begin");
    EXPECT_EQ(empty.data(), QByteArray());

    JsonWriter array;
    array.beginArray();
    EXPECT_DEBUG_DEATH(array.endObject(), "an end without its begin");
    // The mismatched endObject leaves the array open, so the matching endArray still closes it to
    // "[]".
    EXPECT_EQ(array.endArray().data(), QByteArray("[]"));
}

TEST(JsonWriter, WritesNumbersInTheirShortestForm)
{
    EXPECT_EQ(jsonNumber(40), "40");
    EXPECT_EQ(jsonNumber(-0.8), "-0.8");
    EXPECT_EQ(jsonNumber(37.5), "37.5");
    // 0.1 + 0.2 needs seventeen digits to read back as the same double, so "shortest" means the
    // shortest text that reads back exactly; infinity has no JSON form and is written as null.
    EXPECT_EQ(jsonNumber(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(jsonNumber(1e300), "1e+300");
    EXPECT_EQ(jsonNumber(std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonWriter, AWrittenNumberIsItsShortestForm)
{
    // Whole numbers take a shorter way through the writer; every number must still come out
    // as jsonNumber() formats it, on both sides of the bound where whole numbers stop.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double numbers[] = {
        0.0,   -0.0, 40,   -7, 37.5, -0.8, 999999999999999.0, 1e15, -1e15, 999999999999999.5,
        1e300, inf,  -inf, nan};
    for (const double number : numbers) {
        JsonWriter w;
        // Each number is written twice, so the second copy also checks the comma the writer puts
        // between items; -0.0, the values near 1e15 with and without a fraction, and inf and nan
        // must all match jsonNumber.
        w.beginArray().value(number).value(number).endArray();
        const QByteArray text = jsonNumber(number);
        EXPECT_EQ(w.data(), "[" + text + "," + text + "]") << number;
    }
}

TEST(JsonRead, ErrorsNameTheKeyAndThePath)
{
    const QJsonObject o = JsonRead::parseObject(R"({"a":{"b":[{"c":"x"}]}})");
    // The path is what error messages name; requireInteger joins it to the key with a dot, giving
    // "a.b[0].c".
    const QJsonObject inner = JsonRead::toObject(o[u"a"][u"b"][0], u"a.b[0]"_s);
    try {
        JsonRead::requireInteger(inner, u"c", u"a.b[0]"_s);
        FAIL();
    } catch (const DecodingError &e) {
        EXPECT_EQ(e.description(), u"Expected an integer at a.b[0].c"_s);
    }
    EXPECT_THROW(JsonRead::requireString(inner, u"d", u"a.b[0]"_s), DecodingError);
    // A missing key throws from the require functions but gives nullopt from the optional ones.
    EXPECT_EQ(JsonRead::optionalString(inner, u"d"), std::nullopt);
    EXPECT_THROW(JsonRead::parse("{\"a\":"), DecodingError);
    // parse refuses JSON that is cut short, and also a document whose top level is a bare string.
    EXPECT_THROW(JsonRead::parse("\"just a string\""), DecodingError);
}

TEST(JsonRead, IntegersMustBeWholeAndFitSixtyFourBits)
{
    // d is -(2^53 + 1), which a double cannot hold exactly, so reading it back exactly shows the
    // integer is not rounded to a double's 53 bits.
    const QJsonObject o = JsonRead::parseObject(R"({"a":3,"b":3.5,"c":1e30,"d":-9007199254740993,"e":"3"})");
    EXPECT_EQ(JsonRead::requireInteger(o, u"a"), 3);
    // 3.5 has a fraction, 1e30 is beyond 64 bits, and the string "3" is refused rather than
    // converted.
    EXPECT_THROW(JsonRead::requireInteger(o, u"b"), DecodingError);
    EXPECT_THROW(JsonRead::requireInteger(o, u"c"), DecodingError);
    EXPECT_EQ(JsonRead::requireInteger(o, u"d"), -9007199254740993LL);
    EXPECT_THROW(JsonRead::requireInteger(o, u"e"), DecodingError);
}

TEST(JsonRead, EveryIntegerOfSixtyFourBitsAndNothingBeyond)
{
    struct Row
    {
        const char *json;
        std::optional<qint64> expected;
    };
    // Both ends of qint64 are read exactly and 2^63 is refused. "4.0", "1e18" and "-0" count as
    // whole, so the check is on the value, not on its spelling; true and null are refused.
    const Row rows[] = {
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"9223372036854775296", 9223372036854775296LL}, // 2^63 - 512: beyond a double's exact range
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", std::nullopt}, // 2^63
        {"-1e19", std::nullopt},
        {"4.0", 4},
        {"1e18", 1'000'000'000'000'000'000LL},
        {"-0", 0},
        {"0.5", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
    };
    for (const Row &row : rows) {
        // Each number is placed as the value of key n so that parseObject can read it.
        const QJsonObject o = JsonRead::parseObject(QByteArray(QByteArray(R"({"n":)") + row.json + "}"));
        EXPECT_EQ(JsonRead::integerValue(o.value(u"n")), row.expected) << row.json;
    }
}

TEST(JsonWriter, EveryTextReadsBackAsWritten)
{
    const QChar high(0xD800);
    const QChar low(0xDC00);
    struct Row
    {
        const char *name;
        QString text;
        QByteArray json; // empty: not checked
    };
    const Row rows[] = {
        {"lone high surrogate", QString(high), R"("\ud800")"},
        {"lone low surrogate between letters", u"a"_s + low + u"b"_s, R"("a\udc00b")"},
        {"a pair stays one character", QString(high) + low, "\"\xF0\x90\x80\x80\""},
        {"high, then a pair", QString(high) + high + low, "\"\\ud800\xF0\x90\x80\x80\""},
        {"low, then high at the end", QString(low) + high, R"("\udc00\ud800")"},
        {"NUL and controls", u"a\0b\x1f"_s, R"("a\u0000b\u001f")"},
    };
    for (const Row &row : rows) {
        JsonWriter w;
        w.beginArray().value(row.text).endArray();
        if (!row.json.isEmpty()) {
            EXPECT_EQ(w.data(), "[" + row.json + "]") << row.name;
        }
        // Whatever bytes were written, Qt's parser must give back the original text, lone
        // surrogates included, as the one element of the array.
        const QJsonArray back = QJsonDocument::fromJson(w.data()).array();
        ASSERT_EQ(back.size(), 1) << row.name;
        EXPECT_EQ(back.at(0).toString(), row.text) << row.name;
    }
}

} // namespace
