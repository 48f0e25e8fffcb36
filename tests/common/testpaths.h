// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>

namespace TestPaths {
/** The project's source tree. */
inline QString sourceDir()
{
    return QString::fromUtf8(TESSIVAR_SOURCE_DIR);
}
/** Real item texts and trade answers shared by the team, beside the project. */
inline QString sharedFixturesDir()
{
    return sourceDir() + QStringLiteral("/../shared/fixtures");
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
