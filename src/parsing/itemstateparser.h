// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"

#include <QStringList>

/**
 * Reads the lines that state an influence ("Shaper Item") or a state ("Corrupted",
 * "Mirrored", ...). Only whole, exact lines count. Flags are only ever set; an influence
 * line adds its influence each time it occurs.
 */
namespace ItemStateParser {
void parse(const QStringList &section, ParsedItem &item);
}
