// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/ratelimitgovernor.h"

#include <QSet>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using std::chrono::ceil;
using std::chrono::milliseconds;

QString RateLimitGovernor::policyOf(const QString &kind) const
{
    return m_policyOfKind.value(kind, u"#"_s + kind);
}

RateLimitGovernor::Decision RateLimitGovernor::decide(const QString &kind, TimePoint now) const
{
    const QString policy = policyOf(kind);
    const auto it = m_policies.constFind(policy);
    if (it == m_policies.constEnd())
        return {};

    TimePoint sendAt = now;
    if (it->restrictedUntil > now) {
        if (it->restrictedUntil - now > longestRestrictionWait)
            return {ceil<milliseconds>(it->restrictedUntil - now), true};
        sendAt = it->restrictedUntil;
    }
    // When each of the policy's requests was answered (nullopt: still in flight).
    QList<std::optional<TimePoint>> requests;
    for (const Request &request : m_requests) {
        if (policyOf(request.kind) == policy)
            requests.append(request.answeredAt);
    }
    for (const Limit &limit : it->limits)
        sendAt = std::max(sendAt, freeAt(requests, *it, limit, now));
    return {ceil<milliseconds>(sendAt - now), false};
}

RateLimitGovernor::TimePoint RateLimitGovernor::freeAt(const QList<std::optional<TimePoint>> &requests,
                                                       const Policy &state, const Limit &limit, TimePoint now)
{
    if (limit.maxHits <= 0 || limit.period <= 0s)
        return now;
    QList<TimePoint> hits;
    QList<TimePoint> counted; // answered by the time of the announcement: what its count is made of
    for (const std::optional<TimePoint> &answeredAt : requests) {
        if (!answeredAt)
            hits.append(now);
        else if (limit.countedHits && *answeredAt <= state.announcedAt)
            counted.append(*answeredAt);
        else
            hits.append(*answeredAt);
    }
    if (limit.countedHits) {
        // The latest of Tessivar's own requests in the window are the hits counted; the
        // service counted the rest elsewhere (another program, the browser).
        std::sort(counted.begin(), counted.end(), std::greater<>());
        qsizetype matched = 0;
        for (const TimePoint at : counted) {
            if (matched == *limit.countedHits || at <= state.announcedAt - limit.period)
                break;
            hits.append(at);
            ++matched;
        }
        hits.insert(hits.size(), *limit.countedHits - matched, state.announcedAt);
    }
    if (hits.size() < limit.maxHits)
        return now;
    // The window must have let go of all but maxHits - 1 of them.
    std::nth_element(hits.begin(), hits.begin() + (limit.maxHits - 1), hits.end(), std::greater<>());
    return hits.at(limit.maxHits - 1) + limit.period + safetyMargin;
}

quint64 RateLimitGovernor::sent(const QString &kind, TimePoint now)
{
    forgetOldRequests(now);
    m_requests.append({m_nextRequest, kind, std::nullopt});
    return m_nextRequest++;
}

void RateLimitGovernor::answered(quint64 request, TimePoint now, const RateLimitHeaders &headers)
{
    const auto it = std::find_if(m_requests.begin(), m_requests.end(),
                                 [request](const Request &r) { return r.id == request; });
    if (it == m_requests.end())
        return;
    it->answeredAt = now;
    if (headers.policy)
        m_policyOfKind.insert(it->kind, *headers.policy);
    Policy &policy = m_policies[policyOf(it->kind)];

    if (!headers.rules.isEmpty()) {
        policy.limits.clear();
        for (const RateLimitHeaders::Rule &rule : headers.rules) {
            for (const RateLimitHeaders::Window &window : rule.limits) {
                Limit limit{window.hits, window.period, std::nullopt};
                const auto state = std::find_if(rule.state.cbegin(), rule.state.cend(),
                                                [&](const auto &s) { return s.period == window.period; });
                if (state != rule.state.cend())
                    limit.countedHits = state->hits;
                policy.limits.append(limit);
            }
        }
        policy.announcedAt = now;
    }
    for (const RateLimitHeaders::Rule &rule : headers.rules) {
        for (const RateLimitHeaders::Window &state : rule.state) {
            if (state.restriction > 0s)
                policy.restrictedUntil = std::max(policy.restrictedUntil, now + state.restriction);
        }
    }

    // Policies no kind belongs to any more are dropped, so a service that names a new one
    // in every answer cannot make this grow.
    QSet<QString> inUse;
    for (auto p = m_policies.cbegin(); p != m_policies.cend(); ++p) {
        if (p->restrictedUntil > now)
            inUse.insert(p.key());
    }
    for (const Request &r : std::as_const(m_requests))
        inUse.insert(policyOf(r.kind));
    for (const QString &policyName : std::as_const(m_policyOfKind))
        inUse.insert(policyName);
    m_policies.removeIf([&](const auto &entry) { return !inUse.contains(entry.key()); });
}

void RateLimitGovernor::restrict(const QString &kind, TimePoint until)
{
    Policy &policy = m_policies[policyOf(kind)];
    policy.restrictedUntil = std::max(policy.restrictedUntil, until);
}

void RateLimitGovernor::forgetOldRequests(TimePoint now)
{
    // No window is longer than the longest period a header may announce.
    m_requests.removeIf([&](const Request &r) {
        return r.answeredAt && *r.answeredAt < now - RateLimitHeaders::maxPeriod - safetyMargin;
    });
    if (m_requests.size() >= maxRememberedRequests)
        m_requests.remove(0, m_requests.size() - maxRememberedRequests + 1);
}
