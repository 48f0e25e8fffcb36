// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/foregroundapps.h"

#include <optional>

/**
 * When the window floats above others. Off unless the player asked for it; then it floats
 * while the game or Tessivar itself is in front, and while the platform cannot tell what is
 * in front, and drops to the normal level for every other application.
 */
namespace FloatingRule {
/** The class or the title names the game ("Path of Exile" or "PathOfExile", any letter case). */
bool isGame(const ForegroundApp &app);
bool shouldFloat(bool alwaysOnTop, const std::optional<ForegroundApp> &foreground);
} // namespace FloatingRule
