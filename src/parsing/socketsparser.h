// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"

#include <QStringList>

/**
 * Reads the first "Sockets: " line of a section: the number of white sockets and whether
 * the sockets form a five- or six-link. Sections without such a line change nothing.
 */
namespace SocketsParser {
void parse(const QStringList &section, ParsedItem &item);
}
