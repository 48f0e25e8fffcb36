// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>
#include <QStringView>

/**
 * Text laid out in a terminal's columns. A terminal gives East Asian wide and full-width
 * characters (Hangul, kana, CJK ideographs) two columns and combining marks none, so a
 * table aligns by these widths, not by the number of characters.
 */
namespace TerminalText {
/** The columns the text takes; a character the terminal cannot show counts one. */
int columns(QStringView text);
/** The text in exactly width columns: padded with spaces, or cut and ended with "…". */
QString fit(QStringView text, int width);
} // namespace TerminalText
