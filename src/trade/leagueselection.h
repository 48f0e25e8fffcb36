// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/leagueoption.h"

#include <QList>
#include <QString>

#include <optional>

namespace LeagueIdentifier {
/** A private or Ruthless league: one the player typed in, which a league list may not hold. */
bool isPrivate(const QString &id);
} // namespace LeagueIdentifier

/** How the league to search in is chosen from the listed leagues. */
namespace LeagueSelectionPolicy {
/** "Standard" with no leagues, the only one with one, else the second (the current challenge league). */
QString defaultLeagueId(const QList<LeagueOption> &leagues);
/** The current id when it is listed or private, otherwise the default. */
QString resolvedSelectedLeagueId(const QString &current, const QList<LeagueOption> &availableLeagues);
/** The selected id when it is not one of the listed leagues. */
std::optional<QString> customLeagueId(const QString &selectedLeagueId,
                                      const QList<LeagueOption> &availableLeagues);
} // namespace LeagueSelectionPolicy
