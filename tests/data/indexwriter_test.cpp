// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "data/fnv1a.h"
#include "data/indexwriter.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One 8-byte index row: a 32-bit key hash and a line's byte offset, both little-endian as rowsOf
// reads them.
struct Row
{
    quint32 hash;
    quint32 offset;
    bool operator==(const Row &) const = default;
};

std::vector<Row> rowsOf(const QByteArray &index)
{
    std::vector<Row> rows;
    // Steps 8 bytes at a time; a trailing piece shorter than a row is dropped rather than read
    // past the end.
    for (qsizetype i = 0; i + 8 <= index.size(); i += 8)
        rows.push_back({qFromLittleEndian<quint32>(index.constData() + i),
                        qFromLittleEndian<quint32>(index.constData() + i + 4)});
    return rows;
}

QStringList wordsAsKeys(QByteArrayView line)
{
    // Keys are the space-separated words of a line, so an empty line gives no key and gets no row.
    return QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts);
}

TEST(IndexWriter, OneSortedRowPerKeyAtTheFirstLineCarryingIt)
{
    // Lines start at offsets 0, 11, 16 and 17: alpha and beta are first seen at 0 and gamma at 17,
    // while beta again at 11 and alpha again at 17 add no row.
    const QByteArray ndjson = "alpha beta\nbeta\n\ngamma alpha\n";
    const std::vector<Row> rows = rowsOf(IndexWriter::build(ndjson, wordsAsKeys));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(
        std::is_sorted(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.hash < b.hash; }));
    const auto offsetOf = [&](const char16_t *key) {
        for (const Row &r : rows) {
            if (r.hash == Fnv1a::hash32(QStringView(key)))
                return qint64(r.offset);
        }
        // -1 marks a key with no row, and qint64 keeps it apart from every quint32 offset.
        return qint64(-1);
    };
    EXPECT_EQ(offsetOf(u"alpha"), 0);
    EXPECT_EQ(offsetOf(u"beta"), 0);
    EXPECT_EQ(offsetOf(u"gamma"), 17);
}

TEST(IndexWriter, EveryLineGetsARowWhenAsked)
{
    const QByteArray ndjson = "alpha beta\nbeta\n\ngamma alpha\n";
    const std::vector<Row> rows =
        rowsOf(IndexWriter::build(ndjson, wordsAsKeys, IndexWriter::Rows::everyLine));
    const auto offsetsOf = [&](const char16_t *key) {
        std::vector<quint32> offsets;
        for (const Row &r : rows) {
            if (r.hash == Fnv1a::hash32(QStringView(key)))
                offsets.push_back(r.offset);
        }
        return offsets;
    };
    // Two rows for the line at 0, one for 11, none for the empty line at 16 and two for 17 make
    // five.
    EXPECT_EQ(rows.size(), 5u);
    EXPECT_EQ(offsetsOf(u"alpha"), (std::vector<quint32>{0, 17})); // in the order of their lines
    EXPECT_EQ(offsetsOf(u"beta"), (std::vector<quint32>{0, 11}));
    EXPECT_EQ(offsetsOf(u"gamma"), (std::vector<quint32>{17}));
}

TEST(IndexWriter, RecordKeyFunctionsReadTheRightFields)
{
    const QByteArray item = R"({"name":"Shown","refName":"Ref","namespace":"UNIQUE","icon":"i"})";
    // Name keys join the namespace field and the name field; ref keys use refName instead.
    EXPECT_EQ(IndexWriter::itemNameKeys(item), QStringList{u"UNIQUE::Shown"_s});
    EXPECT_EQ(IndexWriter::itemRefKeys(item), QStringList{u"UNIQUE::Ref"_s});
    EXPECT_TRUE(IndexWriter::itemRefKeys("garbage").isEmpty());
    EXPECT_TRUE(IndexWriter::itemTradeTagKeys(item).isEmpty());
    const QByteArray tagged =
        R"({"name":"Chaos Orb","refName":"Chaos Orb","namespace":"ITEM","icon":"i","tradeTag":"chaos"})";
    EXPECT_EQ(IndexWriter::itemTradeTagKeys(tagged), QStringList{u"chaos"_s});

    const QByteArray group =
        R"({"resolve":{"strat":"select"},"stats":[)"
        R"({"ref":"a","matchers":[{"string":"m1"},{"string":"m2"}],"better":1,"trade":{"ids":{}}},)"
        R"({"ref":"b","matchers":[{"string":"m1"}],"better":1,"trade":{"ids":{}}}]})";
    EXPECT_EQ(IndexWriter::statRefKeys(group), (QStringList{u"a"_s, u"b"_s}));
    // Matcher keys list each matcher string of each stat, so m1 appears once per stat that carries
    // it.
    EXPECT_EQ(IndexWriter::statMatcherKeys(group), (QStringList{u"m1"_s, u"m2"_s, u"m1"_s}));
}

} // namespace
