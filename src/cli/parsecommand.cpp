// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "cli/commands.h"
#include "cli/itemcommand.h"
#include "parsing/parseditemjson.h"

using namespace Qt::StringLiterals;

int runParse(const QStringList &arguments)
{
    // The database is ignored because parse prints the parser's reading as it is, with no search
    // set-up applied.
    return Cli::runItemCommand(u"parse"_s, u"Prints the copied item as the parser reads it, as JSON."_s,
                               arguments,
                               [](const PoEDatabase &, const ParsedItem &item) { return toJson(item); });
}
