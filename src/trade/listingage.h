// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/buildsettings.h"

#include <QDateTime>
#include <QString>

namespace ListingAge {
/**
 * How long ago a listing was indexed, in the largest whole unit: "3 days ago", "1 week ago"
 * (7 to 13 days), "2 weeks ago" (from 14 days), "1 year ago"; "just now" under a second or
 * for a time in the future. indexed is an ISO 8601 time with a zone, with or without
 * fractions of a second; any other text is returned as it is. Calendar units are counted
 * in local time.
 */
QString relativeTimeString(const QString &indexed, const QDateTime &now = BuildSettings::now());
} // namespace ListingAge
