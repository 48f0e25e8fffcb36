// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/initialsearchoptions.h"

#include <cmath>

namespace {
constexpr double defaultPercentage = 0.8;

/** 80 % of a map value, halves away from zero; absent when the value is. */
std::optional<qint64> defaultMinimum(const std::optional<qint64> &value)
{
    if (!value)
        return std::nullopt;
    return std::llround(double(*value) * defaultPercentage);
}
} // namespace

SearchOptions initialSearchOptions(const ItemSetupUseCase::SetupResult &setup)
{
    SearchOptions o;
    o.offline = false;
    o.merchantOnly = false;
    o.listedTime = apiValue(ListedTimeOption::anyTime);
    o.currency = apiValue(CurrencyOption::any);

    o.useItemLevel = setup.useItemLevel;
    o.itemLevelMin = setup.itemLevelMin;
    o.itemLevelMax = setup.itemLevelMax;
    o.useQuality = setup.useQuality;
    o.qualityMin = setup.qualityMin;
    o.qualityMax = setup.qualityMax;
    o.useCorrupted = setup.useCorrupted;
    o.useSockets = setup.useSockets;
    o.useWhiteSockets = setup.useWhiteSockets;
    o.useMapTier = setup.useMapTier;
    o.mapTierMin = setup.mapTierMin;
    o.mapTierMax = setup.mapTierMax;

    const std::optional<MapInfo> &map = setup.item.mapInfo;
    const std::optional<qint64> quantity = map ? map->itemQuantity : std::nullopt;
    const std::optional<qint64> rarity = map ? map->itemRarity : std::nullopt;
    const std::optional<qint64> packSize = map ? map->packSize : std::nullopt;
    o.useMapQuantity = quantity.has_value();
    o.mapQuantityMin = defaultMinimum(quantity);
    o.useMapRarity = rarity.has_value();
    o.mapRarityMin = defaultMinimum(rarity);
    o.useMapPackSize = packSize.has_value();
    o.mapPackSizeMin = defaultMinimum(packSize);

    o.itemLevelPercentage = defaultPercentage;
    o.qualityPercentage = defaultPercentage;
    o.mapQuantityPercentage = defaultPercentage;
    o.mapRarityPercentage = defaultPercentage;
    o.mapPackSizePercentage = defaultPercentage;
    return o;
}
