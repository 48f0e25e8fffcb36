// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>

/**
 * The resource root stands in for an application bundle: the directory below which the
 * game data lives (as "Resources/data/en", or directly in it).
 */
namespace ResourceRoot {
/**
 * The root used when none is given: $TESSIVAR_DATA_DIR when set; else the executable's
 * directory when it holds "Resources"; else share/tessivar of the installed tree the
 * executable is in (found relative to it, so the tree can be moved) when it holds
 * "Resources"; else the executable's directory.
 */
QString defaultRoot();
} // namespace ResourceRoot
