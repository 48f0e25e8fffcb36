// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "parsing/modifiertext.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ModifierText {

namespace {
// The shape of every number the patterns read, without and with its sign.
constexpr QStringView unsignedNumber = u"\\d+(?:\\.\\d+)?";
constexpr QStringView signedNumber = u"[+-]?\\d+(?:\\.\\d+)?";
// The most characters of each end of a roll range (real ones have a few): unbounded, every
// number followed by "(" would scan to the end of the line for its ")", and a long line of
// "1(1(1(..." would take quadratic time.
constexpr int rangeEndMost = 64;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isSign(QChar c)
{
    return c == u'+' || c == u'-';
}

// The code point at `at` and the code units it takes; a lone surrogate stands for itself.
std::pair<char32_t, qsizetype> codePointAt(QStringView text, qsizetype at)
{
    const QChar c = text[at];
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[at + 1]), 2};
    return {c.unicode(), 1};
}

// The code units of the run of at most `most` characters from `at` whose code points `stops`
// does not stop. Characters are counted as the patterns count them: a surrogate pair is one.
template<typename Stops> qsizetype runOf(QStringView line, qsizetype at, int most, Stops stops)
{
    qsizetype i = at;
    for (int chars = 0; chars < most && i < line.size(); ++chars) {
        const auto [c, units] = codePointAt(line, i);
        if (stops(c))
            break;
        i += units;
    }
    return i - at;
}

// The roll range whose "(" is at `open`: the "(" is followed by the lower end (a sign when
// `signFirst`, then characters other than ")" and "-"), optionally "-" and the upper end,
// and ")". The sign is tried first and then without it, as the pattern backtracks.
bool readRange(QStringView line, qsizetype open, bool signFirst, RolledNumber &number)
{
    const qsizetype lowerStart = open + 1;
    const qsizetype runStart = lowerStart + (signFirst ? 1 : 0);
    const qsizetype lowerEnd =
        runStart + runOf(line, runStart, rangeEndMost, [](char32_t c) { return c == u')' || c == u'-'; });
    if (lowerEnd < line.size() && line[lowerEnd] == u'-') {
        const qsizetype upperStart = lowerEnd + 1;
        const qsizetype upperEnd =
            upperStart + runOf(line, upperStart, rangeEndMost, [](char32_t c) { return c == u')'; });
        if (upperEnd > upperStart && upperEnd < line.size() && line[upperEnd] == u')') {
            number.lower = line.sliced(lowerStart, lowerEnd - lowerStart);
            number.upper = line.sliced(upperStart, upperEnd - upperStart);
            number.end = upperEnd + 1;
            return true;
        }
    }
    if (lowerEnd < line.size() && line[lowerEnd] == u')') {
        number.lower = line.sliced(lowerStart, lowerEnd - lowerStart);
        number.end = lowerEnd + 1;
        return true;
    }
    return false;
}

// The first match of rolledNumberPattern() at or after the position, in a valid line.
std::optional<RolledNumber> findRolledNumber(QStringView line, qsizetype from)
{
    for (qsizetype start = std::max<qsizetype>(from, 0); start < line.size(); ++start) {
        const qsizetype digits = isSign(line[start]) ? start + 1 : start;
        if (digits >= line.size() || !isDigit(line[digits]))
            continue;
        if (start > 0 && (isDigit(line[start - 1]) || line[start - 1] == u')'))
            continue; // within a number, or right after a range
        qsizetype end = digits;
        while (end < line.size() && isDigit(line[end]))
            ++end;
        if (end + 1 < line.size() && line[end] == u'.' && isDigit(line[end + 1])) {
            end += 2;
            while (end < line.size() && isDigit(line[end]))
                ++end;
        }
        RolledNumber number;
        number.start = start;
        number.end = end;
        number.number = line.sliced(start, end - start);
        if (end < line.size() && line[end] == u'(') {
            const bool hasSign = end + 1 < line.size() && isSign(line[end + 1]);
            number.hasRange =
                (hasSign && readRange(line, end, true, number)) || readRange(line, end, false, number);
        }
        return number;
    }
    return std::nullopt;
}
} // namespace

