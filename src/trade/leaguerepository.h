// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/cancellation.h"
#include "trade/leagueoption.h"
#include "trade/poetradeapitype.h"
#include "trade/remoteleague.h"

#include <QCoroTask>
#include <QList>
#include <QStringList>

#include <memory>

/** Where the leagues to choose from come from. */
class LeagueRepositoryType
{
public:
    virtual ~LeagueRepositoryType() = default;
    /** The leagues a player can trade in, in the trade service's order. Throws what the API client throws. */
    [[nodiscard]] virtual QCoro::Task<QList<LeagueOption>> loadLeagues(CancellationToken cancel) = 0;
};

/** The leagues of the "pc" realm, without solo and hardcore leagues (event leagues stay). */
class LeagueRepository : public LeagueRepositoryType
{
public:
    explicit LeagueRepository(std::shared_ptr<PoETradeAPIType> apiClient);
    /** The process-wide repository over PoETradeAPI::shared(). */
    static const std::shared_ptr<LeagueRepository> &shared();

    /** The permanent hardcore leagues, by name in every realm language that has one. */
    static const QStringList &permanentHardcoreLeagues();

    QCoro::Task<QList<LeagueOption>> loadLeagues(CancellationToken cancel) override;

    /**
     * Keeps the order and drops permanent hardcore leagues, leagues with the "NoParties"
     * rule, and leagues with "HardMode" unless they are events.
     */
    static QList<LeagueOption> normalize(const QList<RemoteLeague> &remoteLeagues);

private:
    std::shared_ptr<PoETradeAPIType> m_apiClient;
};
