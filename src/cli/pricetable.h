// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"
#include "trade/traderesult.h"

namespace Cli {
/**
 * Prints a search's listings on standard output: price with one decimal and currency,
 * seller with status, listing age, item level (stock for bulk items); then the total and
 * the search's address on the trade site (the exchange's page for a bulk search).
 */
void printPriceTable(const ParsedItem &item, const QString &league, const TradeResult &result, bool bulk);
} // namespace Cli
