// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/leagueoption.h"

#include <QAbstractListModel>

/** The leagues the player can pick. */
class LeagueListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role
    {
        // The roles start past Qt::UserRole so they do not collide with Qt's own roles.
        // roleNames() gives them to QML as leagueId and isPopular.
        IdRole = Qt::UserRole + 1,
        IsPopularRole
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<LeagueOption> &leagues() const { return m_leagues; }
    void setLeagues(QList<LeagueOption> leagues);
    // True when any held league has exactly this id.
    bool contains(const QString &id) const;

private:
    QList<LeagueOption> m_leagues;
};
