// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <cstddef>
#include <cstdint>

/**
 * The fuzz targets, each as libFuzzer calls it (LLVMFuzzerTestOneInput): one input in, 0 back,
 * or -1 for an input to keep out of the corpus; a finding aborts the process. The fuzzers and
 * the test that replays their seeds call the same functions.
 */
namespace FuzzTargets {

/** A copied item text: parsed, set up, searched for, every record read back from its JSON. */
int itemText(const uint8_t *data, size_t size);
/** A trade service answer through every decoder, and as header lines through the rate-limit reader. */
int tradeAnswer(const uint8_t *data, size_t size);
/** The game database's files (see DatabaseInput), loaded, looked up and parsed against. */
int database(const uint8_t *data, size_t size);
/** JSON through the reader and every record Tessivar both reads and writes. */
int json(const uint8_t *data, size_t size);

} // namespace FuzzTargets
