// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>

/**
 * Renders the real views, offscreen, over stand-in data (a clipboard poller that only sends
 * what a scene copies, searches answered by the scene, a fixed league list, no network for
 * pictures) and writes one PNG per scene of screenshotScenes() into a folder.
 */
namespace ScreenshotMode {
/** 0 when every picture was written; otherwise prints why and returns 1. */
int run(const QString &directory);
} // namespace ScreenshotMode
