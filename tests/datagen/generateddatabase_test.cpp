// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// Checks on the game database this build generated from the public game data.
#include "common/testdatabase.h"

#include "data/poedatabase.h"
#include "data/resolvestat.h"
#include "parsing/itemcategory.h"
#include "platform/jsonread.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The generated database with its raw items and stats NDJSON, decoded once. When the database has
// no data, the arrays are empty, so the size checks fail instead of anything crashing. Each offset
// is where the record's line starts, so a test can reread that exact line.
struct Loaded
{
    // Members initialise in declaration order, so db is bound before the two byte arrays read from
    // it.
    const PoEDatabase &db = TestDatabase::generated();
    QByteArray itemsNdjson = db.itemsNdjson().value_or(QByteArray());
    QByteArray statsNdjson = db.statsNdjson().value_or(QByteArray());
    QList<std::pair<quint32, BaseType>> items; // with their line offsets
    QList<std::pair<quint32, DBStatOrGroup>> stats;
};

// Splits NDJSON into lines and decodes each one. The element type comes from decode's optional
// result, so one helper serves both BaseType and DBStatOrGroup.
template<typename Decode> auto linesOf(const QByteArray &ndjson, Decode decode)
{
    QList<std::pair<quint32, typename decltype(decode(QByteArrayView()))::value_type>> out;
    for (qsizetype p = 0; p < ndjson.size();) {
        qsizetype end = ndjson.indexOf('\n', p);
        // A last line with no newline ends at the data's end. For "a\nb", the offsets are 0 and 2,
        // and p then becomes 4, past the size, which ends the loop. With a trailing newline, p
        // lands exactly on the size, so no empty line is decoded.
        if (end < 0)
            end = ndjson.size();
        auto record = decode(QByteArrayView(ndjson).sliced(p, end - p));
        // An undecodable line fails the test but is skipped, so the other checks still run over
        // every decodable record.
        EXPECT_TRUE(record) << "undecodable line at " << p;
        if (record)
            out.append({quint32(p), *record});
        p = end + 1;
    }
    return out;
}

// A function-local static, built on the first call and shared by every test in this file, so the
// data is split and decoded only once.
const Loaded &loaded()
{
    static const Loaded l = [] {
        Loaded out;
        out.items =
            linesOf(out.itemsNdjson, [](QByteArrayView line) { return BaseType::fromJsonLine(line); });
        out.stats =
            linesOf(out.statsNdjson, [](QByteArrayView line) { return dbStatOrGroupFromJsonLine(line); });
        return out;
    }();
    return l;
}

// Flattens a record into its stats: a group's members, or the single stat as a one-element list.
QList<DBStat> statsOf(const DBStatOrGroup &record)
{
    if (const auto *group = std::get_if<DBStatGroup>(&record))
        return group->stats;
    return {std::get<DBStat>(record)};
}

// The generator writes only what the compact reader reads: no line of the shipped data
// needs a JSON document, and each reads as the JSON decoder reads it.
TEST(GeneratedDatabase, EveryLineReadsWithoutAJsonDocumentAsWithOne)
{
    // Finds the end of a line the same way linesOf does, so each offset yields exactly the bytes
    // that were decoded.
    const auto lineAt = [](QByteArrayView data, qsizetype offset) {
        const qsizetype end = data.indexOf('\n', offset);
        return data.sliced(offset, (end < 0 ? data.size() : end) - offset);
    };
    const Loaded &l = loaded();
    for (const auto &[offset, item] : l.items) {
        const QByteArrayView line = lineAt(l.itemsNdjson, offset);
        const std::optional<BaseType> compact = BaseType::fromCompactLine(line);
        ASSERT_TRUE(compact) << line.toByteArray().toStdString();
        // The compact reader must give the same record as a full JSON parse of the same line.
        EXPECT_EQ(*compact, BaseType::fromJson(JsonRead::parseObject(line)))
            << line.toByteArray().toStdString();
    }
    for (const auto &[offset, record] : l.stats) {
        const QByteArrayView line = lineAt(l.statsNdjson, offset);
        const std::optional<DBStatOrGroup> compact = dbStatOrGroupFromCompactLine(line);
        ASSERT_TRUE(compact) << line.toByteArray().toStdString();
        EXPECT_EQ(*compact, dbStatOrGroupFromJson(JsonRead::parse(line))) << line.toByteArray().toStdString();
    }
}

