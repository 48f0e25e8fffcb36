// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>

#include <optional>

/**
 * The type faces the views ask for by name ("OldFenris-Regular", "DiabloHeavy", the symbol
 * font) and the registered font family and weight that provide each. Start-up fills it while
 * it registers the bundled font files; a face nobody provided is not found, and the theme
 * then falls back to the system face.
 */
namespace FontFaces {
struct Face
{
    QString family;
    int weight = 400; // QFont::Weight
    bool operator==(const Face &) const = default;
};

void add(const QString &faceName, const Face &face);
std::optional<Face> find(const QString &faceName);
/** Forgets every face (for tests). */
void clear();
} // namespace FontFaces
