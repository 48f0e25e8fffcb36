// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QHash>
#include <QJsonArray>
#include <QString>

#include <optional>

struct GenerationReport;

/** The bulk exchange's identifiers ("chaos" for "Chaos Orb"), from the trade service's static data. */
namespace TradeTags {

struct Entry
{
    QString id;
    std::optional<QString> image; // a trade-service image path, when the export has one
};

/**
 * Entries by their text, which is the item's name. Separators, tier-specific entries (maps
 * listed once per tier) and texts listed under several identifiers are left out: the
 * name alone does not tell which identifier an item has.
 */
QHash<QString, Entry> byName(const QJsonArray &staticGroups, GenerationReport &report);

} // namespace TradeTags
