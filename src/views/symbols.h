// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>

/**
 * The symbols the views show, by the names the views use ("magnifyingglass",
 * "arrow.clockwise", ...), as glyphs of the Material icon font.
 */
namespace Symbols {
/** The face name of the icon font (see FontFaces). */
inline constexpr char16_t faceName[] = u"MaterialIcons-Regular";
/** The glyph of a symbol; empty for a name that has none. */
QString glyph(const QString &name);
} // namespace Symbols
