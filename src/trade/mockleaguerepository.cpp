// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/mockleaguerepository.h"

using namespace std::chrono_literals;

MockLeagueRepository::MockLeagueRepository(Result mockResult) : m_mockResult(std::move(mockResult)) {}

QCoro::Task<QList<LeagueOption>> MockLeagueRepository::loadLeagues(CancellationToken cancel)
{
    const Result result = m_mockResult; // copied before the wait: the mock may go meanwhile
    co_await waitUnlessCancelled(std::move(cancel), 500ms);
    if (const auto *error = std::get_if<std::exception_ptr>(&result))
        std::rethrow_exception(*error);
    co_return std::get<QList<LeagueOption>>(result);
}
