// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "cli/clicommon.h"
#include "cli/commands.h"
#include "cli/itemcommand.h"
#include "cli/searchflags.h"
#include "item/itemsetupusecase.h"
#include "trade/poetraderepository.h"

using namespace Qt::StringLiterals;

int runQuery(const QStringList &arguments)
{
    // Both lambdas capture flags by reference. runItemCommand calls readOptions before any text is
    // converted, so toJson always sees the flags as parsed.
    Cli::SearchFlags flags;
    return Cli::runItemCommand(
        u"query"_s,
        u"Prints the body the first search for the copied item sends to the trade service, as JSON: the "
        u"item search, or the bulk exchange for currency and other items traded in bulk."_s,
        arguments,
        [&](const PoEDatabase &database, const ParsedItem &item) {
            // The set-up runs first, as it does in price, so the printed body matches the one
            // price would send for the same text and flags.
            const ItemSetupUseCase::SetupResult setup = ItemSetupUseCase::setup(database, item);
            // searchBody returns either an item-search body or a bulk-exchange body, and
            // std::visit calls the toJson overload for whichever it holds.
            return std::visit([](const auto &body) { return toJson(body); },
                              PoETradeRepository::searchBody(database, setup.item,
                                                             setup.disabledModifierTradeIds,
                                                             Cli::firstSearchOptions(setup, flags)));
        },
        Cli::searchFlagOptions(),
        [&](const QCommandLineParser &parser) -> std::optional<int> {
            const std::optional<Cli::SearchFlags> read = Cli::readSearchFlags(parser, u"query"_s);
            if (!read)
                return Cli::Usage;
            flags = *read;
            return std::nullopt;
        });
}
