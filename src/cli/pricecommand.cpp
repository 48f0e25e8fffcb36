// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "cli/clicommon.h"
#include "cli/commands.h"
#include "cli/pricetable.h"
#include "cli/searchflags.h"
#include "cli/tradewait.h"
#include "item/itemparser.h"
#include "item/itemsetupusecase.h"
#include "trade/leaguerepository.h"
#include "trade/leagueselection.h"
#include "trade/poetradeapi.h"
#include "trade/poetraderepository.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// The repository keeps the divine rate, so one run asks for it once for all its items.
std::optional<PriceSummary> summarize(PoETradeRepository &repository, const QString &league,
                                      const ParsedItem &item, const TradeResult &result, bool bulk,
                                      const QString &context)
{
    // Bulk items are summarized from the exchange's offers, and other items from item listings.
    const auto source = bulk ? PriceSummary::Source::Exchange : PriceSummary::Source::Listings;
    // When no listing counts, there is no summary, and the divine rate is never requested for it.
    if (!PriceSummary::anyCounted(result.listings, source))
        return std::nullopt;
    // Items whose summary needs no divine rate skip that request entirely.
    if (!PoETradeRepository::summaryTakesDivineRate(item))
        return PriceSummary::of(result.listings, std::nullopt, source);
    // The outer optional is empty when the request fails, and the inner one is empty when no rate
    // is known. value_or(nullopt) collapses both cases into "no rate", so a failed rate request
    // still yields a summary.
    const std::optional<std::optional<double>> rate = Cli::awaitTrade(
        [&](CancellationToken token) { return repository.divineInChaos(league, token); }, context);
    return PriceSummary::of(result.listings, rate.value_or(std::nullopt), source);
}
} // namespace

int runPrice(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Prices copied items on the trade service, one after another: the cheapest listings of "
        u"each item's first search, with the total found and the search's address on the trade "
        u"site, and above them the typical price of the cheapest sellers. Divine prices are counted "
        u"in chaos at the currency exchange's rate, asked once for all the items. Searches keep to "
        u"the trade site's rate limits, waiting when they must. Exits with 5 when the trade service "
        u"fails for an item, 3 when a text is not an item."_s);
    Cli::addCommonOptions(parser);
    parser.addOption(
        {u"league"_s, u"Search in LEAGUE (default: the trade service's default league)."_s, u"LEAGUE"_s});
    parser.addOptions(Cli::searchFlagOptions());
    parser.addOption({u"json"_s, u"Print each result as JSON on its own line: {\"queryId\", \"total\", "
                                 u"\"listings\", \"summary\"}, or null when the item could not be priced. "
                                 u"The summary is {\"currency\", \"typical\", \"low\", \"high\", "
                                 u"\"sellers\", \"thin\", \"divineInChaos\"}, or null when no listing "
                                 u"counted."_s});
    parser.addPositionalArgument(
        u"FILE"_s, u"Item texts as the game copies them; standard input when none."_s, u"[FILE...]"_s);
    if (const auto exit = Cli::parseArguments(parser, u"price"_s, arguments))
        return *exit;
    // Flags, the league, the inputs and the game data are all checked before any trade request is
    // sent.
    const std::optional<Cli::SearchFlags> flags = Cli::readSearchFlags(parser, u"price"_s);
    if (!flags)
        return Cli::Usage;
    // A --league that is given but blank, such as "  ", is refused. Leaving it out instead means
    // the default league is looked up later.
    if (parser.isSet(u"league"_s) && parser.value(u"league"_s).trimmed().isEmpty()) {
        Cli::err() << u"tessivar-cli price: --league needs a league's name\n"_s;
        Cli::err().flush();
        return Cli::Usage;
    }
    const std::optional<QList<Cli::InputText>> inputs = Cli::readInputs(parser.positionalArguments());
    if (!inputs)
        return Cli::Usage;
    const PoEDatabase *database = Cli::loadDatabase(parser);
    if (!database)
        return Cli::DataUnavailable;

    const bool json = parser.isSet(u"json"_s);
    // Stays empty when --league is not given. The first item that parses then fills it with the
    // default league, and later items reuse it, so the league list is fetched at most once and
    // never when no text is an item.
    QString league = parser.value(u"league"_s);
    const ItemParser itemParser(*database);
    PoETradeRepository repository(PoETradeAPI::shared(), *database);
    int exitCode = Cli::Ok;
    bool printedTable = false;
    for (const Cli::InputText &input : *inputs) {
        // Failures name their file when there are several.
        const QString context = inputs->size() > 1 ? input.where : QString();
        const std::optional<ParsedItem> item = Cli::parseInput(itemParser, input, u"price"_s);
        if (!item) {
            if (json)
                Cli::out() << u"null\n"_s;
            // max keeps a trade failure's 5 above 3. For example, a trade failure on the first
            // text and a non-item second text gives max(5, 3) = 5.
            exitCode = std::max<int>(exitCode, Cli::NotAnItem);
            continue;
        }
        const ItemSetupUseCase::SetupResult setup = ItemSetupUseCase::setup(*database, *item);
        const SearchOptions options = Cli::firstSearchOptions(setup, *flags);

        if (league.isEmpty()) {
            const auto leagues = Cli::awaitTrade(
                [](CancellationToken token) { return LeagueRepository::shared()->loadLeagues(token); });
            if (!leagues)
                return Cli::TradeServiceError;
            league = LeagueSelectionPolicy::defaultLeagueId(*leagues);
        }

        const std::optional<TradeResult> result = Cli::awaitTrade(
            [&](CancellationToken token) {
                return repository.searchAndFetch(setup.item, league, setup.disabledModifierTradeIds, options,
                                                 token);
            },
            context);
        if (!result) {
            // In JSON mode a failed search still prints one line, keeping one line per input.
            if (json)
                Cli::out() << u"null\n"_s;
            exitCode = Cli::TradeServiceError;
            Cli::out().flush();
            continue;
        }
        // The same bulk decision chooses the summary's source and the address printed under the
        // table.
        const bool bulk = PoETradeRepository::usesBulkExchange(setup.item, setup.disabledModifierTradeIds);
        const std::optional<PriceSummary> summary =
            summarize(repository, league, setup.item, *result, bulk, context);
        if (json) {
            Cli::out() << QString::fromUtf8(toJson(*result, summary)) << u'\n';
        } else {
            // A blank line separates consecutive tables, but none is printed before the first.
            if (printedTable)
                Cli::out() << u'\n';
            Cli::printPriceTable(setup.item, league, *result, bulk, summary);
            printedTable = true;
        }
        // Each result is flushed as soon as it is ready, so it appears while later searches are
        // still waiting on rate limits.
        Cli::out().flush();
    }
    return exitCode;
}
