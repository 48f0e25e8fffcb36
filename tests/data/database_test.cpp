// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/fixturedatabase.h"
#include "data/fnv1a.h"
#include "data/indexwriter.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// "ITEM::h6pf" and "ITEM::tIta" share one FNV-1a hash, as do the stat keys "l9On" and "H8aa".
constexpr auto collidingItemA = "h6pf";
constexpr auto collidingItemB = "tIta";

QByteArray item(const char *ns, const char *name, const char *extra = "", const char *icon = nullptr)
{
    return QByteArray(R"({"name":")") + name + R"(","refName":")" + name + R"(","namespace":")" + ns +
           R"(","icon":"https://img/)" + (icon ? icon : name) + R"(.png")" + extra + "}";
}

QByteArray stat(const char *ref, const char *matcher, const char *extra = "")
{
    return QByteArray(R"({"ref":")") + ref + R"(","matchers":[{"string":")" + matcher +
           R"("}],"better":1,"trade":{"ids":{"explicit":["explicit.)" + ref + R"("]}})" + extra + "}";
}

QStringList names(const std::optional<QList<BaseType>> &records)
{
    QStringList out;
    for (const BaseType &b : records.value_or(QList<BaseType>()))
        out.append(b.icon.section(u'/', -1));
    return out;
}

TEST(Fnv1a, MatchesTheReferenceValues)
{
    EXPECT_EQ(Fnv1a::hash32(u""), 2166136261u);
    EXPECT_EQ(Fnv1a::hash32(u"a"), 0xE40C292Cu);
    EXPECT_EQ(Fnv1a::hash32(u"foobar"), 0xBF9CF968u);
    EXPECT_EQ(Fnv1a::hash32(u"ITEM::h6pf"), Fnv1a::hash32(u"ITEM::tIta"));
    // Hashes UTF-8 bytes: the em dash is three bytes.
    EXPECT_EQ(Fnv1a::hash32(u"\u2014"), Fnv1a::hash32(QByteArrayView("\xE2\x80\x94")));
}

TEST(Fnv1a, HashesEveryTextAsItsUtf8Bytes)
{
    const QString texts[] = {u"Maelstr\u00f6m"_s, u"\U0001F600 pair"_s, QString(QChar(0xD800)) + u"stray"_s,
                             u"x"_s + QChar(0xDFFF), u"\u07FF\u0800\uFFFF"_s};
    for (const QString &text : texts)
        EXPECT_EQ(Fnv1a::hash32(text), Fnv1a::hash32(QByteArrayView(text.toUtf8()))) << text.toStdString();
    // A hash goes on where the one before it ended.
    EXPECT_EQ(Fnv1a::hash32(u"Ring", Fnv1a::hash32(u"::", Fnv1a::hash32(u"ITEM"))),
              Fnv1a::hash32(u"ITEM::Ring"));
}

TEST(PoEDatabase, ItemRunsFollowDiscAndUniqueRules)
{
    const FixtureDatabase fixture(
        {
            item("ITEM", "Amber Amulet"),
            // A (disc), A (disc), A (plain), A (disc): the plain one ends the run.
            item("ITEM", "Map", R"(,"disc":{"mapTier":"1"})", "m1"),
            item("ITEM", "Map", R"(,"disc":{"mapTier":"2"})", "m2"),
            item("ITEM", "Map", "", "m3"),
            item("ITEM", "Map", R"(,"disc":{"mapTier":"4"})", "m4"),
            // Uniques continue to the end of the file.
            item("UNIQUE", "Kaom's Heart", R"(,"unique":{"base":"Glorious Plate"})", "k1"),
            item("UNIQUE", "Kaom's Heart", R"(,"unique":{"base":"Glorious Plate"})", "k2"),
        },
        {});
    const PoEDatabase db = fixture.load();
    EXPECT_EQ(names(db.findItemByRef(u"ITEM", u"Map")), (QStringList{u"m1.png"_s, u"m2.png"_s, u"m3.png"_s}));
    EXPECT_EQ(names(db.findItemByTranslated(u"UNIQUE", u"Kaom's Heart")),
              (QStringList{u"k1.png"_s, u"k2.png"_s}));
    EXPECT_EQ(names(db.findItemByRef(u"ITEM", u"Amber Amulet")), QStringList{u"Amber Amulet.png"_s});
    EXPECT_EQ(db.findItemByRef(u"UNIQUE", u"Amber Amulet"), std::nullopt); // key not indexed
    EXPECT_EQ(db.findItemByRef(u"ITEM", u"amber amulet"), std::nullopt);   // no normalisation
}

