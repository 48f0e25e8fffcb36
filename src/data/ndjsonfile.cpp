// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "data/ndjsonfile.h"

#include <QFile>

#include <cerrno>
#include <unistd.h>

NdjsonFile::NdjsonFile(QByteArray bytes) : m_bytes(std::move(bytes)), m_size(m_bytes.size()) {}

NdjsonFile::NdjsonFile(std::unique_ptr<QFile> file, qint64 size) : m_file(std::move(file)), m_size(size) {}

NdjsonFile::~NdjsonFile() = default;

QByteArray NdjsonFile::read(qint64 offset, qint64 length) const
{
    if (!m_file)
        return m_bytes.mid(offset, length);
    // Read at the offset without moving a shared position: readers need no lock.
    QByteArray bytes(length, Qt::Uninitialized);
    ssize_t got = 0;
    do {
        got = ::pread(m_file->handle(), bytes.data(), size_t(length), off_t(offset));
    } while (got < 0 && errno == EINTR);
    bytes.truncate(qMax<qsizetype>(got, 0));
    return bytes;
}

NdjsonFile::Line NdjsonFile::lineAt(qint64 offset) const
{
    if (offset < 0 || offset >= m_size)
        return {{}, m_size};
    // Nearly every line is a few hundred bytes; a stat with hundreds of choices takes tens of
    // kilobytes, read in growing pieces.
    constexpr qint64 firstPiece = 4096;
    constexpr qint64 largestPiece = 1 << 20;
    Line line;
    qint64 at = offset;
    for (qint64 piece = firstPiece; at < m_size; piece = qMin(piece * 4, largestPiece)) {
        QByteArray bytes = read(at, qMin(piece, m_size - at));
        if (bytes.isEmpty())
            break; // the file holds less than it did
        if (const qsizetype end = bytes.indexOf('\n'); end >= 0) {
            bytes.truncate(end);
            line.text += bytes;
            line.next = at + end + 1;
            return line;
        }
        at += bytes.size();
        line.text += bytes;
    }
    line.next = m_size;
    return line;
}

QByteArray NdjsonFile::readAll() const
{
    return read(0, m_size);
}
