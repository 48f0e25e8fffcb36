// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/cli/clicommon.h"
#include "app/cli/commands.h"
#include "app/cli/itemcommand.h"
#include "app/cli/searchflags.h"
#include "item/itemsetupusecase.h"
#include "trade/poetradequerybuilder.h"
#include "trade/poetraderepository.h"

using namespace Qt::StringLiterals;

// Prints the JSON body of the first search for an item text through the shared item-command body,
// with the search flags added as extra options.
int runQuery(const QStringList &arguments)
{
    // Filled by the option callback and captured by reference in the conversion callback, so the
    // conversion uses the flags as they were read.
    Cli::SearchFlags flags;
    return Cli::runItemCommand(
        u"query"_s,
        u"Prints the body the first search for the copied item sends to the trade service, as JSON: the "
        u"item search, or the bulk exchange for currency and other items traded in bulk."_s,
        arguments,
        [&](const PoEDatabase &database, const ParsedItem &item) {
            const ItemSetupUseCase::SetupResult setup = ItemSetupUseCase::setup(database, item);
            const SearchOptions options = Cli::firstSearchOptions(setup, flags);
            // The same test the price command uses decides between the bulk exchange query and the
            // item search body.
            if (PoETradeRepository::usesBulkExchange(setup.item, setup.disabledModifierTradeIds))
                return toJson(PoETradeRepository::bulkQuery(setup.item, options));
            return toJson(PoETradeQueryBuilder::buildSearchBody(database, setup.item,
                                                                setup.disabledModifierTradeIds, options));
        },
        Cli::searchFlagOptions(),
        [&](const QCommandLineParser &parser) -> std::optional<int> {
            // Usage stops the command on invalid flags; nullopt lets it go on.
            const std::optional<Cli::SearchFlags> read = Cli::readSearchFlags(parser, u"query"_s);
            if (!read)
                return Cli::Usage;
            flags = *read;
            return std::nullopt;
        });
}
