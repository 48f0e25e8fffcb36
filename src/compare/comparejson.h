// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "compare/comparerow.h"

#include <QByteArray>

class JsonWriter;

// A comparison as JSON, colours by name and absent fields left out:
// {"sections":[{"title":...,"rows":[{"leftText", "leftColor", "leftBadge", "rightText",
// "rightColor", "rightBadge", "diffPercent", "diffColor"}]}]}
void writeJson(JsonWriter &w, const CompareRow &row);
void writeJson(JsonWriter &w, const CompareSection &section);
QByteArray toJson(const QList<CompareSection> &sections);
