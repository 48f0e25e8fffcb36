// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "item/itemsetupusecase.h"
#include "trade/searchoptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

#include <optional>

namespace Cli {

/** The search choices a player keeps from item to item, as the command line gives them. */
struct SearchFlags
{
    bool offline = false;
    bool merchantOnly = false;
    std::optional<QString> listedTime; // a ListedTimeOption's API value
    std::optional<QString> currency;   // a CurrencyOption's API value
};

/** --offline, --merchant-only, --listed AGE, --currency CURRENCY. */
QList<QCommandLineOption> searchFlagOptions();

/** The flags as set; nullopt after printing the problem when a value is not one of the choices. */
std::optional<SearchFlags> readSearchFlags(const QCommandLineParser &parser, const QString &command);

/**
 * The options of the item's first search: the set-up's, with the player's choices on top,
 * as the window sends them.
 */
SearchOptions firstSearchOptions(const ItemSetupUseCase::SetupResult &setup, const SearchFlags &flags);

} // namespace Cli