RolledNumbers rolledNumbers(QStringView line)
{
    RolledNumbers numbers;
    if (!line.isValidUtf16())
        return numbers; // the pattern matches nothing in such a line
    qsizetype from = 0;
    while (const std::optional<RolledNumber> number = findRolledNumber(line, from)) {
        numbers.append(*number);
        from = number->end;
    }
    return numbers;
}

const QRegularExpression &numberPattern()
{
    static const QRegularExpression pattern(signedNumber.toString());
    return pattern;
}

const QRegularExpression &rolledNumberPattern()
{
    static const QRegularExpression pattern(
        uR"re((?<!\d|\))(%1)(?:\(([+-]?[^)-]{0,%2})(?:-([^)]{1,%2}))?\))?)re"_s.arg(signedNumber)
            .arg(rangeEndMost));
    return pattern;
}

const QRegularExpression &rollRangePattern()
{
    static const QRegularExpression pattern(uR"re((?<=\d)\(%1(?:-%1)?\))re"_s.arg(signedNumber));
    return pattern;
}

const QRegularExpression &wordRangePattern()
{
    static const QRegularExpression pattern(
        uR"re((?<=\p{L}) ?\(\p{L}[\p{L}' ]{0,63}-\p{L}[\p{L}' ]{0,63}\))re"_s);
    return pattern;
}

namespace {
// The most characters after the first letter of each end of a word range, as the pattern has it.
constexpr int wordRangeEndMost = 63;

// The code point ending just before `end`, or 0 when there is none.
char32_t codePointBefore(QStringView text, qsizetype end)
{
    if (end <= 0)
        return 0;
    const QChar last = text[end - 1];
    if (last.isLowSurrogate() && end >= 2 && text[end - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[end - 2], last);
    return last.unicode();
}

// A lone surrogate, or no character at all (0), is no letter.
bool isLetter(char32_t c)
{
    return c != 0 && QChar::isLetter(c);
}

// One end of a word range from `at`: a letter, then up to 63 letters, blanks and apostrophes.
// The code unit after it, or -1 when no letter starts it.
qsizetype wordRangeEnd(QStringView text, qsizetype at)
{
    if (at >= text.size())
        return -1;
    const auto [first, firstUnits] = codePointAt(text, at);
    if (!isLetter(first))
        return -1;
    at += firstUnits;
    return at + runOf(text, at, wordRangeEndMost,
                      [](char32_t c) { return c != u' ' && c != u'\'' && !isLetter(c); });
}

// The word range whose "(" is at `open` ends before the returned code unit; -1 when none does.
qsizetype wordRangeClose(QStringView text, qsizetype open)
{
    const qsizetype lowerEnd = wordRangeEnd(text, open + 1);
    if (lowerEnd < 0 || lowerEnd >= text.size() || text[lowerEnd] != u'-')
        return -1;
    const qsizetype upperEnd = wordRangeEnd(text, lowerEnd + 1);
    if (upperEnd < 0 || upperEnd >= text.size() || text[upperEnd] != u')')
        return -1;
    return upperEnd + 1;
}
} // namespace

std::optional<QString> withoutWordRanges(QStringView text)
{
    qsizetype open = text.indexOf(u'(');
    if (open < 0 || !text.isValidUtf16())
        return std::nullopt; // the pattern matches nothing in a line that is not valid UTF-16
    std::optional<QString> result;
    qsizetype kept = 0; // text before this is in the result
    for (; open >= 0; open = text.indexOf(u'(', open + 1)) {
        // A letter right before the "(", or before the one blank before it.
        const bool blank = open > 0 && text[open - 1] == u' ';
        const qsizetype start = blank ? open - 1 : open;
        if (!isLetter(codePointBefore(text, start)))
            continue;
        const qsizetype close = wordRangeClose(text, open);
        if (close < 0)
            continue;
        if (!result)
            result.emplace().reserve(text.size());
        result->append(text.sliced(kept, start - kept));
        kept = close;
        open = close - 1;
    }
    if (result)
        result->append(text.sliced(kept));
    return result;
}

const QRegularExpression &numberRangePattern()
{
    static const QRegularExpression pattern(uR"re((%1)-(%1))re"_s.arg(unsignedNumber));
    return pattern;
}

} // namespace ModifierText
