// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "data/poedatabase.h"

#include "data/fnv1a.h"
#include "data/indexwriter.h"
#include "platform/logging.h"
#include "platform/resourceroot.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

using namespace Qt::StringLiterals;

DatabaseError::DatabaseError(QString domain, int code, QString description)
    : Error(std::move(description)), m_domain(std::move(domain)), m_code(code)
{}

struct PoEDatabase::Memo
{
    LineMemo<BaseType> items;
    LineMemo<DBStatOrGroup> stats;
    // The trade-tag index of a data directory written before it had one, built on first use.
    std::once_flag tradeTagsBuilt;
    QByteArray tradeTags;
};

PoEDatabase::PoEDatabase() : m_memo(std::make_unique<Memo>()) {}

PoEDatabase::~PoEDatabase() = default;

// The moved-from database is left empty but usable: every look-up on it finds nothing.
PoEDatabase::PoEDatabase(PoEDatabase &&other) noexcept : m_memo(std::make_unique<Memo>())
{
    *this = std::move(other);
}

PoEDatabase &PoEDatabase::operator=(PoEDatabase &&other) noexcept
{
    std::swap(m_items, other.m_items);
    std::swap(m_stats, other.m_stats);
    std::swap(m_indexNames, other.m_indexNames);
    std::swap(m_indexRefNames, other.m_indexRefNames);
    std::swap(m_indexTradeTags, other.m_indexTradeTags);
    std::swap(m_indexStatsRef, other.m_indexStatsRef);
    std::swap(m_indexStatsMatcher, other.m_indexStatsMatcher);
    std::swap(m_isLoaded, other.m_isLoaded);
    std::swap(m_memo, other.m_memo);
    return *this;
}

PoEDatabase &PoEDatabase::shared()
{
    // Never destroyed: at exit the system takes the files back, and freeing every record
    // decoded on the way would only keep the program from ending.
    static PoEDatabase *const instance = new PoEDatabase;
    return *instance;
}