// The category words of the query builder's table, and "Gem".
TEST(GeneratedDatabase, EveryMatcherAndReferenceLeadsToItsLine)
{
    const Loaded &l = loaded();
    // A lower bound, so an empty or cut-short stats file cannot pass trivially.
    ASSERT_GT(l.stats.size(), 5000);
    QHash<QString, quint32> lineOfMatcher;
    for (const auto &[offset, record] : l.stats) {
        for (const DBStat &stat : statsOf(record)) {
            EXPECT_TRUE(l.db.findStatByRef(stat.ref)) << stat.ref.toStdString();
            for (const StatMatcher &m : stat.matchers) {
                // One line per matcher text: the index keeps one row per key.
                EXPECT_EQ(lineOfMatcher.value(m.string, offset), offset)
                    << "on two lines: " << m.string.toStdString();
                // value(m.string, offset) defaults to the current offset, so the first sighting
                // passes. A matcher repeated on the same line, such as by two stats of one group,
                // passes too, and only a second line fails.
                lineOfMatcher.insert(m.string, offset);
                const std::optional<DBStatOrGroup> found = l.db.findStatByMatchStr(m.string);
                ASSERT_TRUE(found) << m.string.toStdString();
                // The lookup must return the whole record of that line, the group rather than the
                // member stat that holds the matcher.
                EXPECT_EQ(*found, record) << m.string.toStdString();
            }
        }
    }
}

TEST(GeneratedDatabase, StatsHaveIdsOfTheirModifierTypeAndGroupsTestCategoryWords)
{
    for (const auto &[offset, record] : loaded().stats) {
        for (const DBStat &stat : statsOf(record)) {
            EXPECT_FALSE(stat.matchers.isEmpty()) << stat.ref.toStdString();
            for (auto it = stat.trade.ids.cbegin(); it != stat.trade.ids.cend(); ++it) {
                // Every key must name a known modifier type, and every id under it must begin with
                // that key and a dot.
                EXPECT_TRUE(modifierTypeFromRaw(it.key())) << it.key().toStdString();
                // Several ids of one type are alternatives a search tells apart by their kind.
                EXPECT_FALSE(it->isEmpty()) << stat.ref.toStdString();
                // A set as large as the list means the list has no duplicate id.
                EXPECT_EQ(QSet<QString>(it->cbegin(), it->cend()).size(), it->size())
                    << stat.ref.toStdString();
                for (const QString &id : *it)
                    EXPECT_TRUE(id.startsWith(it.key() + u'.')) << id.toStdString();
            }
        }
        if (const auto *group = std::get_if<DBStatGroup>(&record)) {
            // A group with a single stat would leave nothing to resolve.
            EXPECT_GE(group->stats.size(), 2);
            if (group->resolve.strat != u"select")
                continue;
            ASSERT_TRUE(group->resolve.test);
            // A select group needs one test entry per stat, since an entry's index picks the stat.
            // Null entries are the fallback and are not checked.
            EXPECT_EQ(group->resolve.test->size(), group->stats.size());
            for (const std::optional<QString> &entry : *group->resolve.test) {
                if (entry) {
                    // The entries allowed are the two set words "WEAPON" and "ARMOUR", or a
                    // category that ItemCategory knows.
                    EXPECT_TRUE(*entry == u"WEAPON" || *entry == u"ARMOUR" || ItemCategory::find(*entry))
                        << entry->toStdString();
                }
            }
        }
    }
}

