// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/ratelimitheaders.h"

#include <QHash>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

/**
 * Keeps Tessivar inside the trade service's rate limits. It remembers, per policy, the
 * limits and hit counts the last answer announced and the requests sent since, and tells
 * before each request how long to wait so that sending it breaks no rule. Pure: the caller
 * passes the time, so every decision can be shown on a table.
 *
 * Requests are grouped by kind ("search", "fetch", ...). A kind belongs to the policy its
 * last answer named; until an answer names one, the kind is a policy of its own with no
 * known limits, so its first request goes out at once.
 *
 * The hits of a window are counted as late as they can have happened: a request answered
 * at time a counts from a, one still in flight counts from now, and hits the service counted
 * that Tessivar did not send count from the time of the answer that announced them.
 */
class RateLimitGovernor
{
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;

    /** A restriction that ends later than this fails a request at once instead of being waited out. */
    static constexpr std::chrono::seconds longestRestrictionWait{10};
    /** Added to a wait for a window, for the service's rounding and the way to it. */
    static constexpr std::chrono::milliseconds safetyMargin{250};
    /** Requests remembered at most (the oldest are forgotten first). */
    static constexpr qsizetype maxRememberedRequests = 256;

    struct Decision
    {
        /** How long to wait before sending; zero: send now. */
        std::chrono::milliseconds wait{0};
        /** The policy is restricted for longer than longestRestrictionWait: fail now; wait is the time left.
         */
        bool refused = false;

        friend bool operator==(const Decision &, const Decision &) = default;
    };

    /** What to do before sending a request of this kind now. */
    Decision decide(const QString &kind, TimePoint now) const;
    /** A request of this kind goes out now; the number names it in answered(). */
    quint64 sent(const QString &kind, TimePoint now);
    /** The request ended now: with the answer's headers, or with none when it got no answer. */
    void answered(quint64 request, TimePoint now, const RateLimitHeaders &headers = {});
    /** Nothing of this kind's policy is sent before the time. */
    void restrict(const QString &kind, TimePoint until);

    /** The policy a kind belongs to now: the last one its answers named, else "#" + kind. */
    QString policyOf(const QString &kind) const;
    /** What is kept, for checking that it stays bounded. */
    qsizetype rememberedRequests() const { return m_requests.size(); }
    qsizetype rememberedPolicies() const { return m_policies.size(); }

private:
    struct Request
    {
        quint64 id = 0;
        QString kind;
        std::optional<TimePoint> answeredAt;
    };
    struct Limit
    {
        int maxHits = 0;
        std::chrono::seconds period{0};
        std::optional<int> countedHits; // by the service, when the answer had a state
    };
    struct Policy
    {
        QList<Limit> limits;
        TimePoint announcedAt{};
        TimePoint restrictedUntil{};
    };

    /**
     * When the next request under the limit may go out without breaking it, given when the
     * policy's requests were answered (nullopt: in flight).
     */
    static TimePoint freeAt(const QList<std::optional<TimePoint>> &requests, const Policy &state,
                            const Limit &limit, TimePoint now);
    void forgetOldRequests(TimePoint now);

    QHash<QString, QString> m_policyOfKind;
    QHash<QString, Policy> m_policies;
    QList<Request> m_requests; // in the order sent
    quint64 m_nextRequest = 1;
};
