// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/testdatabase.h"

#include "common/testitems.h"
#include "common/testpaths.h"
#include "data/poedatabase.h"

#include <QTemporaryDir>

namespace TestDatabase {

namespace {
PoEDatabase loadFixture()
{
    const QTemporaryDir dir;
    if (!dir.isValid())
        qFatal("Cannot make a temporary directory for the fixture database");
    if (const QString error = TestItems::writeFixtureDatabase(dir.path()); !error.isEmpty())
        qFatal("Cannot write the fixture database: %s", qPrintable(error));
    PoEDatabase db;
    db.load(dir.path()); // the files are read whole; the directory may go
    return db;
}

PoEDatabase loadGenerated()
{
    PoEDatabase db;
    db.load(TestPaths::generatedDataRoot());
    return db;
}
} // namespace

const PoEDatabase &fixture()
{
    static const PoEDatabase db = loadFixture();
    return db;
}

const PoEDatabase &generated()
{
    static const PoEDatabase db = loadGenerated();
    return db;
}

} // namespace TestDatabase
