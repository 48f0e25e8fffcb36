// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/listingtext.h"

using namespace Qt::StringLiterals;

QString ListingText::sellerName(const TradeFetchResult::ItemListing::AccountDetails &account)
{
    // An empty character name counts as absent, so the account name is used instead.
    if (account.lastCharacterName && !account.lastCharacterName->isEmpty())
        return *account.lastCharacterName;
    return account.name;
}

QString ListingText::sellerStatus(const std::optional<TradeFetchResult::ItemListing::OnlineStatus> &online)
{
    if (!online)
        return u"offline"_s;
    // A status that is present but empty falls through to "online", the same as an object with no
    // status.
    if (online->status && !online->status->isEmpty())
        return online->status->toLower();
    return u"online"_s;
}

QString ListingText::amount(const std::optional<TradeFetchResult::ItemListing::PriceDetails> &price)
{
    // The 'f' format with precision 1 always writes one decimal: 3 gives "3.0" and 2.46 gives
    // "2.5".
    return price ? QString::number(price->amount, 'f', 1) : QString();
}

QString ListingText::price(const std::optional<TradeFetchResult::ItemListing::PriceDetails> &price)
{
    if (!price)
        return u"Offer"_s;
    return amount(price) + u' ' + price->currency;
}
