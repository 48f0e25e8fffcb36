// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "parsing/flaskparser.h"

#include "parsing/clientstrings.h"
#include "parsing/itemcategory.h"

using namespace Qt::StringLiterals;

namespace FlaskParser {

bool parse(const QStringList &section, const ParsedItem &item)
{
    namespace CS = ClientStrings;
    // Items of any other category never claim a section, even when a line reads like a flask line.
    if (item.category != ItemCategory::flask)
        return false;
    // One matching line claims the whole section. An empty section, or one with no such line,
    // gives false.
    for (const QString &line : section) {
        if (line.startsWith(CS::FLASK_CHARGES_CURRENTLY) && line.endsWith(CS::FLASK_CHARGES_SUFFIX))
            return true;
        if (line.startsWith(CS::FLASK_CHARGES_CONSUMES) && line.contains(CS::FLASK_CHARGES_CONSUMES_SUFFIX))
            return true;
        if (line.startsWith(CS::FLASK_LASTS) && line.contains(CS::FLASK_LASTS_SUFFIX))
            return true;
    }
    return false;
}

} // namespace FlaskParser
