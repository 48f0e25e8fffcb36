// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>

#include <optional>

/** The category words of Tessivar for the game's item classes. */
namespace ItemCategories {

/**
 * The category of a base item of the given item class ("Body Armour" -> "BodyArmour");
 * nullopt for classes that are priced in bulk or by name (currency, divination cards,
 * fragments, ...). The base name tells cluster jewels from other jewels.
 */
std::optional<QString> categoryOf(QStringView itemClass, QStringView baseName);

} // namespace ItemCategories
