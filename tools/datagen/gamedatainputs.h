// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

/**
 * The public game data the database is made from, read whole. The layout of the input
 * directory: trade-api/{stats,items,static}.json (the trade service's data exports),
 * repoe/base_items/<class>.json, repoe/uniques.json, repoe/stat_translations/<file>.json and
 * repoe/version.txt (a community export of the game files), and
 * pob-derived/stat_descriptions.json (the game's main stat descriptions).
 */
struct GameDataInputs
{
    QString directory;
    QString tradeDirectory; // where the three trade-service exports were read from

    QJsonArray tradeStatGroups; // "result" of stats.json: {id, label, entries[{id, text, type, option?}]}
    QJsonArray
        tradeItemGroups; // "result" of items.json: {id, label, entries[{type, name?, text?, flags?, disc?}]}
    QJsonArray tradeStaticGroups; // "result" of static.json: {id, label, entries[{id, text, image?}]}

    /** Base items by metadata id, in id order; each knows its item class and art. */
    QList<std::pair<QString, QJsonObject>> baseItems;
    /** Unique art records (name, is_alternate_art, visual_identity), in the export's order. */
    QList<QJsonObject> uniqueArt;
    QString repoeVersion;

    /** Stat descriptions: the main file in its own layout, and the export's secondary files. */
    QJsonObject mainDescriptions;
    QList<std::pair<QString, QJsonArray>> translationFiles; // file name -> entries, by file name
};

namespace GameDataInput {

/**
 * Reads every input. The trade-service exports come from tradeDirectory when given
 * (fresh downloads), else from the input directory's trade-api/. Throws Error naming
 * the file when a file is missing, unreadable or not the expected JSON.
 */
GameDataInputs read(const QString &directory, const std::optional<QString> &tradeDirectory = std::nullopt);

} // namespace GameDataInput
