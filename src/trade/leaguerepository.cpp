// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/leaguerepository.h"

#include "trade/poetradeapi.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
bool hasRule(const RemoteLeague &league, QStringView rule)
{
    // Rule ids are compared exactly, so a league without rules never matches.
    return std::any_of(league.rules.cbegin(), league.rules.cend(),
                       [&](const RemoteLeague::LeagueRule &r) { return r.id == rule; });
}
} // namespace

LeagueRepository::LeagueRepository(std::shared_ptr<PoETradeAPIType> apiClient)
    : m_apiClient(std::move(apiClient))
{}

const std::shared_ptr<LeagueRepository> &LeagueRepository::shared()
{
    // A function-local static is created on the first call only; C++ makes that initialisation
    // happen once even if threads race.
    static const std::shared_ptr<LeagueRepository> instance =
        std::make_shared<LeagueRepository>(PoETradeAPI::shared());
    return instance;
}

const QStringList &LeagueRepository::permanentHardcoreLeagues()
{
    static const QStringList leagues{u"Hardcore"_s, u"專家模式"_s};
    return leagues;
}

QCoro::Task<QList<LeagueOption>> LeagueRepository::loadLeagues(CancellationToken cancel)
{
    // The coroutine frame holds its own reference to the client, so the call can finish even if
    // the repository is destroyed while it is suspended.
    const std::shared_ptr<PoETradeAPIType> api = m_apiClient; // this repository may go while we wait
    const QList<RemoteLeague> remote = co_await api->fetchLeagues(std::move(cancel));
    co_return normalize(remote);
}

QList<LeagueOption> LeagueRepository::normalize(const QList<RemoteLeague> &remoteLeagues)
{
    QList<LeagueOption> options;
    for (const RemoteLeague &league : remoteLeagues) {
        // Names are compared exactly against the fixed list, before any rule check.
        if (permanentHardcoreLeagues().contains(league.id))
            continue;
        if (hasRule(league, u"NoParties"))
            continue;
        // Only an event flag equal to true keeps a HardMode league; false or unset drops it.
        if (hasRule(league, u"HardMode") && league.event != true)
            continue;
        // Every league that survives the filters is marked popular.
        options.append({league.id, true});
    }
    return options;
}
