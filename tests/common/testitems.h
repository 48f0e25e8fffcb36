// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>

/**
 * The item texts written for the tests (tests/data/items/NAME.txt) and the small game
 * database they are matched against (the ndjson files of tests/data/fixturedb). Used by the tests,
 * the benchmarks and the fixture database tool, so it does not depend on GoogleTest.
 */
namespace TestItems {

/** tests/data in the source tree. */
QString dataDir();
/** The names of the test items (file names without ".txt"), sorted. */
QStringList names();
/** The text of a test item exactly as stored (line endings included). */
QString text(const QString &name);
/** The lines of one fixture ndjson file ("items" or "stats"). */
QByteArrayList fixtureLines(const QString &file);
/** Writes the fixture database into the directory; an empty string on success, else what went wrong. */
QString writeFixtureDatabase(const QString &directory);

} // namespace TestItems
