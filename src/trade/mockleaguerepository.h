// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/leaguerepository.h"

#include <exception>
#include <variant>

/** Stands in for the league list in previews and tests: half a second, then a fixed answer. */
class MockLeagueRepository : public LeagueRepositoryType
{
public:
    /** The leagues to return, or the error to throw (std::make_exception_ptr(APIError::rateLimited())). */
    using Result = std::variant<QList<LeagueOption>, std::exception_ptr>;

    explicit MockLeagueRepository(Result mockResult);

    QCoro::Task<QList<LeagueOption>> loadLeagues(CancellationToken cancel) override;

private:
    Result m_mockResult;
};
