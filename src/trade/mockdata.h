// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"
#include "trade/tradefetchresult.h"

#include <QList>
#include <QString>

/** A sample item and listings for previews and tests of the window, without game data or network. */
namespace MockData {
/** The clipboard text of a Chains of Command (a unique body armour). */
QString chainsOfCommandRawText();
/** The parsed form of that text, with the trade ids of its modifiers. */
ParsedItem chainsOfCommandItem();
/** Four listings of it: priced in chaos and divine, one unpriced; online, away and offline sellers. */
QList<TradeFetchResult::ItemListing> mockListings();
} // namespace MockData
