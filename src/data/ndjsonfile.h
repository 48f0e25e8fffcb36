// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QByteArray>

#include <memory>

class QFile;

/**
 * One ndjson file of the game database, kept open: look-ups read the few lines they need
 * instead of holding the whole file in memory, or in a mapping, whose pages the system may
 * map in far larger pieces than were touched. The bytes of a pipe are held instead.
 *
 * Reads may come from any thread. A file cut short after it was opened gives what it still
 * holds: a line ends where the reading stops.
 */
class NdjsonFile
{
public:
    explicit NdjsonFile(QByteArray bytes);
    /** Reads from a regular file opened for reading, of the size it had then. */
    NdjsonFile(std::unique_ptr<QFile> file, qint64 size);
    ~NdjsonFile();

    qint64 size() const { return m_size; }

    struct Line
    {
        QByteArray text; // without its line feed
        qint64 next = 0; // where the following line starts
    };
    /** The line from the offset to the next line feed or the end; past the end, none. */
    Line lineAt(qint64 offset) const;
    /** Every byte of the file, read anew. */
    QByteArray readAll() const;

private:
    /** Up to `length` bytes from the offset; fewer at the end of what the file holds. */
    QByteArray read(qint64 offset, qint64 length) const;

    std::unique_ptr<QFile> m_file;
    QByteArray m_bytes; // when there is no file
    qint64 m_size = 0;
};
