// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

/**
 * The rate limits of one endpoint, counted the way the trade service counts them: each
 * rule has windows of "hits per period", and a request that makes a window hold more hits
 * than it allows restricts the endpoint for the window's restriction time. Every answer
 * announces the policy, the rules and what they have counted.
 */
class RateLimits
{
public:
    /**
     * From an endpoint's script: "rules" maps a rule name to "hits:period:restriction,...";
     * "policy" names the policy (default "trade-<endpoint>-request-limit").
     */
    RateLimits(const QString &endpoint, const QJsonObject &script);

    bool isEmpty() const { return m_rules.isEmpty(); }

    struct Verdict
    {
        QList<QPair<QByteArray, QByteArray>> headers;
        /** Refused: the seconds the client must wait (the answer is a 429 with Retry-After). */
        std::optional<int> retryAfter;
    };
    /** Counts a request received at nowMs and says how to answer it. */
    Verdict hit(qint64 nowMs);

private:
    struct Window
    {
        int hits = 0;
        int periodS = 0;
        int restrictionS = 0;
        qint64 restrictedUntilMs = 0;
    };
    struct Rule
    {
        QByteArray name;
        QList<Window> windows;
    };

    QList<QPair<QByteArray, QByteArray>> headers(qint64 nowMs) const;
    int hitsWithin(const Window &window, qint64 nowMs) const;

    QByteArray m_policy;
    QList<Rule> m_rules;
    QList<qint64> m_hitsMs;
};
