// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

/**
 * Ends the event loop when the process is asked to stop (SIGTERM, SIGINT, SIGHUP), so that
 * a search still running is cancelled and everything is torn down in order, as when the
 * player quits.
 */
namespace QuitOnSignal {
void install();
} // namespace QuitOnSignal
