// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

#include <optional>

/** Where the window reopens. */
namespace WindowFrame {
/** Height of the strip at the top of the window by which it is moved. */
inline constexpr int moveStripHeight = 32;

/**
 * The kept frame, grown to the minimum size, when its top strip can still be grabbed on one
 * of the screens (their available areas); nullopt otherwise (none kept, or a screen is gone),
 * and the window system places the window.
 */
std::optional<QRect> restored(const std::optional<QRect> &kept, const QList<QRect> &screens, QSize minimum);
} // namespace WindowFrame
