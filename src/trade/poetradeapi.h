// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/poetradeapitype.h"
#include "trade/poetradeendpoint.h"

#include <QPointer>

#include <chrono>
#include <memory>

class QNetworkAccessManager;

class RateLimitGovernor;

/**
 * The trade service's API over HTTP. Sends browser-like headers, keeps within the rate
 * limits the service announces (waiting before a request when sending it would break one),
 * retries a 429 answer after the wait it asks for (Retry-After, up to 10 s; longer fails at
 * once) or else after 1, 2 and 4 seconds, and decodes the answers. Between calls it keeps
 * only what the rate limits need.
 */
class PoETradeAPI : public PoETradeAPIType
{
public:
    static constexpr int maxRetries = 3;
    static constexpr std::chrono::milliseconds defaultRetryBaseDelay{1000};

    /**
     * network: the manager to send through; it must outlive every call. retryBaseDelay: the
     * first wait after a 429 (each further wait doubles it); tests shorten it.
     */
    explicit PoETradeAPI(QNetworkAccessManager *network,
                         std::chrono::milliseconds retryBaseDelay = defaultRetryBaseDelay);

    /** The process-wide client, never destroyed, with a network manager of its own. */
    static const std::shared_ptr<PoETradeAPI> &shared();

    static QByteArray userAgent();

    QCoro::Task<QList<RemoteLeague>> fetchLeagues(CancellationToken cancel) override;
    QCoro::Task<TradeSearchResult> search(TradeQueryPayload query, QString league,
                                          CancellationToken cancel) override;
    QCoro::Task<TradeFetchResult> fetch(QStringList ids, QString queryId, CancellationToken cancel) override;
    QCoro::Task<QString> createTargetedQuery(TradeFetchResult::ItemListing item, QString league,
                                             CancellationToken cancel) override;
    QCoro::Task<BulkTradeSearchResult> exchange(BulkTradeQueryPayload query, QString league,
                                                CancellationToken cancel) override;

    /**
     * Sends the request when the rate limits allow, retrying while the answer is 429, and
     * returns the body of a 200 answer. label names the call in the log lines and its kind
     * for the rate limits ("targetedSearch" counts as "search").
     */
    [[nodiscard]] QCoro::Task<QByteArray> performWithRetry(HttpRequest request, QString label,
                                                           CancellationToken cancel);

private:
    /** Posts a JSON body to the endpoint; the body of the 200 answer. */
    [[nodiscard]] QCoro::Task<QByteArray> postJson(PoETradeEndpoint endpoint, QByteArray body, QString label,
                                                   CancellationToken cancel);

    QPointer<QNetworkAccessManager> m_network;
    std::chrono::milliseconds m_retryBaseDelay;
    // Shared with the calls in flight, which may outlive a client that tests create.
    std::shared_ptr<RateLimitGovernor> m_governor;
};
