// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <chrono>
#include <optional>

/**
 * What one answer of the trade service says about its rate limits: the policy the request
 * fell under, and for each rule ("Ip", "Account") its limits and the hits counted so far.
 *
 *   X-Rate-Limit-Policy: trade-search-request-limit
 *   X-Rate-Limit-Rules: Ip
 *   X-Rate-Limit-Ip: 8:10:60,15:60:120          hits:period:restriction, seconds
 *   X-Rate-Limit-Ip-State: 1:10:0,1:60:0        hits:period:active restriction
 *   Retry-After: 60                             on a 429, seconds
 */
struct RateLimitHeaders
{
    /** One entry of a rule header or its state header. */
    struct Window
    {
        int hits = 0;
        std::chrono::seconds period{0};
        /** The restriction a breach brings, or (in a state) the one in force now. */
        std::chrono::seconds restriction{0};

        friend bool operator==(const Window &, const Window &) = default;
    };

    struct Rule
    {
        QString name;
        QList<Window> limits;
        QList<Window> state;

        friend bool operator==(const Rule &, const Rule &) = default;
    };

    // The answers are outside input: whatever they hold, the parse stays this small.
    static constexpr qsizetype maxRules = 8;
    static constexpr qsizetype maxWindowsPerRule = 8;
    static constexpr qsizetype maxNameLength = 64;
    static constexpr qsizetype maxValueLength = 512;
    static constexpr int maxHits = 1'000'000;
    static constexpr std::chrono::seconds maxPeriod{3600};
    static constexpr std::chrono::seconds maxRestriction{86'400};

    /** Absent when the answer names none (or a name that is not a plain word). */
    std::optional<QString> policy;
    QList<Rule> rules;
    std::optional<std::chrono::seconds> retryAfter;

    /**
     * How long the service asks to be left alone: the longer of Retry-After and the longest
     * restriction in force in a state header; absent when it asks for neither.
     */
    std::optional<std::chrono::seconds> waitAsked() const;

    /**
     * Reads the headers of one answer (names in any case). Malformed entries, rules and
     * numbers are left out; numbers beyond the limits above are cut down to them.
     */
    static RateLimitHeaders parse(const QList<QPair<QByteArray, QByteArray>> &headers);
};
