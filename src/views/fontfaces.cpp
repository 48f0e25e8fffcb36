// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "views/fontfaces.h"

#include <QHash>

namespace {
// Written at start-up on the main thread, before any view exists; read-only afterwards.
QHash<QString, FontFaces::Face> &faces()
{
    static QHash<QString, FontFaces::Face> table;
    return table;
}
} // namespace

void FontFaces::add(const QString &faceName, const Face &face)
{
    faces().insert(faceName, face);
}

std::optional<FontFaces::Face> FontFaces::find(const QString &faceName)
{
    const auto it = faces().constFind(faceName);
    if (it == faces().cend())
        return std::nullopt;
    return *it;
}

void FontFaces::clear()
{
    faces().clear();
}
