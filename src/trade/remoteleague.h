// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

/** One league as the trade service's league list describes it. */
struct RemoteLeague
{
    struct LeagueRule
    {
        QString id; // "NoParties", "HardMode", ...
        bool operator==(const LeagueRule &) const = default;
    };

    QString id; // the league's name, which is also its id
    std::optional<bool> event;
    QList<LeagueRule> rules;
    bool operator==(const RemoteLeague &) const = default;
};

/**
 * Decodes the league list (a JSON array). Throws DecodingError naming the key and its path
 * when any league lacks "id" or "rules", or a rule lacks "id"; other keys are ignored.
 */
QList<RemoteLeague> decodeRemoteLeagues(QByteArrayView json);
