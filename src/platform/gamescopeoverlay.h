// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

class QWindow;

/**
 * Under gamescope (the Steam Deck's game mode) only the game's window is shown, unless another
 * marks itself as an external overlay: then gamescope draws it above the game.
 */
namespace GamescopeOverlay {

/** Whether this process runs inside gamescope (it names its Wayland display to its children). */
bool isUnderGamescope();

/**
 * Sets GAMESCOPE_EXTERNAL_OVERLAY = 1 on the window's X11 window, making it; nothing off xcb.
 * Call it before the window is shown.
 */
void mark(QWindow *window);

} // namespace GamescopeOverlay