TEST(PoEDatabase, UndecodableLinesAreSkippedBeforeAMatchAndEndTheRunAfterOne)
{
    const QByteArray ring = item("ITEM", "Ring", R"(,"disc":{})");
    const QByteArray items = "not json\n" + ring + "\n{\"name\":1}\n" + ring + "\n\n" + ring;
    const QList<BaseType> run = PoEDatabase::findRecords(items, 0, u"ITEM", u"Ring", true);
    EXPECT_EQ(run.size(), 1);
    // An empty line at the record offset: an empty list, not "not found".
    const auto emptyLine = quint32(items.indexOf("\n\n") + 1);
    EXPECT_TRUE(PoEDatabase::findRecords(items, emptyLine, u"ITEM", u"Ring", true).isEmpty());
    // The last line has no line feed after it.
    EXPECT_EQ(PoEDatabase::findRecords(items, emptyLine + 1, u"ITEM", u"Ring", true).size(), 1);
}

TEST(PoEDatabase, HashCollisionsGiveAnEmptyListForItemsAndTheOtherRecordForStats)
{
    const FixtureDatabase fixture({item("ITEM", collidingItemA), item("ITEM", collidingItemB)},
                                  {stat("l9On", "first matcher"), stat("H8aa", "second matcher")});
    const PoEDatabase db = fixture.load();
    const auto a = db.findItemByRef(u"ITEM", u"h6pf");
    const auto b = db.findItemByRef(u"ITEM", u"tIta");
    ASSERT_TRUE(a && b);
    // The probe meets one of the two rows; the other key reads a record with another name.
    EXPECT_EQ(a->size() + b->size(), 1);
    // Stats are not checked against their key: both refs find a record.
    const auto s1 = db.findStatByRef(u"l9On");
    const auto s2 = db.findStatByRef(u"H8aa");
    ASSERT_TRUE(s1 && s2);
    EXPECT_EQ(std::get<DBStat>(*s1).ref, std::get<DBStat>(*s2).ref);
}

TEST(PoEDatabase, StatLookupsByRefAndMatcherDecodeGroups)
{
    const QByteArray group = R"({"resolve":{"strat":"select","test":["WEAPON",null]},"stats":[)" +
                             stat("local", "# to Accuracy Rating") + "," +
                             stat("global", "# to Accuracy Rating") + "]}";
    const FixtureDatabase fixture(
        {}, {stat("life", "# to maximum Life"), group, "garbage", stat("after", "after #")});
    const PoEDatabase db = fixture.load();
    const auto life = db.findStatByMatchStr(u"# to maximum Life");
    ASSERT_TRUE(life && std::holds_alternative<DBStat>(*life));
    EXPECT_EQ(std::get<DBStat>(*life).trade.ids.value(u"explicit"_s), QStringList{u"explicit.life"_s});
    const auto accuracy = db.findStatByMatchStr(u"# to Accuracy Rating");
    ASSERT_TRUE(accuracy && std::holds_alternative<DBStatGroup>(*accuracy));
    EXPECT_EQ(std::get<DBStatGroup>(*accuracy).stats.size(), 2);
    EXPECT_TRUE(db.findStatByRef(u"global").has_value()); // a group's stats are indexed by their refs
    EXPECT_TRUE(db.findStatByRef(u"after").has_value());
    EXPECT_FALSE(db.findStatByRef(u"missing").has_value());
    EXPECT_FALSE(db.findStatByMatchStr(u"").has_value());

    // The kept record itself: the same one at every look-up, and none for a miss.
    const DBStatOrGroup *kept = db.statByMatchStr(u"# to maximum Life");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, *life);
    EXPECT_EQ(db.statByMatchStr(u"# to maximum Life"), kept);
    EXPECT_EQ(db.statByMatchStr(u"missing"), nullptr);
}

