// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/jsonwriter.h"

#include "platform/wholenumber.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

#include <cmath>

namespace {
void appendUnicodeEscape(std::string &out, char16_t unit)
{
    static const char hex[] = "0123456789abcdef";
    out.append("\\u");
    for (int shift = 12; shift >= 0; shift -= 4)
        out.push_back(hex[(unit >> shift) & 0xF]);
}

void appendEscapedUtf8(std::string &out, QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    out.reserve(out.size() + size_t(utf8.size()) + 2);
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (u < 0x20)
                appendUnicodeEscape(out, u);
            else
                out.push_back(c);
        }
    }
}

// The code units a JSON string holds as they are: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 128> isPlainUnit = [] {
    std::array<bool, 128> plain{};
    for (int c = 0x20; c < 0x80; ++c)
        plain[c] = c != '"' && c != '\\';
    return plain;
}();

void appendEscaped(std::string &out, QStringView text)
{
    // Keys and most values are plain ASCII: copied in one pass, without a UTF-8 copy of the
    // text first; the first unit that is not plain sends the whole text the long way.
    const size_t at = out.size();
    out.resize(at + size_t(text.size()) + 2);
    char *to = out.data() + at;
    *to++ = '"';
    const char16_t *const from = text.utf16();
    qsizetype plain = 0;
    for (; plain < text.size(); ++plain) {
        const char16_t unit = from[plain];
        if (unit >= 0x80 || !isPlainUnit[unit])
            break;
        to[plain] = char(unit);
    }
    if (plain == text.size()) {
        to[plain] = '"';
        return;
    }
    out.resize(at);
    out.push_back('"');
    // A lone surrogate has no UTF-8 form (toUtf8() would write "?"); escaped, it reads back
    // as the same code unit, so a text always survives writing and reading.
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        appendEscapedUtf8(out, text.sliced(start, i - start));
        appendUnicodeEscape(out, c.unicode());
        start = i + 1;
    }
    appendEscapedUtf8(out, text.sliced(start));
    out.push_back('"');
}
} // namespace

namespace {
// Whole numbers below 10^15 are written as integers; larger ones in their shortest form ("1e+15").
std::optional<qint64> integerForm(double number)
{
    if (std::fabs(number) >= 1e15)
        return std::nullopt;
    return wholeNumber(number);
}
} // namespace

QByteArray jsonNumber(double number)
{
    if (!std::isfinite(number))
        return QByteArrayLiteral("null"); // JSON has no infinities; never produced by valid input
    if (const std::optional<qint64> whole = integerForm(number))
        return QByteArray::number(*whole);
    return QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
}

void JsonWriter::separate()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_open.empty()) {
        if (m_open.back().hasItem)
            m_out.push_back(',');
        m_open.back().hasItem = true;
    }
}

JsonWriter &JsonWriter::begin(char opener, char closer)
{
    separate();
    m_out.push_back(opener);
    m_open.push_back({closer});
    return *this;
}

JsonWriter &JsonWriter::end(char closer)
{
    const bool matches = !m_open.empty() && m_open.back().closer == closer;
    Q_ASSERT_X(matches, "JsonWriter", "an end without its begin");
    if (!matches)
        return *this; // a release build writes nothing rather than broken JSON or worse
    m_out.push_back(closer);
    m_open.pop_back();
    return *this;
}

JsonWriter &JsonWriter::beginObject()
{
    return begin('{', '}');
}

JsonWriter &JsonWriter::endObject()
{
    return end('}');
}

JsonWriter &JsonWriter::beginArray()
{
    return begin('[', ']');
}

JsonWriter &JsonWriter::endArray()
{
    return end(']');
}

JsonWriter &JsonWriter::key(QStringView name)
{
    separate();
    appendEscaped(m_out, name);
    m_out.push_back(':');
    m_afterKey = true;
    return *this;
}

JsonWriter &JsonWriter::value(QStringView text)
{
    separate();
    appendEscaped(m_out, text);
    return *this;
}

JsonWriter &JsonWriter::value(double number)
{
    // Most numbers sent are whole: written as integers without a QByteArray, as jsonNumber() does.
    if (const std::optional<qint64> whole = integerForm(number))
        return value(*whole);
    separate();
    const QByteArray text = jsonNumber(number);
    m_out.append(text.constData(), size_t(text.size()));
    return *this;
}

JsonWriter &JsonWriter::value(qint64 number)
{
    separate();
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
    m_out.append(digits, size_t(written.ptr - digits));
    return *this;
}

JsonWriter &JsonWriter::value(bool flag)
{
    separate();
    m_out.append(flag ? "true" : "false");
    return *this;
}

JsonWriter &JsonWriter::null()
{
    separate();
    m_out.append("null");
    return *this;
}

JsonWriter &JsonWriter::raw(QByteArrayView json)
{
    separate();
    m_out.append(json.data(), size_t(json.size()));
    return *this;
}

JsonWriter &JsonWriter::value(const QStringList &texts)
{
    beginArray();
    for (const QString &t : texts)
        value(t);
    return endArray();
}
