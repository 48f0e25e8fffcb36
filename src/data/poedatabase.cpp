// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "data/poedatabase.h"

#include "data/fnv1a.h"
#include "platform/logging.h"
#include "platform/resourceroot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

using namespace Qt::StringLiterals;

DatabaseError::DatabaseError(QString domain, int code, QString description)
    : Error(std::move(description)), m_domain(std::move(domain)), m_code(code)
{}

PoEDatabase &PoEDatabase::shared()
{
    static PoEDatabase instance;
    return instance;
}

namespace {
[[noreturn]] void throwTooLarge(const QFile &file)
{
    throw DatabaseError(
        u"PoEDatabase"_s, 413,
        u"Could not read %1: larger than %2 MB, which no game data file is"_s.arg(file.fileName())
            .arg(PoEDatabase::maxFileSize >> 20));
}

QByteArray readWhole(const QString &dir, const QString &name)
{
    QFile file(dir + u'/' + name);
    const auto fail = [&file] {
        throw DatabaseError(u"QFile"_s, int(file.error()),
                            u"Could not read %1: %2"_s.arg(file.fileName(), file.errorString()));
    };
    if (!file.open(QIODevice::ReadOnly))
        fail();
    QByteArray bytes;
    if (!file.isSequential()) {
        if (file.size() > PoEDatabase::maxFileSize)
            throwTooLarge(file);
        bytes = file.readAll();
    } else {
        // A pipe or a device says nothing of its size: read it in pieces up to the limit.
        constexpr qint64 piece = 1 << 20;
        while (!file.atEnd()) {
            const QByteArray more = file.read(piece);
            if (more.isEmpty())
                break;
            bytes += more;
            if (bytes.size() > PoEDatabase::maxFileSize)
                throwTooLarge(file);
        }
    }
    if (file.error() != QFileDevice::NoError)
        fail();
    return bytes;
}

quint32 wordAt(QByteArrayView index, qsizetype word)
{
    return qFromLittleEndian<quint32>(index.data() + word * 4);
}

struct Line
{
    QByteArrayView text; // without its line feed
    qsizetype next;      // where the following line starts
};

// The line from p to the next line feed or the end of the data; empty when p is past the end.
Line lineFrom(QByteArrayView data, qsizetype p)
{
    if (p < 0 || p >= data.size())
        return {{}, data.size()};
    const qsizetype end = data.indexOf('\n', p);
    return end < 0 ? Line{data.sliced(p), data.size()} : Line{data.sliced(p, end - p), end + 1};
}

} // namespace

void PoEDatabase::load(const std::optional<QString> &resourceRoot)
{
    const QString root = resourceRoot.value_or(ResourceRoot::defaultRoot());
    const QString nested = root + u"/Resources/data/en"_s;
    QString dir;
    if (QFileInfo(nested).isDir())
        dir = nested;
    else if (QFileInfo(root).isDir())
        dir = root;
    else
        throw DatabaseError(u"PoEDatabase"_s, 404, u"Could not find data directory in resources"_s);

    m_itemsByTradeTag.reset();
    m_itemsNdjson = readWhole(dir, u"items.ndjson"_s);
    m_statsNdjson = readWhole(dir, u"stats.ndjson"_s);
    m_indexNames = readWhole(dir, u"items-name.index.bin"_s);
    m_indexRefNames = readWhole(dir, u"items-ref.index.bin"_s);
    m_indexStatsRef = readWhole(dir, u"stats-ref.index.bin"_s);
    m_indexStatsMatcher = readWhole(dir, u"stats-matcher.index.bin"_s);
    m_itemsByTradeTag = buildTradeTagIndex();
    qCInfo(lcDatabase, "PoEDatabase successfully loaded and indexed.");
}

std::optional<qsizetype> PoEDatabase::binarySearch(QByteArrayView index, quint32 hash)
{
    const qsizetype rows = index.size() / 4 / rowWidth;
    if (rows < 1)
        return std::nullopt;
    qsizetype lo = 0;
    qsizetype hi = rows - 1;
    while (lo <= hi) {
        const qsizetype mid = (lo + hi) / 2;
        const quint32 h = wordAt(index, rowWidth * mid);
        if (h < hash)
            lo = mid + 1;
        else if (h > hash)
            hi = mid - 1;
        else
            return mid;
    }
    return std::nullopt;
}