TEST(PoEDatabase, TradeTagMapKeepsTheLaterRecord)
{
    const FixtureDatabase fixture({item("ITEM", "Chaos Orb", R"(,"tradeTag":"chaos","exchangeable":true)"),
                                   item("ITEM", "Chaos Shard", R"(,"tradeTag":"chaos")"),
                                   "{broken \"tradeTag\""},
                                  {});
    const PoEDatabase db = fixture.load();
    ASSERT_TRUE(db.findItemByTradeTag(u"chaos"));
    EXPECT_EQ(db.findItemByTradeTag(u"chaos")->name, u"Chaos Shard"_s);
    EXPECT_FALSE(db.findItemByTradeTag(u"divine"));
}

// The map's tags are mostly read without decoding a line; what it finds must be what
// decoding every line that names the key finds, the later line winning.
TEST(PoEDatabase, TradeTagsAreThoseOfTheDecodedLines)
{
    const QByteArrayList lines{
        item("ITEM", "Tagged", R"(,"tradeTag":"a")"),
        item("ITEM", "Not a tag", R"(,"disc":{"tradeTag":"a"})"), // nested: no tag of its own
        item("ITEM", "Escaped key", R"(,"trade\u0054ag":"d","disc":{"tradeTag":"x"})"),
        item("ITEM", "Blanks", R"(,"tradeTag" : "e")"),
        item("ITEM", "Accented", ",\"tradeTag\":\"\xc3\xa9\""),
        item("ITEM", "Escaped value", R"(,"tradeTag":"q\"uote")"),
        item("ITEM", "Null", R"(,"tradeTag":null)"),
        item("ITEM", "Number", R"(,"tradeTag":5)"),
        item("ITEM", "Kept", R"(,"tradeTag":"f")"),
        R"({"name":"Undecodable","tradeTag":"f"})",
        item("ITEM", "Twice", R"(,"tradeTag":"g1","tradeTag":"g2")"),
        R"({"name":"Unterminated","tradeTag":"h)",
        item("ITEM", "Latest", R"(,"tradeTag":"i")"),
        item("ITEM", "Earlier", R"(,"tradeTag":"i")"),
    };
    QHash<QString, BaseType> expected;
    for (const QByteArray &line : lines) {
        if (const std::optional<BaseType> record = BaseType::fromJsonLine(line); record && record->tradeTag)
            expected.insert(*record->tradeTag, *record);
    }
    const FixtureDatabase fixture(lines, {});
    // A directory written before there was a trade-tag index file finds the same.
    QTemporaryDir older;
    ASSERT_TRUE(IndexWriter::writeDatabase(older.path(), lines.join('\n'), {}).isEmpty());
    ASSERT_TRUE(QFile::remove(older.path() + u"/items-tradetag.index.bin"_s));
    const QStringList probes{u"a"_s,  u"d"_s,  u"x"_s, u"e"_s, u"\u00e9"_s, u"q\"uote"_s, u"f"_s,
                             u"g1"_s, u"g2"_s, u"h"_s, u"i"_s, u"5"_s,      u"null"_s};
    for (const QString &dir : {fixture.path(), older.path()}) {
        SCOPED_TRACE(dir.toStdString());
        PoEDatabase db;
        db.load(dir);
        for (const QString &tag : probes) {
            const auto want = expected.constFind(tag);
            const std::optional<BaseType> found = db.findItemByTradeTag(tag);
            EXPECT_EQ(found.value_or(BaseType()).name.toStdString(),
                      want == expected.cend() ? std::string() : want->name.toStdString())
                << tag.toStdString();
            EXPECT_EQ(found, want == expected.cend() ? std::nullopt : std::optional<BaseType>(*want))
                << tag.toStdString();
        }
    }
    EXPECT_EQ(expected.value(u"i"_s).name, u"Earlier"_s);
    EXPECT_EQ(expected.value(u"a"_s).name, u"Tagged"_s);
}

