// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "generationreport.h"

#include <QByteArray>

struct GameDataInputs;

/** Turns the public game data into the contents of items.ndjson and stats.ndjson. */
namespace DatabaseGenerator {

struct Database
{
    QByteArray itemsNdjson;
    QByteArray statsNdjson;
    GenerationReport report;
};

/** The same inputs give byte-identical files. */
Database generate(const GameDataInputs &in);

} // namespace DatabaseGenerator
