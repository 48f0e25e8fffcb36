// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/mockpoetraderepository.h"

using namespace std::chrono_literals;

// Holds the answer every search gives; nothing is sent.
MockPoETradeRepository::MockPoETradeRepository(Result mockResult) : m_mockResult(std::move(mockResult)) {}

// Item, league, disabled filters and options are ignored, so any search gets the same answer after
// a one-second wait.
QCoro::Task<TradeResult> MockPoETradeRepository::searchAndFetch(ParsedItem, QString, QSet<QString>,
                                                                SearchOptions, CancellationToken cancel)
{
    const Result result = m_mockResult; // copied before the wait: the mock may go meanwhile
    // A cancelled token ends the call here with the cancellation, before the result or stored
    // error is given back.
    co_await waitUnlessCancelled(std::move(cancel), 1s);
    if (const auto *error = std::get_if<std::exception_ptr>(&result))
        std::rethrow_exception(*error);
    co_return std::get<TradeResult>(result);
}

// Returns targetedQueryId() at once, with no wait and no cancellation check, whatever listing or
// item is passed.
QCoro::Task<QString> MockPoETradeRepository::createTargetedQuery(TradeFetchResult::ItemListing, ParsedItem,
                                                                 QString, QSet<QString>, SearchOptions,
                                                                 CancellationToken)
{
    co_return targetedQueryId();
}
