// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QList>
#include <QString>

#include <optional>

/**
 * Registers the font files the build copied into the resources (free faces from Debian
 * font packages) for this process, and tells the theme which family provides each face.
 * A missing or unreadable file is logged and skipped: the theme then uses the system face.
 */
namespace BundledFontRegistrar {
struct FontFile
{
    QString name;
    QString extension;
    /** The face the file provides; empty for a further weight of a face another row names. */
    QString face;
};

/** The bundled fonts, in the order they are registered. */
const QList<FontFile> &fonts();

/** Registers every font of the table from the resources folder (by default the installation's). */
void registerFonts(const std::optional<QString> &resourcesDirectory = std::nullopt);

/** The file in the resources folder, its "Fonts" sub-folder or its "Resources/Fonts"; the first found. */
std::optional<QString> fontURL(const QString &resourcesDirectory, const QString &name,
                               const QString &extension);

enum class Outcome
{
    registered,
    alreadyRegistered,
    failed,
};
/** Registers one file; a face name, when given, is mapped to the file's family and weight. */
Outcome registerFont(const QString &path, const QString &face = {});
} // namespace BundledFontRegistrar
