// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"

#include <QString>

namespace SearchDiagnostics {
/**
 * The block written to the log before every search: "\n=== START SEARCH REQUEST ===", one
 * labelled line per property the item has, the sockets line, one line per modifier stat,
 * and a closing line of "=". For diagnosis only.
 */
QString describe(const ParsedItem &item);
} // namespace SearchDiagnostics
