// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"

#include <QSet>
#include <QString>

#include <optional>

class PoEDatabase;

/** Decides the default search for a freshly parsed item. */
namespace ItemSetupUseCase {

struct SetupResult
{
    ParsedItem item; // the item after set-up: rolls, added stat, hidden and disabled flags changed
    bool useItemLevel = false;
    std::optional<qint64> itemLevelMin;
    std::optional<qint64> itemLevelMax;
    bool useQuality = false;
    std::optional<qint64> qualityMin;
    std::optional<qint64> qualityMax;
    bool useCorrupted = false;
    bool useSockets = false;
    bool useWhiteSockets = false;
    bool useMapTier = false;
    std::optional<qint64> mapTierMin;
    std::optional<qint64> mapTierMax;
    QSet<QString> disabledModifierTradeIds;
    bool shouldAutoSearch = false;
};

/**
 * The default search set-up of an item; the item handed in is not changed. The database
 * gives the stat a magic flask's hidden hybrid modifier adds.
 */
SetupResult setup(const PoEDatabase &db, const ParsedItem &item);

} // namespace ItemSetupUseCase
