// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "data/indexwriter.h"

#include "data/basetype.h"
#include "data/dbstat.h"
#include "data/fnv1a.h"
#include "data/poedatabase.h"

#include <QDir>
#include <QSaveFile>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace IndexWriter {

// Walks the ndjson one line at a time, with p as the line's byte offset, and records a (hash,
// offset) row for each key the key function returns; the rows are then sorted by hash and packed.
// With firstLineOfEachKey, the seen set spans the whole input, so a key gets a row only from the
// first line that yields it. For key "A" on lines at offsets 0 and 40, that mode writes one row
// (hash of "A", 0), while everyLine writes rows with offsets 0 and then 40.
QByteArray build(QByteArrayView ndjson, const KeyFunction &keysOf, Rows which)
{
    struct Row
    {
        quint32 hash;
        quint32 offset;
    };
    std::vector<Row> rows;
    QSet<QString> seen;
    for (qsizetype p = 0; p < ndjson.size();) {
        qsizetype end = ndjson.indexOf('\n', p);
        // A last line without a line feed ends at the end of the data, and p then passes the size,
        // which ends the loop.
        if (end < 0)
            end = ndjson.size();
        const QByteArrayView line = ndjson.sliced(p, end - p);
        // Empty lines get no rows, but p still moves past them, so later offsets stay exact.
        if (!line.isEmpty()) {
            for (const QString &key : keysOf(line)) {
                if (which == Rows::everyLine || !seen.contains(key)) {
                    seen.insert(key);
                    // quint32(p) cuts offsets of 4 GiB and beyond; writeDatabase refuses such
                    // input before it builds.
                    rows.push_back({Fnv1a::hash32(key), quint32(p)});
                }
            }
        }
        p = end + 1;
    }
    // Stable, so keys that collide keep the order of their lines.
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.hash < b.hash; });

    // Each row takes PoEDatabase::rowWidth 32-bit words: the hash goes in the first and the offset
    // in the second, both little-endian.
    constexpr qsizetype rowBytes = PoEDatabase::rowWidth * sizeof(quint32);
    QByteArray out(qsizetype(rows.size()) * rowBytes, Qt::Uninitialized);
    char *dst = out.data();
    for (const Row &row : rows) {
        qToLittleEndian(row.hash, dst);
        qToLittleEndian(row.offset, dst + sizeof(quint32));
        dst += rowBytes;
    }
    return out;
}

namespace {
QStringList itemKeys(QByteArrayView line, bool refName)
{
    const std::optional<BaseType> record = BaseType::fromJsonLine(line);
    if (!record)
        return {};
    return {record->namespace_ + u"::" + (refName ? record->refName : record->name)};
}

// A group line gives every stat in the group, so each of their refs and matchers leads to the
// group's line.
QList<DBStat> statsOf(QByteArrayView line)
{
    const std::optional<DBStatOrGroup> record = dbStatOrGroupFromJsonLine(line);
    if (!record)
        return {};
    if (const auto *group = std::get_if<DBStatGroup>(&*record))
        return group->stats;
    return {std::get<DBStat>(*record)};
}

// QSaveFile writes to a temporary file and replaces path only on commit, so a failed or short
// write leaves an existing file in place; the error gives path and Qt's reason.
bool writeFile(const QString &path, const QByteArray &bytes, QString &error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = u"Could not write %1: %2"_s.arg(path, file.errorString());
        return false;
    }
    return true;
}
} // namespace

QStringList itemNameKeys(QByteArrayView line)
{
    return itemKeys(line, false);
}
QStringList itemRefKeys(QByteArrayView line)
{
    return itemKeys(line, true);
}

QStringList itemTradeTagKeys(QByteArrayView line)
{
    const std::optional<BaseType> record = BaseType::fromJsonLine(line);
    if (!record || !record->tradeTag)
        return {};
    return {*record->tradeTag};
}

QStringList statRefKeys(QByteArrayView line)
{
    QStringList keys;
    for (const DBStat &stat : statsOf(line))
        keys.append(stat.ref);
    return keys;
}

QStringList statMatcherKeys(QByteArrayView line)
{
    QStringList keys;
    for (const DBStat &stat : statsOf(line)) {
        for (const StatMatcher &matcher : stat.matchers)
            keys.append(matcher.string);
    }
    return keys;
}

QString writeDatabase(const QString &directory, const QByteArray &itemsNdjson, const QByteArray &statsNdjson)
{
    // Offsets are 32-bit words.
    if (itemsNdjson.size() > qsizetype(0xFFFFFFFFu) || statsNdjson.size() > qsizetype(0xFFFFFFFFu))
        return u"An ndjson file is larger than 4 GiB"_s;
    if (!QDir().mkpath(directory))
        return u"Could not create %1"_s.arg(directory);
    // Every index is built in memory before the first file is written; only the trade-tag index
    // uses everyLine.
    const std::pair<QString, QByteArray> files[] = {
        {u"items.ndjson"_s, itemsNdjson},
        {u"stats.ndjson"_s, statsNdjson},
        {u"items-name.index.bin"_s, build(itemsNdjson, itemNameKeys)},
        {u"items-ref.index.bin"_s, build(itemsNdjson, itemRefKeys)},
        {u"items-tradetag.index.bin"_s, build(itemsNdjson, itemTradeTagKeys, Rows::everyLine)},
        {u"stats-ref.index.bin"_s, build(statsNdjson, statRefKeys)},
        {u"stats-matcher.index.bin"_s, build(statsNdjson, statMatcherKeys)},
    };
    QString error;
    // Files are written in this order, and the first failure stops the loop, leaving the files
    // already written in place.
    for (const auto &[name, bytes] : files) {
        if (!writeFile(directory + u'/' + name, bytes, error))
            return error;
    }
    return {};
}

} // namespace IndexWriter
