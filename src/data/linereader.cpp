// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "data/linereader.h"

#include <array>
#include <bit>
#include <charconv>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// The JSON decoder reads every well-formed UTF-8 sequence as its code point, as fromUtf8()
// does. A byte-order mark and the noncharacters are left to it all the same: whether a
// converter keeps them is a detail not worth relying on.
bool isPlainUtf8(QByteArrayView s)
{
    qsizetype i = 0;
    while (i < s.size()) {
        const uchar c = uchar(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        qsizetype length = 0;
        char32_t cp = 0;
        char32_t least = 0;
        if ((c & 0xE0) == 0xC0) {
            length = 2, cp = c & 0x1F, least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3, cp = c & 0x0F, least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4, cp = c & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (i + length > s.size())
            return false;
        for (qsizetype k = 1; k < length; ++k) {
            const uchar d = uchar(s[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
        const bool nonCharacter = (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE;
        if (cp < least || cp > 0x10FFFF || surrogate || nonCharacter || cp == 0xFEFF)
            return false;
        i += length;
    }
    return true;
}

// The bytes a string's plain run ends at: its quote, an escape, a control byte, non-ASCII.
constexpr std::array<bool, 256> stopsPlainRun = [] {
    std::array<bool, 256> stops{};
    for (int c = 0; c < 256; ++c)
        stops[c] = c == '"' || c == '\\' || c < 0x20 || c >= 0x80;
    return stops;
}();

// Where the plain run that starts at `i` ends: at the first byte that stops it, or at `size`.
// Strings and keys are most of a line's bytes, so 16 are tested at a time where the CPU can.
qsizetype plainRunEnd(const char *data, qsizetype i, qsizetype size)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i space = _mm_set1_epi8(0x20);
    for (; size - i >= 16; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        // As signed bytes, those from 0x80 up are negative: below 0x20 like the control bytes.
        const __m128i stops =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                         _mm_cmplt_epi8(bytes, space));
        if (const int mask = _mm_movemask_epi8(stops))
            return i + std::countr_zero(unsigned(mask));
    }
#endif
    while (i < size && !stopsPlainRun[uchar(data[i])])
        ++i;
    return i;
}

constexpr qsizetype widenOvershoot = 15;

// ASCII bytes to UTF-16 units, as QString::fromLatin1() converts them. Sixteen at a time
// while `readable` bytes from `in` allow, which may write up to widenOvershoot units past `n`.
void widenAscii(const char *in, qsizetype n, qsizetype readable, char16_t *out)
{
    qsizetype k = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; k < n && readable - k >= 16; k += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + k));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + k), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + k + 8), _mm_unpackhi_epi8(bytes, zero));
    }
#endif
    for (; k < n; ++k)
        out[k] = char16_t(uchar(in[k]));
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Up to 15 digits: exact both as an integer and as a double, as the JSON decoder keeps it.
constexpr qsizetype maxIntegerDigits = 15;
} // namespace

bool LineReader::consumeNull()
{
    if (m_line.sliced(m_at).startsWith("null")) {
        m_at += 4;
        return true;
    }
    return false;
}

