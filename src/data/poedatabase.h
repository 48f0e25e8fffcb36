// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "data/basetype.h"
#include "data/dbstat.h"
#include "data/linememo.h"
#include "data/ndjsonfile.h"
#include "platform/error.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

/** A failure to load the game database; domain and code say where it came from. */
class DatabaseError : public Error
{
public:
    DatabaseError(QString domain, int code, QString description);
    const QString &domain() const { return m_domain; }
    int code() const { return m_code; }

private:
    QString m_domain;
    int m_code;
};

/**
 * The game database that ships with Tessivar: items.ndjson and stats.ndjson, kept open and
 * read a line at a time, and five hash indexes (rows of FNV-1a hash + byte offset,
 * little-endian, sorted by hash) that lead from a key to the line holding its record. A look-up decodes only
 * the lines it needs, each line at most once: decoded records are kept by their offset. A directory written
 * before the trade-tag index existed loads too; that index is then built on the first look-up by trade tag.
 *
 * Loaded once at start-up; afterwards look-ups may come from any thread. Every look-up on
 * bad data (a short or unsorted index, an offset past the end, a line that is not JSON)
 * gives "not found".
 */
class PoEDatabase
{
public:
    static constexpr int rowWidth = 2; // 32-bit words per index row
    /**
     * The largest data file that is read. The shipped files are a few megabytes; offsets are
     * 32 bits anyway, and a file of gigabytes would only fill memory.
     */
    static constexpr qint64 maxFileSize = qint64(512) << 20;

    PoEDatabase();
    ~PoEDatabase();
    PoEDatabase(PoEDatabase &&) noexcept;
    PoEDatabase &operator=(PoEDatabase &&) noexcept;
    /**
     * The one database a program loads at start-up and hands to the parsers, the set-up and
     * the query builder. Nothing below the programs reads it: they are given a database.
     */
    static PoEDatabase &shared();

    /**
     * Loads from a resource root (none: the default root of the installation). The data
     * directory is "<root>/Resources/data/en" when it exists, else the root itself. Throws
     * DatabaseError: domain "PoEDatabase", code 404 when neither exists, code 413 when a file
     * is larger than maxFileSize; the file's own error when a file cannot be read (files read
     * before it stay loaded).
     */
    void load(const std::optional<QString> &resourceRoot = std::nullopt);

    std::optional<QList<BaseType>> findItemByTranslated(QStringView ns, QStringView name) const;
    std::optional<QList<BaseType>> findItemByRef(QStringView ns, QStringView name) const;
    std::optional<BaseType> findItemByTradeTag(QStringView tag) const;
    std::optional<DBStatOrGroup> findStatByRef(QStringView ref) const;
    std::optional<DBStatOrGroup> findStatByMatchStr(QStringView matchStr) const;
    /** The same record, without a copy: it stays valid until the next load(). */
    const DBStatOrGroup *statByMatchStr(QStringView matchStr) const;
    /**
     * Whether the matcher index has a row for the hash (Fnv1a::hash32 of a text): when it has
     * none, findStatByMatchStr() of that text finds nothing. Reads no record.
     */
    bool hasMatchStrHash(quint32 hash) const;

    /** Row number of the hash in an index of little-endian words; nullopt when absent. */
    static std::optional<qsizetype> binarySearch(QByteArrayView index, quint32 hash);
    /** Byte offset stored in a row, which binarySearch returned. */
    static quint32 rowOffset(QByteArrayView index, qsizetype row);
    /**
     * The run of item records from the offset on that share namespace and name (refName when
     * isRefName): continues through records with disc or unique, ends after one with neither.
     * Up to eight undecodable lines before the run are skipped; after more, nothing is found.
     */
    static QList<BaseType> findRecords(QByteArrayView ndjson, quint32 offset, QStringView ns,
                                       QStringView propValue, bool isRefName);
    /** The stat record on the line at the offset; nullopt for an empty or undecodable line. */
    static std::optional<DBStatOrGroup> decodeOneLine(QByteArrayView ndjson, quint32 offset);

    bool isLoaded() const { return m_isLoaded; }
    /** The whole items or stats file as loaded, read anew; none before a load has opened it. */
    std::optional<QByteArray> itemsNdjson() const;
    std::optional<QByteArray> statsNdjson() const;

private:
    struct Memo; // decoded lines, filled by look-ups

    std::optional<QList<BaseType>> findItem(const QByteArray &index, QStringView ns, QStringView name,
                                            bool isRefName) const;
    const DBStatOrGroup *findStat(const QByteArray &index, QStringView key) const;
    const DecodedLine<BaseType> &itemLine(qsizetype offset) const;
    const QByteArray &tradeTagIndex() const;

    std::unique_ptr<const NdjsonFile> m_items;
    std::unique_ptr<const NdjsonFile> m_stats;
    // Index files as read; words are decoded in place, so an odd trailing byte count is harmless.
    QByteArray m_indexNames;
    QByteArray m_indexRefNames;
    std::optional<QByteArray> m_indexTradeTags; // a row for every line with a tag; none in older directories
    QByteArray m_indexStatsRef;
    QByteArray m_indexStatsMatcher;
    bool m_isLoaded = false;
    std::unique_ptr<Memo> m_memo;
};
