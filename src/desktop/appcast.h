// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "desktop/appversion.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

/** One release in the update feed. */
struct AppcastItem
{
    /** The version compared with the running one ("1.10.2"). */
    AppVersion version;
    /** The version as the feed writes it. */
    QString versionString;
    /** The version the player is shown; the version string when the feed gives none. */
    QString displayVersionString;
    /** The download: the enclosure's address, as the feed gives it (not checked). */
    QUrl fileURL;
    /** The release's page: the item's link. */
    QUrl infoURL;
    /** Release notes elsewhere: the item's release notes link. */
    QUrl releaseNotesURL;
    /** The item's description: the release notes, often HTML. */
    QString itemDescription;
};

/**
 * The update feed: an RSS 2.0 channel whose items are releases, in the appcast form that
 * desktop update frameworks read (versions in the Sparkle namespace, as elements or as
 * attributes of the enclosure).
 */
struct Appcast
{
    QList<AppcastItem> items;
};

/** A feed read: the appcast, or why it could not be read; and the items left out. */
struct AppcastReadResult
{
    std::optional<Appcast> appcast;
    /** Why there is no appcast. */
    QString error;
    /** One line per item left out (no version, a version that is not a number). */
    QStringList skippedItems;
};

namespace AppcastReader {
/** A feed with more items than this is refused whole: no real feed needs as many. */
inline constexpr int maxItems = 1000;
/** Longest display version kept; longer ones are cut. */
inline constexpr int maxDisplayVersionLength = 64;

/** Reads a feed. Never throws; invalid XML, a document that is not RSS or too many items give an error. */
AppcastReadResult read(const QByteArray &xml);
} // namespace AppcastReader
