// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>
#include <QStringView>

/**
 * Makes many strings with one allocation: each string's units go one after another into one
 * block, and every string made is a QString that holds a reference to the block. The block
 * goes when the last of them does. Each string is terminated, as a QString's data is; changing
 * one copies it first while another still shares the block, as with any shared QString.
 *
 * For the parser's hot paths, which make dozens of short strings that live as long as one
 * another: an item's lines, a record's texts.
 */
class StringBlock
{
public:
    /** A block with room for `capacity` units, each string's terminator included. */
    explicit StringBlock(qsizetype capacity);

    /** Units left for strings to come, their terminators included. */
    qsizetype room() const { return m_capacity - m_used; }
    /** Where the next string's units are to be written, up to room() of them (and no more). */
    char16_t *next() { return m_block.ptr + m_used; }
    /**
     * The `size` units written at next() as a string of its own; `size` must be below room().
     * An empty string takes no room.
     */
    QString take(qsizetype size);
    /** A string of its own with the text's units, or a separate copy when there is no room. */
    QString copy(QStringView text);

private:
    static QString empty();

    QString::DataPointer m_block;
    qsizetype m_capacity = 0;
    qsizetype m_used = 0;
};

inline QString StringBlock::take(qsizetype size)
{
    if (size <= 0)
        return empty();
    Q_ASSERT(size < room());
    char16_t *const data = next();
    data[size] = u'\0';
    m_used += size + 1;
    QString::DataPointer string(m_block); // one more reference to the block
    string.ptr = data;
    string.size = size;
    return QString(std::move(string));
}
