// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QFileInfo>
#include <QString>

namespace TestPaths {
/** The project's source tree. */
inline QString sourceDir()
{
    return QString::fromUtf8(TESSIVAR_SOURCE_DIR);
}
/**
 * Real item texts and trade answers shared by the team, beside the project. A clone on its
 * own does not have them: tests that read them skip (TESSIVAR_SKIP_WITHOUT_SHARED_FIXTURES).
 */
inline QString sharedFixturesDir()
{
    return sourceDir() + QStringLiteral("/../shared/fixtures");
}
inline bool hasSharedFixtures()
{
    return QFileInfo(sharedFixturesDir()).isDir();
}
/**
 * The resource root of the game database that the build generated from the public game
 * data (its files are in Resources/data/en below it); PoEDatabase::load takes it as is.
 */
inline QString generatedDataRoot()
{
    return QString::fromUtf8(TESSIVAR_GENERATED_DATA_ROOT);
}
} // namespace TestPaths

/** In a GoogleTest body: skips the test, saying why, when the shared fixtures are absent. */
#define TESSIVAR_SKIP_WITHOUT_SHARED_FIXTURES()                                                              \
    do {                                                                                                     \
        if (!TestPaths::hasSharedFixtures())                                                                 \
            GTEST_SKIP() << "the shared fixtures are not beside this clone: "                                \
                         << qPrintable(TestPaths::sharedFixturesDir());                                      \
    } while (false)
