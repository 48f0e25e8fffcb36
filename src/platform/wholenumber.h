// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>

/**
 * The value as a 64-bit integer when it is finite, whole and within qint64's range; nullopt
 * otherwise (converting such a double would be undefined behaviour). The one check for every
 * number that becomes an integer: JSON answers, QML input, percentages of a value.
 */
std::optional<qint64> wholeNumber(double value);

/**
 * The number a player typed: an optional "-" and ASCII digits only, within qint64's range;
 * nullopt for anything else (signs, spaces, letters, decimals, an empty text, too many digits).
 */
std::optional<qint64> wholeNumberFromText(QStringView text);

/**
 * A bound typed into a number field: nothing is no bound (an empty inner optional), a whole
 * number (wholeNumberFromText) is that bound, anything else is refused (nullopt), so the
 * field's bound stays as it was.
 */
std::optional<std::optional<qint64>> boundFromText(QStringView text);

/** The same reading of a bound for any kind of number `read` takes from a text. */
template<typename Read> auto boundFromText(QStringView text, Read read) -> std::optional<decltype(read(text))>
{
    if (text.isEmpty())
        return decltype(read(text))();
    if (const auto number = read(text))
        return number;
    return std::nullopt;
}
