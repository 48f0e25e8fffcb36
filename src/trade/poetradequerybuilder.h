// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"
#include "trade/searchoptions.h"
#include "trade/tradequerypayload.h"

#include <QSet>
#include <QString>

class PoEDatabase;

/** Turns a parsed item and the search options into the trade service's search body. */
namespace PoETradeQueryBuilder {

/**
 * The search body for an item, sorted by ascending price. A stat is left out when any of
 * its trade ids is in disabledModifierTradeIds (its own disabled flag is not read). Unique
 * items look their base type up in the database. Never fails.
 */
TradeQueryPayload buildSearchBody(const PoEDatabase &db, const ParsedItem &item,
                                  const QSet<QString> &disabledModifierTradeIds,
                                  const SearchOptions &options);

} // namespace PoETradeQueryBuilder