std::optional<QString> LineReader::string()
{
    if (!consume('"'))
        return std::nullopt;
    const qsizetype start = m_at;
    bool plain = true; // ASCII without escapes, the shape of nearly every string
    const char *const data = m_line.data();
    const qsizetype size = m_line.size();
    qsizetype i = start;
    for (;; ++i) {
        i = plainRunEnd(data, i, size);
        if (i >= size)
            return std::nullopt;
        const uchar c = uchar(data[i]);
        if (c == '"')
            break;
        if (c == '\\') {
            plain = false;
            ++i; // the escaped byte, which may be a quote
        } else if (c < 0x20) {
            return std::nullopt;
        } else {
            plain = false;
        }
    }
    const QByteArrayView raw = m_line.sliced(start, i - start);
    m_at = i + 1;
    if (plain)
        return plainString(start, raw.size());

    QByteArray bytes;
    bytes.reserve(raw.size());
    for (qsizetype j = 0; j < raw.size(); ++j) {
        const qsizetype escape = raw.indexOf('\\', j);
        if (escape < 0) {
            bytes.append(raw.sliced(j));
            break;
        }
        bytes.append(raw.sliced(j, escape - j));
        j = escape + 1;
        switch (raw[j]) {
        case '"':
        case '\\':
        case '/':
            bytes += raw[j];
            break;
        case 'b':
            bytes += '\b';
            break;
        case 'f':
            bytes += '\f';
            break;
        case 'n':
            bytes += '\n';
            break;
        case 'r':
            bytes += '\r';
            break;
        case 't':
            bytes += '\t';
            break;
        default: // \u and anything that is no escape
            return std::nullopt;
        }
    }
    if (!isPlainUtf8(bytes))
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

QString LineReader::plainString(qsizetype start, qsizetype n)
{
    if (!m_strings) {
        // A string and its terminator take fewer units than the string's bytes with its
        // quotes: the line's size holds them all, and the widening's overshoot after.
        m_strings.emplace(m_line.size() + widenOvershoot);
    }
    if (m_strings->room() <= n + widenOvershoot)
        return QString::fromLatin1(m_line.sliced(start, n));
    widenAscii(m_line.data() + start, n, m_line.size() - start, m_strings->next());
    return m_strings->take(n);
}

std::optional<qint64> LineReader::integer()
{
    qsizetype i = m_at;
    const bool negative = i < m_line.size() && m_line[i] == '-';
    if (negative)
        ++i;
    const qsizetype digits = i;
    qint64 value = 0;
    // At most one digit past the limit is read: that is enough to refuse the number.
    for (; i < m_line.size() && i - digits <= maxIntegerDigits && isDigit(m_line[i]); ++i)
        value = value * 10 + (m_line[i] - '0');
    const qsizetype count = i - digits;
    if (count == 0 || count > maxIntegerDigits || (count > 1 && m_line[digits] == '0'))
        return std::nullopt;
    if (i < m_line.size() && (m_line[i] == '.' || m_line[i] == 'e' || m_line[i] == 'E'))
        return std::nullopt; // a fraction or an exponent: a double, which the decoder judges
    m_at = i;
    return negative ? -value : value;
}

std::optional<double> LineReader::number()
{
    if (const std::optional<qint64> whole = integer())
        return double(*whole);
    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, read as the nearest double, as the
    // JSON decoder reads it.
    qsizetype i = m_at;
    if (i < m_line.size() && m_line[i] == '-')
        ++i;
    const qsizetype digits = i;
    while (i < m_line.size() && isDigit(m_line[i]))
        ++i;
    if (i == digits || (i - digits > 1 && m_line[digits] == '0'))
        return std::nullopt;
    if (i < m_line.size() && m_line[i] == '.') {
        const qsizetype fraction = ++i;
        while (i < m_line.size() && isDigit(m_line[i]))
            ++i;
        if (i == fraction)
            return std::nullopt;
    }
    if (i < m_line.size() && (m_line[i] == 'e' || m_line[i] == 'E')) {
        ++i;
        if (i < m_line.size() && (m_line[i] == '+' || m_line[i] == '-'))
            ++i;
        const qsizetype exponent = i;
        while (i < m_line.size() && isDigit(m_line[i]))
            ++i;
        if (i == exponent)
            return std::nullopt;
    }
    double value = 0;
    const char *begin = m_line.data() + m_at;
    const char *end = m_line.data() + i;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt; // out of range: the decoder's own rules apply
    m_at = i;
    return value;
}

std::optional<bool> LineReader::boolean()
{
    const QByteArrayView rest = m_line.sliced(m_at);
    if (rest.startsWith("true")) {
        m_at += 4;
        return true;
    }
    if (rest.startsWith("false")) {
        m_at += 5;
        return false;
    }
    return std::nullopt;
}

std::optional<QByteArrayView> LineReader::key()
{
    if (!consume('"'))
        return std::nullopt;
    const qsizetype start = m_at;
    qsizetype i = start;
    while (i < m_line.size() && !stopsPlainRun[uchar(m_line[i])])
        ++i;
    if (i >= m_line.size() || m_line[i] != '"')
        return std::nullopt; // no key a record knows holds an escape, a control byte or non-ASCII
    m_at = i + 1;
    if (!consume(':'))
        return std::nullopt;
    return m_line.sliced(start, i - start);
}
