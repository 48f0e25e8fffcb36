// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/leagueselection.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
bool isListed(const QString &id, const QList<LeagueOption> &leagues)
{
    // Ids are compared exactly and case-sensitively.
    return std::any_of(leagues.cbegin(), leagues.cend(), [&](const LeagueOption &l) { return l.id == id; });
}
} // namespace

bool LeagueIdentifier::isPrivate(const QString &id)
{
    // A private league's name ends with its number: "My League (PL12345)".
    // Any Unicode decimal digit counts as part of the number.
    static const QRegularExpression privateSuffix(u"\\(PL\\d+\\)$"_s,
                                                  QRegularExpression::UseUnicodePropertiesOption);
    // "Ruthless" may appear anywhere in the id and is case-sensitive. The suffix must close the id
    // and hold at least one digit, so "(PL)" does not match.
    return id.contains(u"Ruthless") || privateSuffix.match(id).hasMatch();
}

QString LeagueSelectionPolicy::defaultLeagueId(const QList<LeagueOption> &leagues)
{
    // With no list, the permanent league is returned.
    if (leagues.isEmpty())
        return LeagueOption::standard();
    if (leagues.size() == 1)
        return leagues.first().id;
    // For three listed leagues A, B, C this returns B.
    return leagues.at(1).id;
}

QString LeagueSelectionPolicy::resolvedSelectedLeagueId(const QString &current,
                                                        const QList<LeagueOption> &availableLeagues)
{
    // A typed private id is kept even when a reloaded list lacks it, so the player's choice is not
    // replaced by the default.
    if (isListed(current, availableLeagues) || LeagueIdentifier::isPrivate(current))
        return current;
    return defaultLeagueId(availableLeagues);
}

std::optional<QString> LeagueSelectionPolicy::customLeagueId(const QString &selectedLeagueId,
                                                             const QList<LeagueOption> &availableLeagues)
{
    // Any unlisted id is returned, private or not, including an empty one.
    if (isListed(selectedLeagueId, availableLeagues))
        return std::nullopt;
    return selectedLeagueId;
}
