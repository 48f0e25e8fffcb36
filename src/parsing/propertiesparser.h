// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"

#include <QStringList>

/**
 * Reads property lines (quality, defences, weapon damage and speed, item level) into the
 * item's numeric fields. Every section is offered; lines that are not properties are
 * ignored, and a later matching line overwrites an earlier one.
 */
namespace PropertiesParser {
void parse(const QStringList &section, ParsedItem &item);
}
