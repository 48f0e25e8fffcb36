// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "parsing/modifiertext.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace ModifierText {

namespace {
// The shape of every number the patterns read, without and with its sign.
constexpr QStringView unsignedNumber = u"\\d+(?:\\.\\d+)?";
constexpr QStringView signedNumber = u"[+-]?\\d+(?:\\.\\d+)?";
} // namespace

const QRegularExpression &numberPattern()
{
    static const QRegularExpression pattern(signedNumber.toString());
    return pattern;
}

const QRegularExpression &rolledNumberPattern()
{
    // Each end of the range is at most 64 characters long (real ones have a few): unbounded,
    // every number followed by "(" would scan to the end of the line for its ")", and a long
    // line of "1(1(1(..." would take quadratic time.
    static const QRegularExpression pattern(
        uR"re((?<!\d|\))(%1)(?:\(([+-]?[^)-]{0,64})(?:-([^)]{1,64}))?\))?)re"_s.arg(signedNumber));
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

const QRegularExpression &numberRangePattern()
{
    static const QRegularExpression pattern(uR"re((%1)-(%1))re"_s.arg(unsignedNumber));
    return pattern;
}

} // namespace ModifierText
