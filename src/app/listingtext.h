// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/tradefetchresult.h"

#include <QString>

/** How a listing's seller and price read in the price table and on the command line. */
namespace ListingText {
/** The character's name when the answer has one, else the account's. */
QString sellerName(const TradeFetchResult::ItemListing::AccountDetails &account);
/**
 * "offline" without an online object; its status in lower case ("afk"); "online" for an
 * object without a status, which is how the trade service marks an online seller.
 */
QString sellerStatus(const std::optional<TradeFetchResult::ItemListing::OnlineStatus> &online);
/** The amount with one decimal ("3.0"); empty without a price. */
QString amount(const std::optional<TradeFetchResult::ItemListing::PriceDetails> &price);
/** "2.5 divine" with one decimal; "Offer" without a price. */
QString price(const std::optional<TradeFetchResult::ItemListing::PriceDetails> &price);
} // namespace ListingText
