// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/pricesummary.h"

#include "platform/jsonwriter.h"

#include <QHash>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using ItemListing = TradeFetchResult::ItemListing;

// Currency names that listing prices are compared against and that the summary reports.
const QString chaos = u"chaos"_s;
const QString divine = u"divine"_s;

// A price that can count: in chaos or divine, a real positive amount, and for the exchange
// an offer that has something to sell.
bool countable(const ItemListing &listing, PriceSummary::Source source)
{
    const auto &price = listing.listing.price;
    if (!price || !(price->currency == chaos || price->currency == divine))
        return false;
    if (!std::isfinite(price->amount) || price->amount <= 0)
        return false;
    return source != PriceSummary::Source::Exchange || listing.listing.stock.value_or(0) > 0;
}

// Treats a missing, zero, negative, infinite or NaN rate the same as no rate.
bool usableRate(std::optional<double> rate)
{
    return rate && std::isfinite(*rate) && *rate > 0;
}

// Digits after the point that an amount is shown with.
int decimalsFor(double amount)
{
    // Zero, negative or NaN amounts and amounts from 100 up get no decimals; amounts from 1 get
    // one. Below 1, for example 0.083: log10 is about −1.08, its floor is −2, and 1 − (−2) = 3
    // decimals gives 0.083.
    if (!(amount > 0) || amount >= 100)
        return 0;
    if (amount >= 1)
        return 1;
    // Two significant digits; a few more at most, for amounts no price comes near.
    return std::min(8, 1 - int(std::floor(std::log10(amount))));
}

} // namespace

bool PriceSummary::anyCounted(const QList<ItemListing> &listings, Source source)
{
    return std::any_of(listings.cbegin(), listings.cend(),
                       [source](const ItemListing &l) { return countable(l, source); });
}

double PriceSummary::median(const QList<double> &ascending)
{
    const qsizetype n = ascending.size();
    if (n == 0)
        return 0;
    // An odd count takes the middle value; an even count averages the two middle ones. For
    // example, {2, 4, 6, 8} gives 5.
    return n % 2 ? ascending.at(n / 2) : (ascending.at(n / 2 - 1) + ascending.at(n / 2)) / 2;
}

std::optional<PriceSummary> PriceSummary::of(const QList<ItemListing> &listings,
                                             std::optional<double> divineInChaos, Source source)
{
    PriceSummary summary;
    summary.source = source;
    const bool hasRate = usableRate(divineInChaos);
    if (hasRate)
        summary.divineInChaos = divineInChaos;

    // Without a rate chaos and divine prices cannot be set side by side: the currency most
    // listings use is counted alone.
    QString counted = chaos;
    if (!hasRate) {
        const auto inDivine =
            std::count_if(listings.cbegin(), listings.cend(), [source](const ItemListing &l) {
                return countable(l, source) && l.listing.price->currency == divine;
            });
        const auto inChaos =
            std::count_if(listings.cbegin(), listings.cend(), [source](const ItemListing &l) {
                return countable(l, source) && l.listing.price->currency == chaos;
            });
        // A tie keeps chaos.
        if (inDivine > inChaos)
            counted = divine;
    }

    // Each seller at its cheapest, in the counted currency.
    QHash<QString, double> cheapest;
    int countedListings = 0;
    for (const ItemListing &listing : listings) {
        // Left out when the listing cannot count at all, or when there is no rate and it is priced
        // in the other currency.
        if (!countable(listing, source) || (!hasRate && listing.listing.price->currency != counted)) {
            ++summary.leftOut;
            continue;
        }
        const auto &price = *listing.listing.price;
        // With a rate, divine prices are turned into chaos so all prices share one unit. For
        // example, 2 divine at a rate of 150 counts as 300.
        const double amount =
            hasRate && price.currency == divine ? price.amount * *divineInChaos : price.amount;
        ++countedListings;
        // Sellers are keyed by account name, so several listings from one account count once, at
        // their lowest amount.
        const auto it = cheapest.find(listing.listing.account.name);
        if (it == cheapest.end())
            cheapest.insert(listing.listing.account.name, amount);
        else
            *it = std::min(*it, amount);
    }
    if (cheapest.isEmpty())
        return std::nullopt;
    // For example, 7 counted listings from 5 accounts give 2 repeats.
    summary.repeats = countedListings - int(cheapest.size());

    QList<double> prices = cheapest.values();
    std::sort(prices.begin(), prices.end());
    // After the ascending sort, only the cheapest maxSellers prices are kept.
    if (prices.size() > maxSellers) {
        summary.beyondCheapest = int(prices.size() - maxSellers);
        prices.resize(maxSellers);
    }
    if (source == Source::Listings) {
        // A price far below the others is a lure, not an offer.
        const double floor = median(prices) / 2;
        const auto firstKept =
            std::find_if(prices.cbegin(), prices.cend(), [floor](double p) { return p >= floor; });
        summary.bait = int(firstKept - prices.cbegin());
        prices.erase(prices.cbegin(), firstKept);
    }

    summary.typical = median(prices);
    summary.low = prices.first();
    summary.high = prices.last();
    summary.sellers = int(prices.size());
    summary.thin = summary.sellers < fewSellers;
    summary.currency = counted;
    // Once the typical price reaches one divine, every amount is told in divine. For example, a
    // typical 300 chaos at a rate of 150 becomes 2 divine, and each price is divided the same way.
    if (hasRate && summary.typical >= *divineInChaos) {
        summary.currency = divine;
        for (double &p : prices)
            p /= *divineInChaos;
        summary.typical /= *divineInChaos;
        summary.low = prices.first();
        summary.high = prices.last();
    }
    summary.prices = std::move(prices);
    return summary;
}

double PriceSummary::rounded(double amount)
{
    // Non-finite amounts come out as 0.
    if (!std::isfinite(amount))
        return 0;
    const double scale = std::pow(10.0, decimalsFor(amount));
    return std::round(amount * scale) / scale;
}

QString PriceSummary::amountText(double amount)
{
    // Formats with the same number of decimals as rounded, then trims trailing zeros and a bare
    // point. For example, 55 prints as "55.0" and ends as "55", and 1.40 ends as "1.4".
    QString text = QString::number(rounded(amount), 'f', decimalsFor(amount));
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

void writeJson(JsonWriter &w, const PriceSummary &summary)
{
    w.beginObject()
        .member(u"currency", summary.currency)
        .member(u"typical", PriceSummary::rounded(summary.typical))
        .member(u"low", PriceSummary::rounded(summary.low))
        .member(u"high", PriceSummary::rounded(summary.high))
        .member(u"sellers", summary.sellers)
        .member(u"thin", summary.thin)
        .key(u"divineInChaos");
    // An unknown rate is written as null rather than left out.
    if (summary.divineInChaos)
        w.value(PriceSummary::rounded(*summary.divineInChaos));
    else
        w.null();
    w.endObject();
}
