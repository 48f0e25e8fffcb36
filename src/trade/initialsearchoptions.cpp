// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/initialsearchoptions.h"

#include "item/minrollcalculator.h"

using MinRollCalculator::defaultPercentage;
using MinRollCalculator::percentageOf;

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
    o.mapQuantityMin = percentageOf(quantity);
    o.useMapRarity = rarity.has_value();
    o.mapRarityMin = percentageOf(rarity);
    o.useMapPackSize = packSize.has_value();
    o.mapPackSizeMin = percentageOf(packSize);

    o.itemLevelPercentage = defaultPercentage;
    o.qualityPercentage = defaultPercentage;
    o.mapQuantityPercentage = defaultPercentage;
    o.mapRarityPercentage = defaultPercentage;
    o.mapPackSizePercentage = defaultPercentage;
    return o;
}
