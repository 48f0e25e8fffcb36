// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "item/itemsetupusecase.h"

#include <QByteArray>

class JsonWriter;

/**
 * The keyed JSON form of a set-up result: its fields in order, the item in its own keyed
 * form, absent optionals left out, and the disabled trade ids as a sorted array so that the
 * output is stable from run to run.
 */
void writeJson(JsonWriter &w, const ItemSetupUseCase::SetupResult &result);

/** The result as one compact JSON document. */
QByteArray toJson(const ItemSetupUseCase::SetupResult &result);
