// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/stringblock.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

/**
 * Reads one line of the game data files straight into records, without building a JSON
 * document first. It knows only the compact JSON the data generator writes: no blanks
 * between tokens, no \u escapes, plain integers of up to 15 digits, strings of valid UTF-8
 * without noncharacters. Whatever else it meets makes it give up (every reader returns
 * nullopt or false), and the caller decodes the line with the full JSON decoder instead;
 * within what it knows, it reads every value exactly as that decoder does.
 */
class LineReader
{
public:
    explicit LineReader(QByteArrayView line) : m_line(line) {}

    /** Every byte was read. */
    bool atEnd() const { return m_at == m_line.size(); }
    /** Steps over the byte when it is the next one. */
    bool consume(char c)
    {
        if (m_at < m_line.size() && m_line[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    /** Steps over "null" when it comes next. */
    bool consumeNull();

    std::optional<QString> string();
    std::optional<qint64> integer();
    std::optional<double> number();
    std::optional<bool> boolean();

    /** An object: `member(key)` reads each member's value and returns false to give up. */
    template<typename Member> bool object(Member member);
    /** An array: `element()` reads each element and returns false to give up. */
    template<typename Element> bool array(Element element);

private:
    std::optional<QByteArrayView> key();

    QString plainString(qsizetype start, qsizetype size);

    QByteArrayView m_line;
    qsizetype m_at = 0;
    std::optional<StringBlock> m_strings; // the line's plain strings, made with the first of them
};

template<typename Member> bool LineReader::object(Member member)
{
    if (!consume('{'))
        return false;
    if (consume('}'))
        return true;
    do {
        const std::optional<QByteArrayView> k = key();
        if (!k || !member(*k))
            return false;
    } while (consume(','));
    return consume('}');
}

template<typename Element> bool LineReader::array(Element element)
{
    if (!consume('['))
        return false;
    if (consume(']'))
        return true;
    do {
        if (!element())
            return false;
    } while (consume(','));
    return consume(']');
}

/**
 * The keys one kind of record knows. take() tells which one a member names; a key it does
 * not know, or one met twice in an object, gives -1, because the full decoder decides what
 * those mean.
 */
template<std::size_t N> class KeySet
{
public:
    explicit constexpr KeySet(const std::array<QByteArrayView, N> &names) : m_names(names) {}

    int take(QByteArrayView key)
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (sameKey(m_names[i], key)) {
                const quint32 bit = 1u << i;
                if (m_seen & bit)
                    return -1;
                m_seen |= bit;
                return int(i);
            }
        }
        return -1;
    }
    bool has(int i) const { return m_seen & (1u << i); }

private:
    // Keys are a few bytes: compared here rather than through a call to memcmp().
    static bool sameKey(QByteArrayView name, QByteArrayView key)
    {
        if (name.size() != key.size())
            return false;
        for (qsizetype k = 0; k < key.size(); ++k) {
            if (name[k] != key[k])
                return false;
        }
        return true;
    }

    static_assert(N <= 32);
    std::array<QByteArrayView, N> m_names;
    quint32 m_seen = 0;
};

/** Reads an optional member's value into `out`: null leaves it absent. */
template<typename T, typename Read> bool readOptional(LineReader &r, std::optional<T> &out, Read read)
{
    if (r.consumeNull())
        return true;
    auto value = read(r);
    if (!value)
        return false;
    out = std::move(*value);
    return true;
}

/** Reads a required member's value into `out`. */
template<typename T, typename Read> bool readRequired(LineReader &r, T &out, Read read)
{
    auto value = read(r);
    if (!value)
        return false;
    out = std::move(*value);
    return true;
}

/** An array whose elements `read` reads one by one. */
template<typename T, typename Read> std::optional<QList<T>> readList(LineReader &r, Read read)
{
    QList<T> list;
    if (!r.array([&] {
            auto value = read(r);
            if (!value)
                return false;
            list.append(std::move(*value));
            return true;
        }))
        return std::nullopt;
    return list;
}

/**
 * An array of records, each read by `read(r, record)` straight into its place at the end of
 * the list: a record of many fields is built once instead of moved in. On false the list
 * holds what was read so far and is to be dropped.
 */
template<typename T, typename Read> bool readRecordsInto(LineReader &r, QList<T> &list, Read read)
{
    return r.array([&] { return read(r, list.emplace_back()); });
}

inline std::optional<QString> readString(LineReader &r)
{
    return r.string();
}
inline std::optional<qint64> readInteger(LineReader &r)
{
    return r.integer();
}
inline std::optional<double> readNumber(LineReader &r)
{
    return r.number();
}
inline std::optional<bool> readBool(LineReader &r)
{
    return r.boolean();
}
inline std::optional<QStringList> readStringList(LineReader &r)
{
    return readList<QString>(r, readString);
}
inline std::optional<QList<qint64>> readIntegerList(LineReader &r)
{
    return readList<qint64>(r, readInteger);
}
