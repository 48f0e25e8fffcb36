// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

/**
 * Builds the game database's index files from ndjson bytes. Used by the data generator
 * and by tests, which write small fixture databases from a few hand-written lines.
 */
namespace IndexWriter {

/** The keys one ndjson line is found by; empty for a line that no key leads to. */
using KeyFunction = std::function<QStringList(QByteArrayView line)>;

/** Which lines carrying a key get a row. */
enum class Rows
{
    firstLineOfEachKey, // a run of consecutive lines with one key is found from its first line
    everyLine,          // all of them, in the order of their lines
};

/**
 * Index rows (FNV-1a hash of the key, byte offset of the line; two little-endian 32-bit
 * words each), sorted by hash; rows of one hash keep the order of their lines. Empty lines
 * and lines the key function gives no keys for are skipped.
 */
QByteArray build(QByteArrayView ndjson, const KeyFunction &keysOf, Rows rows = Rows::firstLineOfEachKey);

// The keys of the index files, read from a record line (no keys for a line that does not decode).
QStringList itemNameKeys(QByteArrayView line);     // namespace + "::" + name
QStringList itemRefKeys(QByteArrayView line);      // namespace + "::" + refName
QStringList itemTradeTagKeys(QByteArrayView line); // the trade tag, when the record has one
QStringList statRefKeys(QByteArrayView line);      // each stat's ref
QStringList statMatcherKeys(QByteArrayView line);  // each matcher's string

/**
 * Writes items.ndjson, stats.ndjson and their five index files into the directory (created
 * when missing). The trade-tag index has a row for every line with a tag, as the latest
 * line carrying a tag is the one a look-up wants. Returns an empty string on success, else
 * what went wrong.
 */
QString writeDatabase(const QString &directory, const QByteArray &itemsNdjson, const QByteArray &statsNdjson);

} // namespace IndexWriter