namespace {
[[noreturn]] void throwReadError(const QFile &file)
{
    throw DatabaseError(u"QFile"_s, int(file.error()),
                        u"Could not read %1: %2"_s.arg(file.fileName(), file.errorString()));
}

[[noreturn]] void throwTooLarge(const QFile &file)
{
    throw DatabaseError(
        u"PoEDatabase"_s, 413,
        u"Could not read %1: larger than %2 MB, which no game data file is"_s.arg(file.fileName())
            .arg(PoEDatabase::maxFileSize >> 20));
}

// The data file, open for reading; throws when it cannot be opened or is too large.
std::unique_ptr<QFile> openDataFile(const QString &dir, const QString &name)
{
    auto file = std::make_unique<QFile>(dir + u'/' + name);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throwReadError(*file);
    if (!file->isSequential() && file->size() > PoEDatabase::maxFileSize)
        throwTooLarge(*file);
    return file;
}

// A pipe or a device says nothing of its size: read it in pieces up to the limit.
QByteArray readPieces(QFile &file)
{
    constexpr qint64 piece = 1 << 20;
    QByteArray bytes;
    while (!file.atEnd()) {
        const QByteArray more = file.read(piece);
        if (more.isEmpty())
            break;
        bytes += more;
        if (bytes.size() > PoEDatabase::maxFileSize)
            throwTooLarge(file);
    }
    if (file.error() != QFileDevice::NoError)
        throwReadError(file);
    return bytes;
}

// An index file, read whole: the indexes are small, and every look-up searches one.
QByteArray readIndex(const QString &dir, const QString &name)
{
    std::unique_ptr<QFile> file = openDataFile(dir, name);
    if (file->isSequential())
        return readPieces(*file);
    QByteArray bytes = file->readAll();
    if (file->error() != QFileDevice::NoError)
        throwReadError(*file);
    return bytes;
}

// An items or stats file: a regular file stays open and is read line by line as look-ups
// need them.
std::unique_ptr<const NdjsonFile> openNdjson(const QString &dir, const QString &name)
{
    std::unique_ptr<QFile> file = openDataFile(dir, name);
    if (file->isSequential())
        return std::make_unique<const NdjsonFile>(readPieces(*file));
    const qint64 size = file->size();
    return std::make_unique<const NdjsonFile>(std::move(file), size);
}

quint32 wordAt(QByteArrayView index, qsizetype word)
{
    return qFromLittleEndian<quint32>(index.data() + word * 4);
}

quint32 rowHash(QByteArrayView index, qsizetype row)
{
    return wordAt(index, PoEDatabase::rowWidth * row);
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

    m_isLoaded = false;
    m_memo = std::make_unique<Memo>();
    m_items = openNdjson(dir, u"items.ndjson"_s);
    m_stats = openNdjson(dir, u"stats.ndjson"_s);
    m_indexNames = readIndex(dir, u"items-name.index.bin"_s);
    m_indexRefNames = readIndex(dir, u"items-ref.index.bin"_s);
    // Directories written before the trade-tag index existed still load.
    m_indexTradeTags = QFileInfo::exists(dir + u"/items-tradetag.index.bin"_s)
                           ? std::optional(readIndex(dir, u"items-tradetag.index.bin"_s))
                           : std::nullopt;
    m_indexStatsRef = readIndex(dir, u"stats-ref.index.bin"_s);
    m_indexStatsMatcher = readIndex(dir, u"stats-matcher.index.bin"_s);
    m_isLoaded = true;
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
        const quint32 h = rowHash(index, mid);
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

namespace {
// The run of item records from the offset on, each line given by lineAt(offset) as a
// DecodedLine<BaseType>.
template<typename LineAt>
QList<BaseType> recordRun(qsizetype size, qsizetype offset, QStringView ns, QStringView propValue,
                          bool isRefName, LineAt lineAt)
{
    // A stray undecodable line before the run is stepped over; a file of nothing but such
    // lines must not make every look-up that lands in it read on to the end.
    constexpr int maxUndecodableLinesBeforeRun = 8;
    int undecodable = 0;
    QList<BaseType> result;
    qsizetype p = offset;
    while (p < size) {
        const DecodedLine<BaseType> &line = lineAt(p);
        if (line.isEmpty)
            break;
        p = line.next;
        const std::optional<BaseType> &record = line.record;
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
} // namespace

QList<BaseType> PoEDatabase::findRecords(QByteArrayView ndjson, quint32 offset, QStringView ns,
                                         QStringView propValue, bool isRefName)
{
    return recordRun(ndjson.size(), offset, ns, propValue, isRefName, [ndjson](qsizetype p) {
        return decodeLineAt<BaseType>(ndjson, p, BaseType::fromJsonLine);
    });
}

std::optional<DBStatOrGroup> PoEDatabase::decodeOneLine(QByteArrayView ndjson, quint32 offset)
{
    return decodeLineAt<DBStatOrGroup>(ndjson, offset, dbStatOrGroupFromJsonLine).record;
}

const DecodedLine<BaseType> &PoEDatabase::itemLine(qsizetype offset) const
{
    return m_memo->items.at(*m_items, offset, BaseType::fromJsonLine);
}

std::optional<QList<BaseType>> PoEDatabase::findItem(const QByteArray &index, QStringView ns,
                                                     QStringView name, bool isRefName) const
{
    const quint32 hash = Fnv1a::hash32(name, Fnv1a::hash32(u"::", Fnv1a::hash32(ns)));
    const std::optional<qsizetype> row = binarySearch(index, hash);
    if (!row || !m_items)
        return std::nullopt;
    return recordRun(m_items->size(), rowOffset(index, *row), ns, name, isRefName,
                     [this](qsizetype p) -> const DecodedLine<BaseType> & { return itemLine(p); });
}

std::optional<QList<BaseType>> PoEDatabase::findItemByTranslated(QStringView ns, QStringView name) const
{
    return findItem(m_indexNames, ns, name, false);
}

std::optional<QList<BaseType>> PoEDatabase::findItemByRef(QStringView ns, QStringView name) const
{
    return findItem(m_indexRefNames, ns, name, true);
}

const QByteArray &PoEDatabase::tradeTagIndex() const
{
    if (m_indexTradeTags)
        return *m_indexTradeTags;
    std::call_once(m_memo->tradeTagsBuilt, [this] {
        if (m_items)
            m_memo->tradeTags = IndexWriter::build(m_items->readAll(), IndexWriter::itemTradeTagKeys,
                                                   IndexWriter::Rows::everyLine);
    });
    return m_memo->tradeTags;
}

std::optional<BaseType> PoEDatabase::findItemByTradeTag(QStringView tag) const
{
    if (!m_isLoaded || !m_items)
        return std::nullopt;
    const QByteArray &index = tradeTagIndex();
    const quint32 hash = Fnv1a::hash32(tag);
    const std::optional<qsizetype> row = binarySearch(index, hash);
    if (!row)
        return std::nullopt;
    // Every line with a tag has a row, and rows of one hash lie together in the order of
    // their lines: the latest line that decodes with this very tag wins, so the rows are
    // tried from the last of the hash back.
    const qsizetype rows = index.size() / 4 / rowWidth;
    qsizetype r = *row;
    while (r + 1 < rows && rowHash(index, r + 1) == hash)
        ++r;
    for (; r >= 0 && rowHash(index, r) == hash; --r) {
        const DecodedLine<BaseType> &line = itemLine(rowOffset(index, r));
        if (line.record && line.record->tradeTag == tag)
            return line.record;
    }
    return std::nullopt;
}

const DBStatOrGroup *PoEDatabase::findStat(const QByteArray &index, QStringView key) const
{
    const std::optional<qsizetype> row = binarySearch(index, Fnv1a::hash32(key));
    if (!row || !m_stats)
        return nullptr;
    const std::optional<DBStatOrGroup> &record =
        m_memo->stats.at(*m_stats, rowOffset(index, *row), dbStatOrGroupFromJsonLine).record;
    return record ? &*record : nullptr;
}

namespace {
std::optional<DBStatOrGroup> copyOf(const DBStatOrGroup *record)
{
    return record ? std::optional(*record) : std::nullopt;
}
} // namespace

std::optional<DBStatOrGroup> PoEDatabase::findStatByRef(QStringView ref) const
{
    return copyOf(findStat(m_indexStatsRef, ref));
}

std::optional<DBStatOrGroup> PoEDatabase::findStatByMatchStr(QStringView matchStr) const
{
    return copyOf(statByMatchStr(matchStr));
}

const DBStatOrGroup *PoEDatabase::statByMatchStr(QStringView matchStr) const
{
    return findStat(m_indexStatsMatcher, matchStr);
}

bool PoEDatabase::hasMatchStrHash(quint32 hash) const
{
    return binarySearch(m_indexStatsMatcher, hash).has_value();
}

std::optional<QByteArray> PoEDatabase::itemsNdjson() const
{
    return m_items ? std::optional(m_items->readAll()) : std::nullopt;
}

std::optional<QByteArray> PoEDatabase::statsNdjson() const
{
    return m_stats ? std::optional(m_stats->readAll()) : std::nullopt;
}
