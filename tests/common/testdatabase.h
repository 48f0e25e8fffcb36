// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

class PoEDatabase;

/**
 * The game databases the tests hand to the parsers, each loaded once on first use and
 * read-only afterwards: nothing in the tests changes or swaps them.
 */
namespace TestDatabase {
/** The test items' fixture database (tests/data/fixturedb), written by the project's index writer. */
const PoEDatabase &fixture();
/** The game database this build generated from the public game data. */
const PoEDatabase &generated();
} // namespace TestDatabase
