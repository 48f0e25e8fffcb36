// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/cli/clicommon.h"
#include "app/cli/commands.h"
#include "app/cli/pricetable.h"
#include "app/cli/searchflags.h"
#include "app/cli/tradewait.h"
#include "item/itemparser.h"
#include "item/itemsetupusecase.h"
#include "trade/leaguerepository.h"
#include "trade/leagueselection.h"
#include "trade/poetradeapi.h"
#include "trade/poetraderepository.h"

using namespace Qt::StringLiterals;

// Prices one item text on the trade service from the command line. It parses the options and
// search flags, reads exactly one text, loads the game data, then parses and sets up the item. The
// league is the one given, or the default picked from a freshly loaded league list, and one
// search-and-fetch then runs through the repository. Each failing step returns its own code: Usage
// for bad arguments or unreadable input, DataUnavailable, NotAnItem or TradeServiceError. The
// result prints as JSON or as a table.
int runPrice(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Prices the copied item on the trade service: the cheapest listings of its first search, "
        u"with the total found and the search's address on the trade site. Exits with 5 when the "
        u"trade service fails."_s);
    Cli::addCommonOptions(parser);
    parser.addOption(
        {u"league"_s, u"Search in LEAGUE (default: the trade service's default league)."_s, u"LEAGUE"_s});
    parser.addOptions(Cli::searchFlagOptions());
    parser.addOption({u"json"_s, u"Print the result as JSON: {\"queryId\", \"total\", \"listings\"}."_s});
    parser.addPositionalArgument(
        u"FILE"_s, u"The item text as the game copies it; standard input when none."_s, u"[FILE]"_s);
    if (const auto exit = Cli::parseArguments(parser, u"price"_s, arguments))
        return *exit;
    const std::optional<Cli::SearchFlags> flags = Cli::readSearchFlags(parser, u"price"_s);
    if (!flags)
        return Cli::Usage;
    const QStringList files = parser.positionalArguments();
    // A --league of only spaces is refused rather than sent as a league name, since a non-empty
    // value skips the default-league lookup below.
    if (files.size() > 1 || (parser.isSet(u"league"_s) && parser.value(u"league"_s).trimmed().isEmpty())) {
        Cli::err() << (files.size() > 1 ? u"tessivar-cli price: one item text at a time\n"_s
                                        : u"tessivar-cli price: --league needs a league's name\n"_s);
        Cli::err().flush();
        return Cli::Usage;
    }

    // One file or standard input gives exactly one text, so first() below always has an element.
    const std::optional<QStringList> texts = Cli::readInputs(files);
    if (!texts)
        return Cli::Usage;
    const PoEDatabase *database = Cli::loadDatabase(parser);
    if (!database)
        return Cli::DataUnavailable;
    // nullopt from the parser means the text is not an item.
    const std::optional<ParsedItem> item = ItemParser(*database).parse(texts->first());
    if (!item) {
        Cli::err() << u"tessivar-cli price: %1 is not a Path of Exile item (its first line must begin with "
                      u"\"Item Class: \")\n"_s.arg(files.isEmpty() ? u"standard input"_s : files.first());
        Cli::err().flush();
        return Cli::NotAnItem;
    }
    const ItemSetupUseCase::SetupResult setup = ItemSetupUseCase::setup(*database, *item);
    const SearchOptions options = Cli::firstSearchOptions(setup, *flags);

    QString league = parser.value(u"league"_s);
    if (league.isEmpty()) {
        // awaitTrade runs the event loop until the league load ends; nullopt means its error has
        // already been printed, so only the exit code is left to return.
        const auto leagues = Cli::awaitTrade(LeagueRepository::shared()->loadLeagues(CancellationToken()));
        if (!leagues)
            return Cli::TradeServiceError;
        league = LeagueSelectionPolicy::defaultLeagueId(*leagues);
    }

    PoETradeRepository repository(PoETradeAPI::shared(), *database);
    const std::optional<TradeResult> result = Cli::awaitTrade(repository.searchAndFetch(
        setup.item, league, setup.disabledModifierTradeIds, options, CancellationToken()));
    if (!result)
        return Cli::TradeServiceError;
    // The table is told whether the search used the bulk exchange, decided from the same setup
    // item and disabled trade ids the search itself used.
    if (parser.isSet(u"json"_s))
        Cli::out() << QString::fromUtf8(toJson(*result)) << u'\n';
    else
        Cli::printPriceTable(
            setup.item, league, *result,
            PoETradeRepository::usesBulkExchange(setup.item, setup.disabledModifierTradeIds));
    Cli::out().flush();
    return Cli::Ok;
}
