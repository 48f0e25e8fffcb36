// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/bulktradequerypayload.h"
#include "trade/bulktradesearchresult.h"
#include "trade/cancellation.h"
#include "trade/poetradeapitype.h"

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

/**
 * What a divine orb is worth in chaos in each league, as the trade site's bulk exchange
 * says: asked through the API client (and so its rate-limit governor) at most once per
 * keptFor per league, and kept in memory. A failed question is asked again after retryAfter
 * at the soonest; until then the league has no rate. One question at a time per league: a
 * caller that comes while it is being asked takes what was known before.
 */
class DivineRate
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::minutes keptFor{30};
    static constexpr std::chrono::minutes retryAfter{5};
    /** The Divine Orb's trade tag, the currency the rate asks for. */
    static constexpr QStringView tradeTag = u"divine";

    /** now: the clock the time since the last question is read from (tests move it). */
    explicit DivineRate(std::shared_ptr<PoETradeAPIType> apiClient,
                        std::function<Clock::time_point()> now = &Clock::now);

    /**
     * Chaos per divine in the league; nullopt when the exchange could not tell. Throws only
     * CancelledError: any other failure is logged and taken as no rate.
     */
    [[nodiscard]] QCoro::Task<std::optional<double>> chaosPerDivine(QString league, CancellationToken cancel);

    /** The exchange search: chaos offered for divine, sellers online, cheapest first. */
    static BulkTradeQueryPayload query();
    /**
     * The median chaos per divine of the ten cheapest offers with stock, one per account, as
     * a bulk item's summary counts them; nullopt when none.
     */
    static std::optional<double> fromExchange(const BulkTradeSearchResult &answer);

private:
    struct State;
    static QCoro::Task<std::optional<double>> ask(std::shared_ptr<State> state, QString league,
                                                  CancellationToken cancel);

    std::shared_ptr<State> m_state; // shared with the questions in flight
};
