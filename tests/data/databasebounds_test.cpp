// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// Game data files are outside input: whatever they hold, loading them and looking records
// up reads each byte a bounded number of times and fills memory no further than the files.
#include "common/fixturedatabase.h"
#include "common/testpaths.h"
#include "data/indexwriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray ring(const char *tag = nullptr)
{
    QByteArray line = R"({"name":"Ring","refName":"Ring","namespace":"ITEM","icon":"https://img/ring.png")";
    if (tag)
        line += R"(,"tradeTag":")" + QByteArray(tag) + R"(","exchangeable":true)";
    return line + "}";
}

// The seven files in a directory, the indexes built from the ndjson by the project's writer.
void writeFiles(const QString &dir, const QByteArray &items, const QByteArray &stats = {})
{
    const QString error = IndexWriter::writeDatabase(dir, items, stats);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
}

TEST(DatabaseBounds, OnlyAFewUndecodableLinesAreSteppedOverBeforeARun)
{
    struct Row
    {
        int undecodableLines;
        qsizetype expected;
    };
    for (const Row row : {Row{0, 1}, Row{1, 1}, Row{8, 1}, Row{9, 0}, Row{30000, 0}}) {
        const QByteArray items = QByteArray("x\n").repeated(row.undecodableLines) + ring();
        EXPECT_EQ(PoEDatabase::findRecords(items, 0, u"ITEM", u"Ring", true).size(), row.expected)
            << row.undecodableLines << " undecodable lines";
    }
}

TEST(DatabaseBounds, TheSharedDatabaseOfUndecodableLinesFindsNothing)
{
    TESSIVAR_SKIP_WITHOUT_SHARED_FIXTURES();
    PoEDatabase db;
    db.load(TestPaths::sharedFixturesDir() + u"/hostile/db-items-undecodable"_s);
    for (const QString &name : {u"Map"_s, u"Two-Stone Ring"_s, u"x"_s}) {
        const std::optional<QList<BaseType>> records = db.findItemByRef(u"ITEM", name);
        EXPECT_TRUE(!records || records->isEmpty()) << name.toStdString();
    }
}

TEST(DatabaseBounds, LoadsFilesOfManyTradeTagsAndHugeLines)
{
    struct Row
    {
        const char *name;
        QByteArray items;
        QStringList tags; // found by trade tag after the load
    };
    QByteArrayList manyTags;
    for (int i = 0; i < 200'000; ++i)
        manyTags.append(ring(QByteArray("t" + QByteArray::number(i % 1000)).constData()));
    // One line that names the key 200,000 times, in objects nested in a value.
    const QByteArray mentions = R"({"name":"Ring","refName":"Ring","namespace":"ITEM","icon":"i","x":[)" +
                                QByteArray(R"({"tradeTag":0},)").repeated(200'000) +
                                R"(0],"tradeTag":"big"})";
    const Row rows[] = {
        {"two hundred thousand trade-tag lines", manyTags.join('\n'), {u"t0"_s, u"t999"_s}},
        {"one line naming the key at every step",
         ring("a") + "\n" + mentions + "\n" + ring("b"),
         {u"a"_s, u"big"_s, u"b"_s}},
        {"a line of 20 MB that is not JSON", QByteArray(20 << 20, '"') + "\n" + ring("a"), {u"a"_s}},
        {"a million empty lines", QByteArray(1'000'000, '\n') + ring("a"), {u"a"_s}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        writeFiles(dir.path(), row.items);
        PoEDatabase db;
        ASSERT_NO_THROW(db.load(dir.path()));
        for (const QString &tag : row.tags)
            EXPECT_TRUE(db.findItemByTradeTag(tag)) << tag.toStdString();
        EXPECT_FALSE(db.findItemByTradeTag(u"missing"_s));
    }
}

TEST(DatabaseBounds, AFileOverTheLimitIsRefusedWithoutBeingRead)
{
    QTemporaryDir dir;
    writeFiles(dir.path(), ring());
    // Sparse: as large as it says, without taking the space.
    QFile stats(dir.filePath(u"stats.ndjson"_s));
    ASSERT_TRUE(stats.resize(PoEDatabase::maxFileSize + 1));
    PoEDatabase db;
    try {
        db.load(dir.path());
        FAIL() << "loaded a file over the limit";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.domain(), u"PoEDatabase"_s);
        EXPECT_EQ(e.code(), 413);
        EXPECT_TRUE(e.description().contains(u"stats.ndjson"_s)) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(u"larger than 512 MB"_s)) << e.description().toStdString();
    }
    // The items file before it was read, as with any other read failure.
    ASSERT_TRUE(db.itemsNdjson());
    EXPECT_FALSE(db.isLoaded());
}

} // namespace
