// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/shareddatabase.h"

#include "common/testitems.h"
#include "data/poedatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace SharedDatabase {

void loadFixture()
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString error = TestItems::writeFixtureDatabase(dir.path());
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    PoEDatabase::shared().load(dir.path()); // the files are read whole; the directory may go
}

void unload()
{
    PoEDatabase::shared() = PoEDatabase();
}

} // namespace SharedDatabase
