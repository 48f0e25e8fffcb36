// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "cli/commands.h"
#include "cli/itemcommand.h"
#include "item/itemsetupusecase.h"
#include "item/setupresultjson.h"

using namespace Qt::StringLiterals;

int runSetup(const QStringList &arguments)
{
    // The lambda gets the database and parsed item from runItemCommand and only turns the item's
    // default search set-up into JSON; the command name and description are passed along with the
    // arguments.
    return Cli::runItemCommand(u"setup"_s,
                               u"Prints the default search set-up of the copied item: the filters and "
                               u"modifiers a first search uses, as JSON."_s,
                               arguments, [](const PoEDatabase &database, const ParsedItem &item) {
                                   return toJson(ItemSetupUseCase::setup(database, item));
                               });
}
