// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>

/** A league the player can search in. */
struct LeagueOption
{
    QString id;
    bool isPopular = false;
    bool operator==(const LeagueOption &) const = default;

    /** The permanent league every account can search in. */
    static QString standard() { return QStringLiteral("Standard"); }
};
