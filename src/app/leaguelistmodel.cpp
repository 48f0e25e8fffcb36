// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/leaguelistmodel.h"

int LeagueListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_leagues.size());
}

QVariant LeagueListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const LeagueOption &league = m_leagues.at(index.row());
    switch (role) {
    // The display role and IdRole both give the id, so a plain view shows the league's id as its
    // text.
    case Qt::DisplayRole:
    case IdRole:
        return league.id;
    case IsPopularRole:
        return league.isPopular;
    }
    return {};
}

QHash<int, QByteArray> LeagueListModel::roleNames() const
{
    return {{IdRole, "leagueId"}, {IsPopularRole, "isPopular"}};
}

void LeagueListModel::setLeagues(QList<LeagueOption> leagues)
{
    // An equal list is skipped, so a refresh with the same leagues does not reset the views
    // attached to this model.
    if (leagues == m_leagues)
        return;
    beginResetModel();
    m_leagues = std::move(leagues);
    endResetModel();
}

bool LeagueListModel::contains(const QString &id) const
{
    // A linear scan that compares ids exactly; it gives false on an empty list.
    return std::any_of(m_leagues.cbegin(), m_leagues.cend(),
                       [&](const LeagueOption &l) { return l.id == id; });
}
