// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "item/itemsetupusecase.h"
#include "trade/searchoptions.h"

/**
 * The options of an item's first search, as the per-item reset leaves them: the set-up's
 * toggles and bounds; map quantity, rarity and pack size searched when the item's map
 * information has them, with 80 % of each as the minimum (rounded half away from zero);
 * any listing age, any currency, online sellers, every listing; percentages 0.8.
 *
 * The window's view model and the command line both start from this, so the same item
 * sends the same search from either. Choices the player keeps across items (offline,
 * merchant only, listing age, currency) are applied by the caller afterwards.
 */
SearchOptions initialSearchOptions(const ItemSetupUseCase::SetupResult &setup);
