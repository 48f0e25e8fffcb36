// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>
#include <QTextStream>

/** Fetches the trade service's current data exports, for a database of the running league. */
namespace TradeDownload {

/**
 * Saves GET <trade API>/trade/data/{stats,items,static} as stats.json, items.json and
 * static.json in the directory (created when missing). Each answer must be the service's
 * {"result": [...]} layout before anything is written; an earlier file stays when a
 * download fails. Reports progress and failures on the stream; true when all three were saved.
 */
bool saveExports(const QString &directory, QTextStream &log);

} // namespace TradeDownload
