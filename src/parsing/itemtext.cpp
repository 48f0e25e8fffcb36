// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "parsing/itemtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace ItemText {

std::optional<qint64> firstInteger(QStringView text)
{
    // Read by hand: every section parser calls this on many lines, and a regular expression
    // match costs more than the whole scan. Only ASCII digits count, never other scripts'.
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const auto start = std::find_if(text.begin(), text.end(), isDigit);
    if (start == text.end())
        return std::nullopt;
    qint64 value = 0;
    for (auto it = start; it != text.end() && isDigit(*it); ++it) {
        const int digit = it->unicode() - u'0';
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return std::nullopt; // does not fit in 64 bits
        value = value * 10 + digit;
    }
    return value;
}

namespace {
// "12", "-3", "+1.50": the shape of nearly every number an item shows. Read without the
// locale machinery of toDouble(), which costs a good part of a whole item's parse; the
// result is the same correctly rounded value.
std::optional<double> plainDecimal(QStringView text)
{
    char buffer[64];
    if (text.size() >= qsizetype(sizeof buffer))
        return std::nullopt;
    qsizetype i = 0;
    if (text.front() == u'+' || text.front() == u'-')
        ++i;
    const qsizetype digitsStart = i;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
        ++i;
    if (i == digitsStart)
        return std::nullopt;
    if (i < text.size() && text[i] == u'.') {
        const qsizetype fractionStart = ++i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        if (i == fractionStart)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    qsizetype length = 0;
    for (qsizetype j = text.front() == u'+' ? 1 : 0; j < text.size(); ++j)
        buffer[length++] = char(text[j].unicode());
    double value = 0;
    if (std::from_chars(buffer, buffer + length, value).ec != std::errc())
        return std::nullopt;
    return value;
}
} // namespace

std::optional<double> decimal(QStringView text)
{
    // toDouble() would skip blanks around the number; the text must be the number alone.
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return std::nullopt;
    std::optional<double> value = plainDecimal(text);
    if (!value) {
        bool ok = false;
        value = text.toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (!std::isfinite(*value))
        return std::nullopt;
    return value;
}

QStringView firstWord(QStringView text)
{
    const qsizetype blank = text.indexOf(u' ');
    return blank < 0 ? text : text.first(blank);
}

QString removeAll(QString text, QStringView part)
{
    return text.replace(part.data(), part.size(), nullptr, 0);
}

} // namespace ItemText
