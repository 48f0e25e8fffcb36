// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "cli/pricetable.h"

#include "app/listingtext.h"
#include "app/pricesummarytext.h"
#include "cli/clicommon.h"
#include "platform/terminaltext.h"
#include "trade/listingage.h"
#include "trade/poetradeurlbuilder.h"

using namespace Qt::StringLiterals;

using TerminalText::fit;

void Cli::printPriceTable(const ParsedItem &item, const QString &league, const TradeResult &result, bool bulk,
                          const std::optional<PriceSummary> &summary)
{
    QTextStream &out = Cli::out();
    // trimmed() removes the space the join leaves when the name or base type is empty. For
    // example, an empty name with base "X" gives " X", which becomes "X".
    const QString title = QStringList({item.name, item.baseType.value_or(QString())}).join(u' ').trimmed();
    out << title << u" · "_s << league << u'\n';
    if (summary)
        out << PriceSummaryText::commandLine(*summary) << u'\n';

    if (result.listings.isEmpty()) {
        out << u"No listings found.\n"_s;
    } else {
        // The last column is headed Stock for exchangeable items and iLvl otherwise.
        const QString last = item.exchangeable ? u"Stock"_s : u"iLvl"_s;
        // Header widths match the rows: a cell fitted to 15 plus its separating space fills 16,
        // and 33 plus one fills 34.
        out << u"Price"_s.leftJustified(16) << u"Seller"_s.leftJustified(34) << u"Age"_s.leftJustified(16)
            << last.rightJustified(6) << u'\n';
        for (const TradeFetchResult::ItemListing &listing : result.listings) {
            const auto &account = listing.listing.account;
            const QString seller =
                ListingText::sellerName(account) + u" ("_s + ListingText::sellerStatus(account.online) + u')';
            // Uses the listing's stock when it has one, otherwise the item's level.
            const qint64 lastValue = listing.listing.stock.value_or(listing.item.ilvl);
            out << fit(ListingText::price(listing.listing.price), 15) << u' ' << fit(seller, 33) << u' '
                << fit(ListingAge::relativeTimeString(listing.listing.indexed), 15) << u' '
                << QString::number(lastValue).rightJustified(6) << u'\n';
        }
    }
    // Compares the listings shown with all the listings found, for example "10 of 245 listings
    // shown.".
    out << u"%1 of %2 listings shown.\n"_s.arg(result.listings.size()).arg(result.total);
    // A bulk search's id names a page of the exchange, not of the item search.
    const std::optional<QUrl> url = bulk ? PoETradeURLBuilder::tradeExchangeWebURL(league, result.queryId)
                                         : PoETradeURLBuilder::tradeWebURL(league, result.queryId);
    // No address line is printed when the builder returns none.
    if (url)
        out << url->toString(QUrl::FullyEncoded) << u'\n';
    out.flush();
}
