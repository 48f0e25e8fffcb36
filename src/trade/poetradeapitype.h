// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/bulktradequerypayload.h"
#include "trade/bulktradesearchresult.h"
#include "trade/cancellation.h"
#include "trade/remoteleague.h"
#include "trade/tradefetchresult.h"
#include "trade/tradequerypayload.h"
#include "trade/tradesearchresult.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

/**
 * The trade service's calls. Every call runs on the main thread's event loop and throws
 * APIError, NetworkError, DecodingError, or CancelledError once its token is cancelled.
 */
class PoETradeAPIType
{
public:
    virtual ~PoETradeAPIType() = default;

    /** The leagues of the "pc" realm. */
    [[nodiscard]] virtual QCoro::Task<QList<RemoteLeague>> fetchLeagues(CancellationToken cancel) = 0;
    /** Posts an item search; the answer holds the query id and the listing ids. */
    [[nodiscard]] virtual QCoro::Task<TradeSearchResult> search(TradeQueryPayload query, QString league,
                                                                CancellationToken cancel) = 0;
    /** The listings of at most 10 ids of one search. */
    [[nodiscard]] virtual QCoro::Task<TradeFetchResult> fetch(QStringList ids, QString queryId,
                                                              CancellationToken cancel) = 0;
    /** A search for one listing made from the listing alone; the new query id. */
    [[nodiscard]] virtual QCoro::Task<QString>
    createTargetedQuery(TradeFetchResult::ItemListing item, QString league, CancellationToken cancel) = 0;
    /** Posts a bulk exchange search. */
    [[nodiscard]] virtual QCoro::Task<BulkTradeSearchResult>
    exchange(BulkTradeQueryPayload query, QString league, CancellationToken cancel) = 0;
};
