// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/cli/clicommon.h"
#include "app/cli/commands.h"
#include "app/cli/searchflags.h"
#include "app/cli/tradewait.h"
#include "data/itemparser.h"
#include "data/itemsetupusecase.h"
#include "trade/leaguerepository.h"
#include "trade/leagueselection.h"
#include "trade/listingage.h"
#include "trade/poetraderepository.h"
#include "trade/poetradeurlbuilder.h"

using namespace Qt::StringLiterals;

namespace {

using ItemListing = TradeFetchResult::ItemListing;

// Real answers mark an online seller with an online object without a status; only a
// missing object means offline.
QString sellerStatus(const std::optional<ItemListing::OnlineStatus> &online)
{
    if (!online)
        return u"offline"_s;
    if (online->status && !online->status->isEmpty())
        return online->status->toLower();
    return u"online"_s;
}

QString sellerName(const ItemListing::AccountDetails &account)
{
    if (account.lastCharacterName && !account.lastCharacterName->isEmpty())
        return *account.lastCharacterName;
    return account.name;
}

QString fit(const QString &text, int width)
{
    if (text.size() <= width)
        return text.leftJustified(width);
    return text.left(width - 1) + u'…';
}

void printTable(const ParsedItem &item, const QString &league, const TradeResult &result, bool bulk)
{
    QTextStream &out = Cli::out();
    const QString title = QStringList({item.name, item.baseType.value_or(QString())}).join(u' ').trimmed();
    out << title << u" · "_s << league << u'\n';

    if (result.listings.isEmpty()) {
        out << u"No listings found.\n"_s;
    } else {
        const QString last = item.exchangeable ? u"Stock"_s : u"iLvl"_s;
        out << u"Price"_s.leftJustified(16) << u"Seller"_s.leftJustified(34) << u"Age"_s.leftJustified(16)
            << last.rightJustified(6) << u'\n';
        for (const ItemListing &listing : result.listings) {
            const auto &price = listing.listing.price;
            const QString priceText =
                price ? QString::asprintf("%.1f", price->amount) + u' ' + price->currency : u"Offer"_s;
            const QString seller = sellerName(listing.listing.account) + u" ("_s +
                                   sellerStatus(listing.listing.account.online) + u')';
            const qint64 lastValue = listing.listing.stock.value_or(listing.item.ilvl);
            out << fit(priceText, 15) << u' ' << fit(seller, 33) << u' '
                << fit(ListingAge::relativeTimeString(listing.listing.indexed), 15) << u' '
                << QString::number(lastValue).rightJustified(6) << u'\n';
        }
    }
    out << u"%1 of %2 listings shown.\n"_s.arg(result.listings.size()).arg(result.total);
    // A bulk search's id names a page of the exchange, not of the item search.
    const std::optional<QUrl> url = bulk ? PoETradeURLBuilder::tradeExchangeWebURL(league, result.queryId)
                                         : PoETradeURLBuilder::tradeWebURL(league, result.queryId);
    if (url)
        out << url->toString(QUrl::FullyEncoded) << u'\n';
}

} // namespace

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
    if (files.size() > 1 || (parser.isSet(u"league"_s) && parser.value(u"league"_s).trimmed().isEmpty())) {
        Cli::err() << (files.size() > 1 ? u"tessivar-cli price: one item text at a time\n"_s
                                        : u"tessivar-cli price: --league needs a league's name\n"_s);
        Cli::err().flush();
        return Cli::Usage;
    }

    const std::optional<QStringList> texts = Cli::readInputs(files);
    if (!texts)
        return Cli::Usage;
    if (!Cli::loadDatabase(parser))
        return Cli::DataUnavailable;
    const std::optional<ParsedItem> item = ItemParser::shared().parse(texts->first());
    if (!item) {
        Cli::err() << u"tessivar-cli price: %1 is not a Path of Exile item (its first line must begin with "
                      u"\"Item Class: \")\n"_s.arg(files.isEmpty() ? u"standard input"_s : files.first());
        Cli::err().flush();
        return Cli::NotAnItem;
    }
    const ItemSetupUseCase::SetupResult setup = ItemSetupUseCase::setup(*item);
    const SearchOptions options = Cli::firstSearchOptions(setup, *flags);

    QString league = parser.value(u"league"_s);
    if (league.isEmpty()) {
        const auto leagues = Cli::awaitTrade(LeagueRepository::shared()->loadLeagues(CancellationToken()));
        if (!leagues)
            return Cli::TradeServiceError;
        league = LeagueSelectionPolicy::defaultLeagueId(*leagues);
    }

    const std::optional<TradeResult> result = Cli::awaitTrade(PoETradeRepository::shared()->searchAndFetch(
        setup.item, league, setup.disabledModifierTradeIds, options, CancellationToken()));
    if (!result)
        return Cli::TradeServiceError;
    if (parser.isSet(u"json"_s))
        Cli::out() << QString::fromUtf8(toJson(*result)) << u'\n';
    else
        printTable(setup.item, league, *result,
                   PoETradeRepository::usesBulkExchange(setup.item, setup.disabledModifierTradeIds));
    Cli::out().flush();
    return Cli::Ok;
}