quint32 PoEDatabase::rowOffset(QByteArrayView index, qsizetype row)
{
    return wordAt(index, rowWidth * row + 1);
}

QList<BaseType> PoEDatabase::findRecords(QByteArrayView ndjson, quint32 offset, QStringView ns,
                                         QStringView propValue, bool isRefName)
{
    // A stray undecodable line before the run is stepped over; a file of nothing but such
    // lines must not make every look-up that lands in it read on to the end.
    constexpr int maxUndecodableLinesBeforeRun = 8;
    int undecodable = 0;
    QList<BaseType> result;
    qsizetype p = offset;
    while (p < ndjson.size()) {
        const Line line = lineFrom(ndjson, p);
        if (line.text.isEmpty())
            break;
        p = line.next;
        const std::optional<BaseType> record = BaseType::fromJsonLine(line.text);
        if (!record) {
            if (!result.isEmpty() || ++undecodable > maxUndecodableLinesBeforeRun)
                break;
            continue;
        }
        if (record->namespace_ != ns)
            break;
        if ((isRefName ? record->refName : record->name) != propValue)
            break;
        result.append(*record);
        if (!record->disc && !record->unique)
            break;
    }
    return result;
}

std::optional<DBStatOrGroup> PoEDatabase::decodeOneLine(QByteArrayView ndjson, quint32 offset)
{
    const QByteArrayView line = lineFrom(ndjson, offset).text;
    if (line.isEmpty())
        return std::nullopt;
    return dbStatOrGroupFromJsonLine(line);
}

std::optional<QList<BaseType>> PoEDatabase::findItem(const QByteArray &index, QStringView ns,
                                                     QStringView name, bool isRefName) const
{
    const std::optional<qsizetype> row = binarySearch(index, Fnv1a::hash32(QString(ns + u"::" + name)));
    if (!row || !m_itemsNdjson)
        return std::nullopt;
    return findRecords(*m_itemsNdjson, rowOffset(index, *row), ns, name, isRefName);
}

std::optional<QList<BaseType>> PoEDatabase::findItemByTranslated(QStringView ns, QStringView name) const
{
    return findItem(m_indexNames, ns, name, false);
}

std::optional<QList<BaseType>> PoEDatabase::findItemByRef(QStringView ns, QStringView name) const
{
    return findItem(m_indexRefNames, ns, name, true);
}

std::optional<BaseType> PoEDatabase::findItemByTradeTag(QStringView tag) const
{
    if (!m_itemsByTradeTag)
        return std::nullopt;
    const auto it = m_itemsByTradeTag->constFind(tag.toString());
    if (it == m_itemsByTradeTag->constEnd())
        return std::nullopt;
    return it.value();
}

std::optional<DBStatOrGroup> PoEDatabase::findStat(const QByteArray &index, QStringView key) const
{
    const std::optional<qsizetype> row = binarySearch(index, Fnv1a::hash32(key));
    if (!row || !m_statsNdjson)
        return std::nullopt;
    return decodeOneLine(*m_statsNdjson, rowOffset(index, *row));
}

std::optional<DBStatOrGroup> PoEDatabase::findStatByRef(QStringView ref) const
{
    return findStat(m_indexStatsRef, ref);
}

std::optional<DBStatOrGroup> PoEDatabase::findStatByMatchStr(QStringView matchStr) const
{
    return findStat(m_indexStatsMatcher, matchStr);
}

QHash<QString, BaseType> PoEDatabase::buildTradeTagIndex() const
{
    QHash<QString, BaseType> map;
    if (!m_itemsNdjson)
        return map;
    // Only lines that mention the key can carry a trade tag: jump from one mention to the next
    // instead of decoding every line.
    const QByteArrayView data(*m_itemsNdjson);
    static constexpr QByteArrayView key("\"tradeTag\"");
    for (qsizetype hit = data.indexOf(key); hit >= 0;) {
        const qsizetype start = data.lastIndexOf('\n', hit) + 1;
        const Line line = lineFrom(data, start);
        if (std::optional<BaseType> record = BaseType::fromJsonLine(line.text); record && record->tradeTag)
            map.insert(*record->tradeTag, std::move(*record));
        hit = data.indexOf(key, line.next);
    }
    return map;
}
