// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "tessivar/windowframe.h"

#include <algorithm>

namespace {
// How much of the top strip must be on a screen for the player to reach it.
constexpr int reachableWidth = 80;
} // namespace

std::optional<QRect> WindowFrame::restored(const std::optional<QRect> &kept, const QList<QRect> &screens,
                                           QSize minimum)
{
    if (!kept || !kept->isValid())
        return std::nullopt;
    QRect frame = *kept;
    frame.setSize(frame.size().expandedTo(minimum));
    const QRect strip(frame.topLeft(), QSize(frame.width(), moveStripHeight));
    const bool reachable = std::any_of(screens.cbegin(), screens.cend(), [&strip](const QRect &screen) {
        const QRect visible = screen.intersected(strip);
        return visible.width() >= std::min(reachableWidth, strip.width()) &&
               visible.height() >= moveStripHeight / 2;
    });
    if (!reachable)
        return std::nullopt;
    return frame;
}