// "glbvs" and "yacxa" share an FNV-1a hash, so their rows lie side by side in the index.
TEST(PoEDatabase, TradeTagsOfOneHashAreToldApart)
{
    ASSERT_EQ(Fnv1a::hash32(u"glbvs"), Fnv1a::hash32(u"yacxa"));
    const FixtureDatabase fixture({item("ITEM", "Old", R"(,"tradeTag":"glbvs")"),
                                   item("ITEM", "Other", R"(,"tradeTag":"yacxa")"),
                                   item("ITEM", "New", R"(,"tradeTag":"glbvs")")},
                                  {});
    const PoEDatabase db = fixture.load();
    EXPECT_EQ(db.findItemByTradeTag(u"glbvs").value_or(BaseType()).name, u"New"_s);
    EXPECT_EQ(db.findItemByTradeTag(u"yacxa").value_or(BaseType()).name, u"Other"_s);
}

// Rewriting a data file in place under a running program is no way to update it, but it
// must not stop the program: what was decoded stays, the rest is read as the file is now.
TEST(PoEDatabase, AFileCutShortUnderARunningProgramIsReadAsItIs)
{
    const FixtureDatabase fixture({item("ITEM", "Ring"), item("ITEM", "Belt")},
                                  {stat("life", "# to maximum Life"), stat("mana", "# to maximum Mana")});
    const PoEDatabase db = fixture.load();
    ASSERT_TRUE(db.findStatByMatchStr(u"# to maximum Life"));
    ASSERT_TRUE(QFile::resize(fixture.path() + u"/stats.ndjson"_s, 0));
    ASSERT_TRUE(QFile::resize(fixture.path() + u"/items.ndjson"_s, 10));
    EXPECT_TRUE(db.findStatByMatchStr(u"# to maximum Life")); // decoded before
    EXPECT_FALSE(db.findStatByMatchStr(u"# to maximum Mana"));
    EXPECT_TRUE(names(db.findItemByRef(u"ITEM", u"Belt")).isEmpty());
    EXPECT_TRUE(names(db.findItemByRef(u"ITEM", u"Ring")).isEmpty());
}

TEST(PoEDatabase, NothingIsFoundBeforeLoading)
{
    const PoEDatabase db;
    EXPECT_EQ(db.findItemByRef(u"ITEM", u"Map"), std::nullopt);
    EXPECT_EQ(db.findItemByTranslated(u"ITEM", u"Map"), std::nullopt);
    EXPECT_EQ(db.findItemByTradeTag(u"chaos"), std::nullopt);
    EXPECT_EQ(db.findStatByRef(u"x"), std::nullopt);
    EXPECT_EQ(db.findStatByMatchStr(u"x"), std::nullopt);
    EXPECT_EQ(db.statByMatchStr(u"x"), nullptr);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(PoEDatabase, ShortOrOddIndexFilesFindNothingAndNeverReadPastTheEnd)
{
    const QByteArray line = item("ITEM", "Ring");
    const quint32 hash = Fnv1a::hash32(u"ITEM::Ring");
    QByteArray row(8, Qt::Uninitialized);
    qToLittleEndian(hash, row.data());
    qToLittleEndian(0u, row.data() + 4);
    for (int size = 0; size <= 7; ++size)
        EXPECT_EQ(PoEDatabase::binarySearch(row.first(size), hash), std::nullopt) << size;
    EXPECT_EQ(PoEDatabase::binarySearch(row, hash), 0);
    EXPECT_EQ(PoEDatabase::binarySearch(QByteArray(row + "\x01\x02\x03"), hash),
              0); // odd trailing bytes are ignored

    // An offset far past the end of the file.
    EXPECT_TRUE(PoEDatabase::findRecords(line, 0xFFFFFF00u, u"ITEM", u"Ring", true).isEmpty());
    EXPECT_EQ(PoEDatabase::decodeOneLine(line, 0xFFFFFF00u), std::nullopt);
    // A truncated last line.
    EXPECT_TRUE(PoEDatabase::findRecords(line.first(line.size() - 5), 0, u"ITEM", u"Ring", true).isEmpty());
}

TEST(PoEDatabase, LoadsFromResourcesDataEnOrTheRootItself)
{
    const FixtureDatabase fixture({item("ITEM", "Ring")}, {});
    // The fixture directory holds the files directly.
    PoEDatabase direct;
    direct.load(fixture.path());
    EXPECT_TRUE(direct.isLoaded());
    EXPECT_TRUE(direct.findItemByRef(u"ITEM", u"Ring"));

    // A root with Resources/data/en wins over files in the root itself.
    QTemporaryDir root;
    const QString nested = root.path() + u"/Resources/data/en"_s;
    ASSERT_TRUE(IndexWriter::writeDatabase(nested, item("ITEM", "Nested"), {}).isEmpty());
    ASSERT_TRUE(IndexWriter::writeDatabase(root.path(), item("ITEM", "Flat"), {}).isEmpty());
    PoEDatabase db;
    db.load(root.path());
    EXPECT_TRUE(db.findItemByRef(u"ITEM", u"Nested"));
    EXPECT_FALSE(db.findItemByRef(u"ITEM", u"Flat"));
}

TEST(PoEDatabase, MissingDirectoryOrFileIsALoadError)
{
    PoEDatabase db;
    try {
        db.load(u"/nonexistent/tessivar"_s);
        FAIL() << "expected an error";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.domain(), u"PoEDatabase"_s);
        EXPECT_EQ(e.code(), 404);
        EXPECT_EQ(e.description(), u"Could not find data directory in resources"_s);
    }

    // Items and stats present, an index missing: the files read before it stay loaded.
    QTemporaryDir dir;
    writeFile(dir.path() + u"/items.ndjson"_s, item("ITEM", "Ring"));
    writeFile(dir.path() + u"/stats.ndjson"_s, {});
    EXPECT_THROW(db.load(dir.path()), DatabaseError);
    EXPECT_FALSE(db.isLoaded());
    EXPECT_TRUE(db.itemsNdjson().has_value());
    EXPECT_EQ(db.findItemByTradeTag(u"x"), std::nullopt);
}

