// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/fixturedatabase.h"

#include "data/indexwriter.h"

#include <gtest/gtest.h>

FixtureDatabase::FixtureDatabase(const QByteArrayList &itemLines, const QByteArrayList &statLines)
{
    // Each list becomes one ndjson text, with one line per entry, which is the form the index
    // writer reads.
    const QString error =
        IndexWriter::writeDatabase(m_dir.path(), itemLines.join('\n'), statLines.join('\n'));
    // A failed write marks the test as failed, but construction goes on.
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

PoEDatabase FixtureDatabase::load() const
{
    PoEDatabase db;
    // Each call reads the files again into a fresh database.
    db.load(m_dir.path());
    return db;
}