TEST(GeneratedDatabase, EveryItemIsFoundInItsRunAndUniquesFindTheirBase)
{
    const Loaded &l = loaded();
    ASSERT_GT(l.items.size(), 4000);
    for (const auto &[offset, item] : l.items) {
        // Captured beasts have no art in either export: they come without a picture.
        const bool beast = item.craftable && item.craftable->category == ItemCategory::beast;
        // Every item other than a captured beast needs an https icon URL, and beasts must have an
        // empty icon.
        EXPECT_TRUE(beast ? item.icon.isEmpty() : item.icon.startsWith(u"https://"))
            << item.name.toStdString();
        if (item.craftable) {
            EXPECT_TRUE(ItemCategory::find(item.craftable->category))
                << item.craftable->category.toStdString();
        }
        // A ref or a name can match several bases, so each lookup only needs to include this item.
        const QList<BaseType> byRef =
            l.db.findItemByRef(item.namespace_, item.refName).value_or(QList<BaseType>());
        EXPECT_TRUE(byRef.contains(item)) << item.refName.toStdString();
        const QList<BaseType> byName =
            l.db.findItemByTranslated(item.namespace_, item.name).value_or(QList<BaseType>());
        EXPECT_TRUE(byName.contains(item)) << item.name.toStdString();
        if (item.tradeTag) {
            EXPECT_EQ(item.exchangeable, true);
        }
        // A unique's base is looked up under the "ITEM" namespace, and base and unique must agree
        // on whether they carry craftable data.
        if (item.unique) {
            const QList<BaseType> base =
                l.db.findItemByRef(u"ITEM", item.unique->base).value_or(QList<BaseType>());
            ASSERT_FALSE(base.isEmpty()) << item.name.toStdString();
            EXPECT_EQ(base.first().craftable.has_value(), item.craftable.has_value())
                << item.name.toStdString();
        }
    }
}

TEST(GeneratedDatabase, WhatTheRestOfTessivarLooksUpIsThere)
{
    const PoEDatabase &db = loaded().db;
    // value_or(BaseType()) turns a missing tag into a default record, so a miss shows as a wrong
    // name rather than a crash.
    EXPECT_EQ(db.findItemByTradeTag(u"chaos").value_or(BaseType()).name, u"Chaos Orb");
    EXPECT_EQ(db.findItemByTradeTag(u"divine").value_or(BaseType()).name, u"Divine Orb");
    // Sixteen base records share the ref "Map".
    EXPECT_EQ(db.findItemByRef(u"ITEM", u"Map").value_or(QList<BaseType>()).size(), 16);

    // The item set-up's flask rule: "#% increased effect" with its negated wording first.
    const std::optional<DBStatOrGroup> effect = db.findStatByRef(u"#% increased effect");
    ASSERT_TRUE(effect);
    // For a group this takes its first member, and for a plain stat the stat itself.
    const DBStat stat = statsOf(*effect).first();
    const auto negated = std::find_if(stat.matchers.cbegin(), stat.matchers.cend(),
                                      [](const StatMatcher &m) { return m.negate == true; });
    ASSERT_NE(negated, stat.matchers.cend());
    EXPECT_EQ(negated->string, u"#% reduced effect");
    EXPECT_TRUE(stat.trade.ids.contains(u"explicit"_s));

    const std::optional<DBStatOrGroup> speed = db.findStatByMatchStr(u"#% increased Attack Speed");
    ASSERT_TRUE(speed);
    const auto *group = std::get_if<DBStatGroup>(&*speed);
    ASSERT_TRUE(group);
    // The attack-speed wording is a group: a Claw resolves to the local stat, and a Ring to the
    // global one.
    EXPECT_EQ(resolveStat(*group, ModifierType::explicit_, u"Claw"_s)->ref,
              u"#% increased Attack Speed (Local)");
    EXPECT_EQ(resolveStat(*group, ModifierType::explicit_, u"Ring"_s)->ref, u"#% increased Attack Speed");
}

} // namespace
