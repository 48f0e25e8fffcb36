// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "data/basetype.h"

#include <QList>

struct GameDataInputs;
struct GenerationReport;

/** The records of items.ndjson: base types from the game export, uniques from the trade service. */
namespace ItemRecords {

/**
 * Every record, in file order: base types (namespace "ITEM") sorted by name, then uniques
 * ("UNIQUE") sorted by name. Records that share a namespace and name are consecutive and
 * each carries disc or unique, so a look-up returns all of them.
 */
QList<BaseType> build(const GameDataInputs &in, GenerationReport &report);

/** The https address of a game art file ("Art/2DItems/Rings/Ring1.dds"). */
QString artUrl(QStringView ddsPath);

/** The https address of a trade-service image path ("/gen/image/..."). */
QString tradeImageUrl(QStringView imagePath);

} // namespace ItemRecords
