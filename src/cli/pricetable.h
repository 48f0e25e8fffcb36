// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"
#include "trade/pricesummary.h"
#include "trade/traderesult.h"

#include <optional>

namespace Cli {
/**
 * Prints a search's listings on standard output: the summary's line when there is one, then
 * price with one decimal and currency, seller with status, listing age, item level (stock for
 * bulk items), in columns as a terminal shows them (wide characters take two); then the total
 * and the search's address on the trade site (the exchange's page for a bulk search).
 */
void printPriceTable(const ParsedItem &item, const QString &league, const TradeResult &result, bool bulk,
                     const std::optional<PriceSummary> &summary = std::nullopt);
} // namespace Cli
