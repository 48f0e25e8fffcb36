// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/initialsearchoptions.h"

#include "item/minrollcalculator.h"

using MinRollCalculator::percentageOf;

SearchOptions initialSearchOptions(const ItemSetupUseCase::SetupResult &setup)
{
    // Defaults otherwise: any listing age and currency, online sellers, every listing,
    // percentages at their default.
    SearchOptions o;
#define COPY(name, Name) o.name = setup.name;
    TESSIVAR_PROPERTY_FILTERS(COPY, COPY, COPY)
#undef COPY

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
    return o;
}