// The data files stay open and are read as look-ups need them: what was loaded must stay
// readable until the next load has replaced it, however files change on disk meanwhile.
TEST(PoEDatabase, LookUpsReadTheLoadedFilesUntilALoadReplacesThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(
        IndexWriter::writeDatabase(dir.path(), item("ITEM", "Ring"), stat("life", "# to maximum Life"))
            .isEmpty());
    PoEDatabase db;
    db.load(dir.path());

    // The generator writes new files aside and renames them over the old ones.
    ASSERT_TRUE(
        IndexWriter::writeDatabase(dir.path(), item("ITEM", "Amulet"), stat("mana", "# to maximum Mana"))
            .isEmpty());
    EXPECT_EQ(names(db.findItemByRef(u"ITEM", u"Ring")), QStringList{u"Ring.png"_s});
    EXPECT_TRUE(db.findStatByMatchStr(u"# to maximum Life"));

    db.load(dir.path());
    EXPECT_FALSE(db.findItemByRef(u"ITEM", u"Ring"));
    EXPECT_EQ(names(db.findItemByRef(u"ITEM", u"Amulet")), QStringList{u"Amulet.png"_s});
    EXPECT_TRUE(db.findStatByMatchStr(u"# to maximum Mana"));

    // A load that stops at a missing index leaves new data files beside the earlier indexes:
    // look-ups over that mix find what they find, and read only memory that is still there.
    QTemporaryDir partial;
    writeFile(partial.path() + u"/items.ndjson"_s, item("ITEM", "Belt"));
    writeFile(partial.path() + u"/stats.ndjson"_s, stat("es", "# to maximum Energy Shield"));
    EXPECT_THROW(db.load(partial.path()), DatabaseError);
    for (const auto name : {u"Ring", u"Amulet", u"Belt"})
        (void)db.findItemByRef(u"ITEM", name);
    (void)db.findStatByMatchStr(u"# to maximum Mana");
    (void)db.findItemByTradeTag(u"chaos");

    // The same through a moved database.
    PoEDatabase moved(std::move(db));
    (void)moved.findItemByRef(u"ITEM", u"Amulet");
    moved.load(dir.path());
    EXPECT_EQ(names(moved.findItemByRef(u"ITEM", u"Amulet")), QStringList{u"Amulet.png"_s});
}

} // namespace
