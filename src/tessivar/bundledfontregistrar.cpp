// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "tessivar/bundledfontregistrar.h"

#include "platform/logging.h"
#include "platform/resourceroot.h"
#include "views/fontfaces.h"
#include "views/symbols.h"
#include "views/theme.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QRawFont>
#include <QSet>

using namespace Qt::StringLiterals;

// Builds the table once on first call and keeps it for the process; registerFonts walks it in this
// order. A row with an empty face only adds its file's weight to a family that another row already
// maps.
const QList<BundledFontRegistrar::FontFile> &BundledFontRegistrar::fonts()
{
    static const QList<FontFile> table = {
        {u"vollkorn_black"_s, u"ttf"_s, Theme::diabloFace},
        {u"vollkorn_regular"_s, u"ttf"_s, Theme::oldFenrisFace},
        // The weights the views use besides the regular one, so bold text is drawn, not smeared.
        {u"vollkorn_medium"_s, u"ttf"_s, {}},
        {u"vollkorn_semibold"_s, u"ttf"_s, {}},
        {u"vollkorn_bold"_s, u"ttf"_s, {}},
        {u"material_icons"_s, u"ttf"_s, QString::fromUtf16(Symbols::faceName)},
    };
    return table;
}

void BundledFontRegistrar::registerFonts(const std::optional<QString> &resourcesDirectory)
{
    // A given directory replaces the default entirely; only when none is given is the installation
    // root's "Resources" folder used.
    const QString directory = resourcesDirectory.value_or(ResourceRoot::defaultRoot() + u"/Resources"_s);
    for (const FontFile &font : fonts()) {
        const std::optional<QString> path = fontURL(directory, font.name, font.extension);
        // A missing file is logged and skipped, so the remaining rows are still registered;
        // registerFonts reports nothing to its caller.
        if (!path) {
            qCCritical(lcApp, "Bundled font file not found: %s.%s", qUtf8Printable(font.name),
                       qUtf8Printable(font.extension));
            continue;
        }
        registerFont(*path, font.face);
    }
}

std::optional<QString> BundledFontRegistrar::fontURL(const QString &resourcesDirectory, const QString &name,
                                                     const QString &extension)
{
    const QString file = name + u'.' + extension;
    // The empty first entry tries the folder itself. For directory "R" and "vollkorn_bold.ttf" the
    // candidates are "R/vollkorn_bold.ttf", "R/Fonts/vollkorn_bold.ttf", then
    // "R/Resources/Fonts/vollkorn_bold.ttf"; the first existing regular file wins.
    for (const QString &folder : {QString(), u"Fonts/"_s, u"Resources/Fonts/"_s}) {
        const QString path = resourcesDirectory + u'/' + folder + file;
        if (QFileInfo(path).isFile())
            return path;
    }
    return std::nullopt;
}

BundledFontRegistrar::Outcome BundledFontRegistrar::registerFont(const QString &path, const QString &face)
{
    static QSet<QString> registered; // main thread, start-up only
    const QString label = QFileInfo(path).fileName();
    // The key is the canonical path, so one file reached through different paths or links is
    // registered once.
    const QString key = QFileInfo(path).canonicalFilePath();
    if (registered.contains(key)) {
        qCDebug(lcApp, "Bundled font already registered: %s", qUtf8Printable(label));
        return Outcome::alreadyRegistered;
    }
    const int id = QFontDatabase::addApplicationFont(path);
    // A negative id means Qt refused the file; an accepted file that reports no families is
    // treated as a failure too.
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        // Qt says nothing about why a font file was refused.
        qCCritical(lcApp, "Failed to register bundled font without error details: %s", qUtf8Printable(label));
        return Outcome::failed;
    }
    // Only successful registrations are remembered, so a file that failed is tried again on a
    // later call.
    registered.insert(key);
    qCDebug(lcApp, "Registered bundled font: %s", qUtf8Printable(label));
    if (!face.isEmpty()) {
        // The file's own style ("Black") says which weight of its family it is.
        const QString style = QRawFont(path, 12).styleName();
        // When the family and style pair is unknown the weight is not positive, and the face falls
        // back to QFont::Normal; only the file's first family is mapped.
        const int weight = QFontDatabase::weight(families.first(), style);
        FontFaces::add(face, {families.first(), weight > 0 ? weight : int(QFont::Normal)});
    }
    return Outcome::registered;
}
