// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "data/ndjsonfile.h"

#include <QByteArrayView>

#include <mutex>
#include <optional>
#include <unordered_map>

/** One line of an ndjson file and the record decoded from it. */
template<typename Record> struct DecodedLine
{
    std::optional<Record> record; // nullopt for an empty or undecodable line
    qsizetype next = 0;           // where the following line starts
    bool isEmpty = true;          // the line has no text (or the offset is past the end)
};

/** A line's text, decoded by `decode`, and where the following line starts. */
template<typename Record, typename Decode>
DecodedLine<Record> decodedLine(QByteArrayView text, qsizetype next, Decode decode)
{
    DecodedLine<Record> line;
    line.next = next;
    line.isEmpty = text.isEmpty();
    if (!line.isEmpty)
        line.record = decode(text);
    return line;
}

/** The line from the offset to the next line feed (or the end), decoded by `decode`. */
template<typename Record, typename Decode>
DecodedLine<Record> decodeLineAt(QByteArrayView data, qsizetype offset, Decode decode)
{
    if (offset < 0 || offset >= data.size())
        return decodedLine<Record>({}, data.size(), decode);
    const qsizetype end = data.indexOf('\n', offset);
    const QByteArrayView text = data.sliced(offset, (end < 0 ? data.size() : end) - offset);
    return decodedLine<Record>(text, end < 0 ? data.size() : end + 1, decode);
}

/** The same for the line read from a file. */
template<typename Record, typename Decode>
DecodedLine<Record> decodeLineAt(const NdjsonFile &file, qsizetype offset, Decode decode)
{
    const NdjsonFile::Line line = file.lineAt(offset);
    return decodedLine<Record>(line.text, line.next, decode);
}

/**
 * The lines of one ndjson file that were asked for, each decoded on its first use and kept
 * by its offset, so that no look-up parses a line twice. At most one entry per line of the
 * file, and entries never move: a reference stays valid until clear(). Safe to use from
 * several threads.
 */
template<typename Record> class LineMemo
{
public:
    template<typename Decode>
    const DecodedLine<Record> &at(const NdjsonFile &file, qsizetype offset, Decode decode) const
    {
        const std::lock_guard lock(m_mutex);
        auto it = m_lines.find(offset);
        if (it == m_lines.end())
            it = m_lines.emplace(offset, decodeLineAt<Record>(file, offset, decode)).first;
        return it->second;
    }

    void clear()
    {
        const std::lock_guard lock(m_mutex);
        m_lines.clear();
    }

private:
    mutable std::mutex m_mutex;
    mutable std::unordered_map<qsizetype, DecodedLine<Record>> m_lines; // node-based: entries stay put
};
