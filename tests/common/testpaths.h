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
} // namespace TestPaths
