// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"

#include <QStringList>

/**
 * Recognises a flask's charge and duration section ("Currently has 60 Charges", "Consumes
 * 10 of 60 Charges on use", "Lasts 4.00 Seconds"), so that its lines are not matched as
 * modifiers. Only items of category "Flask" have one. Changes nothing in the item.
 */
namespace FlaskParser {
bool parse(const QStringList &section, const ParsedItem &item);
}
