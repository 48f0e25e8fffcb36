// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>

/**
 * The texts by which the modifier matcher finds a stat. The item parser turns every
 * number of an item line (with its sign and an advanced copy's roll range) into "#";
 * a stat's matcher must be exactly that text, so the trade service's "+# to maximum
 * Life" is stored as "# to maximum Life".
 */
namespace Placeholders {

/**
 * An item line with "#" for each number, by the modifier parser itself: a signed decimal
 * number not directly after a digit or ")", together with a "(min-max)" range right after
 * it, becomes "#".
 */
QString fromItemLine(QStringView line);

/** The matcher text of a trade stat text ("+#% to Fire Resistance" -> "#% to Fire Resistance"). */
QString fromTradeText(QStringView text);

/**
 * The matcher text of a stat description text, whose values are written "{0}", "{1:+d}"
 * and so on ("{0:+d}% to Fire Resistance" -> "#% to Fire Resistance").
 */
QString fromDescriptionText(QStringView text);

} // namespace Placeholders
