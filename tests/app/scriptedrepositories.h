// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/apierror.h"
#include "trade/leaguerepository.h"
#include "trade/poetraderepository.h"

#include <QList>

#include <chrono>
#include <deque>
#include <exception>
#include <variant>

/**
 * Trade and league repositories whose answers a test scripts one call at a time, each after
 * its own delay, honouring cancellation like the real ones. They record what was asked.
 */
class ScriptedTradeRepository : public PoETradeRepositoryType
{
public:
    using Outcome = std::variant<TradeResult, std::exception_ptr>;
    struct Answer
    {
        Outcome outcome;
        std::chrono::milliseconds delay{0};
        std::chrono::milliseconds rateLimitWait{0}; // announced as the client does, before the delay
    };
    struct Call
    {
        QString itemName;
        QString league;
        QSet<QString> disabled;
        SearchOptions options;
    };

    void push(Outcome outcome, std::chrono::milliseconds delay = std::chrono::milliseconds(0))
    {
        m_answers.push_back({std::move(outcome), delay});
    }
    /** An answer that first waits for the trade site's rate limit, as the real client would. */
    void pushAfterRateLimitWait(Outcome outcome, std::chrono::milliseconds wait)
    {
        m_answers.push_back({std::move(outcome), std::chrono::milliseconds(0), wait});
    }
    void pushTargeted(std::variant<QString, std::exception_ptr> outcome,
                      std::chrono::milliseconds delay = std::chrono::milliseconds(0))
    {
        m_targeted.push_back({std::move(outcome), delay});
    }
    /** What divineInChaos() answers, after the delay, and how often it was asked (a cancelled one counts
     * in cancelledCount() too). */
    std::optional<double> divineRate;
    std::chrono::milliseconds divineRateDelay{0};
    int divineRateCalls() const { return m_divineRateCalls; }
    const QList<Call> &calls() const { return m_calls; }
    int targetedCount() const { return m_targetedCount; }
    int cancelledCount() const { return m_cancelled; }

    QCoro::Task<TradeResult> searchAndFetch(ParsedItem item, QString league, QSet<QString> disabled,
                                            SearchOptions options, CancellationToken cancel) override
    {
        m_calls.append({item.name, league, disabled, options});
        Answer answer = m_answers.empty() ? Answer{TradeResult{}, {}} : std::move(m_answers.front());
        if (!m_answers.empty())
            m_answers.pop_front();
        try {
            if (answer.rateLimitWait > std::chrono::milliseconds(0))
                co_await waitForRateLimit(cancel, answer.rateLimitWait);
            co_await waitUnlessCancelled(cancel, answer.delay);
        } catch (const CancelledError &) {
            ++m_cancelled;
            throw;
        }
        if (auto *error = std::get_if<std::exception_ptr>(&answer.outcome))
            std::rethrow_exception(*error);
        co_return std::get<TradeResult>(answer.outcome);
    }

    QCoro::Task<QString> createTargetedQuery(TradeFetchResult::ItemListing listing, ParsedItem,
                                             QString league, QSet<QString>, SearchOptions,
                                             CancellationToken cancel) override
    {
        m_calls.append({listing.id, league, {}, {}});
        ++m_targetedCount;
        Targeted answer = m_targeted.empty() ? Targeted{QString(), {}} : m_targeted.front();
        if (!m_targeted.empty())
            m_targeted.pop_front();
        co_await waitUnlessCancelled(cancel, answer.delay);
        if (auto *error = std::get_if<std::exception_ptr>(&answer.outcome))
            std::rethrow_exception(*error);
        co_return std::get<QString>(answer.outcome);
    }

    QCoro::Task<std::optional<double>> divineInChaos(QString, CancellationToken cancel) override
    {
        ++m_divineRateCalls;
        const std::optional<double> rate = divineRate;
        // Without a delay the rate is there at once: a test that ends right after its search
        // leaves no search waiting on a timer that never fires (its frame would leak).
        if (divineRateDelay == std::chrono::milliseconds::zero())
            co_return rate;
        try {
            co_await waitUnlessCancelled(cancel, divineRateDelay);
        } catch (const CancelledError &) {
            ++m_cancelled;
            throw;
        }
        co_return rate;
    }

private:
    std::deque<Answer> m_answers;
    struct Targeted
    {
        std::variant<QString, std::exception_ptr> outcome;
        std::chrono::milliseconds delay{0};
    };
    std::deque<Targeted> m_targeted;
    QList<Call> m_calls;
    int m_cancelled = 0;
    int m_targetedCount = 0;
    int m_divineRateCalls = 0;
};

class ScriptedLeagueRepository : public LeagueRepositoryType
{
public:
    using Outcome = std::variant<QList<LeagueOption>, std::exception_ptr>;

    explicit ScriptedLeagueRepository(Outcome outcome = QList<LeagueOption>{},
                                      std::chrono::milliseconds delay = std::chrono::milliseconds(0))
        : m_outcome(std::move(outcome)), m_delay(delay)
    {}
    void setOutcome(Outcome outcome) { m_outcome = std::move(outcome); }
    int callCount() const { return m_calls; }
    int cancelledCount() const { return m_cancelled; }

    QCoro::Task<QList<LeagueOption>> loadLeagues(CancellationToken cancel) override
    {
        ++m_calls;
        const Outcome outcome = m_outcome;
        try {
            co_await waitUnlessCancelled(cancel, m_delay);
        } catch (const CancelledError &) {
            ++m_cancelled;
            throw;
        }
        if (const auto *error = std::get_if<std::exception_ptr>(&outcome))
            std::rethrow_exception(*error);
        co_return std::get<QList<LeagueOption>>(outcome);
    }

private:
    Outcome m_outcome;
    std::chrono::milliseconds m_delay;
    int m_calls = 0;
    int m_cancelled = 0;
};
