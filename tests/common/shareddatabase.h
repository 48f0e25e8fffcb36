// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

namespace SharedDatabase {
/**
 * Loads the tests' fixture database (tests/data/fixturedb) into the process-wide database
 * that the item and modifier parsers read. Call from a suite's SetUpTestSuite().
 */
void loadFixture();
/** Leaves the process-wide database empty, as before a load. */
void unload();
} // namespace SharedDatabase
