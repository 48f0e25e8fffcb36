// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/tradefetchresult.h"

#include <QList>
#include <QString>

#include <optional>

class JsonWriter;

/**
 * What a price check's listings say the item is worth: the typical price of the cheapest
 * sellers, the range it comes from and how many sellers it rests on. Made from the listings
 * as shown, which it never changes.
 */
struct PriceSummary
{
    /** How the listings were found, which decides what counts. */
    enum class Source
    {
        /** The item search: one price per listing; bait far below the rest is left out. */
        Listings,
        /** The bulk exchange: unit prices of offers; only offers with stock count. */
        Exchange,
    };

    static constexpr qsizetype maxSellers = 10;
    /** Fewer sellers than this make a thin summary. */
    static constexpr int fewSellers = 3;

    Source source = Source::Listings;
    QString currency; // "chaos" or "divine": the unit of every amount here
    double typical = 0;
    double low = 0;
    double high = 0;
    int sellers = 0;
    bool thin = false;
    std::optional<double> divineInChaos; // the rate the listings were counted at, when known

    /** Each counted seller's price, cheapest first, in currency: what the typical price is the median of. */
    QList<double> prices;
    /** How it was found: listings left out (no price, another currency, no stock) ... */
    int leftOut = 0;
    /** ... further listings of a seller already counted at a lower price ... */
    int repeats = 0;
    /** ... sellers past the cheapest ten ... */
    int beyondCheapest = 0;
    /** ... and sellers below half the median of the cheapest ten (bait). */
    int bait = 0;

    bool operator==(const PriceSummary &) const = default;

    /**
     * The summary of the listings, in display order. Listings priced in chaos or divine
     * count, divine at the rate; without a rate only the currency most of them use counts
     * (chaos on a tie). Each seller (account) counts once, at its cheapest; of the cheapest
     * ten sellers, those below half of their median are dropped (not for the exchange). The
     * typical price is the median of the rest, told in divine when it is at least one divine.
     * Nothing when no listing counts.
     */
    static std::optional<PriceSummary> of(const QList<TradeFetchResult::ItemListing> &listings,
                                          std::optional<double> divineInChaos, Source source);
    /** Whether any listing could count, that is whether a summary needs the divine rate. */
    static bool anyCounted(const QList<TradeFetchResult::ItemListing> &listings, Source source);
    /** The median of numbers in ascending order; 0 for none. */
    static double median(const QList<double> &ascending);

    /** An amount as precise as it is shown: whole from 100, one decimal from 1, else two significant digits.
     */
    static double rounded(double amount);
    /** The rounded amount as text, without trailing zeros ("55", "1.4", "0.083"). */
    static QString amountText(double amount);
};

/** {"currency", "typical", "low", "high", "sellers", "thin", "divineInChaos" (null without)}, rounded. */
void writeJson(JsonWriter &w, const PriceSummary &summary);
