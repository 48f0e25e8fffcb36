// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/poetraderepository.h"

#include <exception>
#include <variant>

/** Stands in for the trade service in previews and tests: a second, then a fixed answer. */
class MockPoETradeRepository : public PoETradeRepositoryType
{
public:
    /** The result to return, or the error to throw (std::make_exception_ptr(APIError::rateLimited())). */
    using Result = std::variant<TradeResult, std::exception_ptr>;

    explicit MockPoETradeRepository(Result mockResult);

    /** The query id createTargetedQuery returns. */
    static QString targetedQueryId() { return QStringLiteral("vxlv_mprps_vy_611"); }

    QCoro::Task<TradeResult> searchAndFetch(ParsedItem item, QString league, QSet<QString> disabledFilters,
                                            SearchOptions options, CancellationToken cancel) override;
    QCoro::Task<QString> createTargetedQuery(TradeFetchResult::ItemListing listing, ParsedItem originalItem,
                                             QString league, QSet<QString> disabledFilters,
                                             SearchOptions options, CancellationToken cancel) override;

private:
    Result m_mockResult;
};
