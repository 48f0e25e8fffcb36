// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

/** Small reads of item text lines shared by the section parsers and the modifier matching. */
namespace ItemText {

/**
 * The first run of ASCII digits anywhere in the text, as a decimal integer. Signs, decimal
 * points and everything after the run are ignored ("+20%" gives 20). nullopt when there is
 * no run or it does not fit in 64 bits.
 */
std::optional<qint64> firstInteger(QStringView text);

/**
 * The whole text as a C-locale decimal number ("." as decimal point). Anything besides the
 * number (a blank at either end, a trailing word, an empty text) fails, and so does a value
 * that is not finite, which no item text means and JSON cannot carry.
 */
std::optional<double> decimal(QStringView text);

/** The text up to its first blank; the whole text when it has none. */
QStringView firstWord(QStringView text);

/** The text with every occurrence of the part removed ("Rarity: Rare" without "Rarity: "). */
QString removeAll(QString text, QStringView part);

} // namespace ItemText
