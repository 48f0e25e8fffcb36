// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/ratelimitheaders.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// Accepts 1 to maxNameLength (64) ASCII letters, digits, '-', '_' or '.', and nothing else. It
// guards both the policy name and each rule name, and a rule name then becomes part of the header
// name looked up below.
bool isWord(QByteArrayView text)
{
    return !text.isEmpty() && text.size() <= RateLimitHeaders::maxNameLength &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.';
           });
}

// A whole number of plain digits, saturated at cap; nullopt for anything else.
std::optional<qint64> readCount(QByteArrayView text, qint64 cap)
{
    // Spaces around the digits are allowed, but spaces between them are not: " 10 " reads as 10,
    // "1 0" gives nullopt. An empty or blank field gives nullopt, not zero.
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Clamping after every digit keeps value at or below cap, so value * 10 cannot overflow.
        // Example with cap 3600 and "99999": 9, 99, 999, then min(3600, 9999) = 3600, and every
        // later digit stays at 3600.
        value = std::min(cap, value * 10 + (c - '0'));
    }
    return value;
}

QList<RateLimitHeaders::Window> readWindows(QByteArrayView value)
{
    QList<RateLimitHeaders::Window> windows;
    // A value longer than maxValueLength is dropped whole, giving no windows, rather than read in
    // part.
    if (value.size() > RateLimitHeaders::maxValueLength)
        return windows;
    for (const QByteArrayView entry : QByteArray::fromRawData(value.data(), value.size()).split(',')) {
        // Entries past maxWindowsPerRule are ignored; the earlier ones are kept.
        if (windows.size() == RateLimitHeaders::maxWindowsPerRule)
            break;
        // Each entry needs exactly three fields, hits:period:restriction. "8:10" or "8:10:60:1" is
        // skipped, and later entries are still read. For example, "8:10:60,15:60:120" gives {8,
        // 10s, 60s} and {15, 60s, 120s}.
        const QList<QByteArray> fields = entry.toByteArray().split(':');
        if (fields.size() != 3)
            continue;
        const auto hits = readCount(fields.at(0), RateLimitHeaders::maxHits);
        const auto period = readCount(fields.at(1), RateLimitHeaders::maxPeriod.count());
        const auto restriction = readCount(fields.at(2), RateLimitHeaders::maxRestriction.count());
        // One unreadable number skips the whole entry.
        if (!hits || !period || !restriction)
            continue;
        windows.append({int(*hits), std::chrono::seconds(*period), std::chrono::seconds(*restriction)});
    }
    return windows;
}

} // namespace

std::optional<std::chrono::seconds> RateLimitHeaders::waitAsked() const
{
    // Only state windows count here, since a limit window's restriction is what a breach would
    // bring. Example: Retry-After 60 and states restricting 0s and 120s give 120s. With no
    // Retry-After and all restrictions 0s, the result stays nullopt.
    std::optional<std::chrono::seconds> longest = retryAfter;
    for (const Rule &rule : rules) {
        for (const Window &window : rule.state) {
            if (window.restriction > 0s)
                longest = std::max(longest.value_or(0s), window.restriction);
        }
    }
    return longest;
}

RateLimitHeaders RateLimitHeaders::parse(const QList<QPair<QByteArray, QByteArray>> &headers)
{
    // The first value of a name counts; names compare without case.
    const auto value = [&headers](QByteArrayView name) -> std::optional<QByteArray> {
        // A linear scan where the first match wins, so later duplicates of a header are ignored.
        for (const auto &[key, v] : headers) {
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return v;
        }
        return std::nullopt;
    };

    RateLimitHeaders result;
    if (const auto policy = value("X-Rate-Limit-Policy"); policy && isWord(policy->trimmed()))
        result.policy = QString::fromLatin1(policy->trimmed());
    if (const auto retryAfter = value("Retry-After")) {
        // Only plain seconds are read. Any other form fails readCount and leaves retryAfter
        // absent.
        if (const auto seconds = readCount(*retryAfter, maxRestriction.count()))
            result.retryAfter = std::chrono::seconds(*seconds);
    }

    // Rules past the first few are left out, and so is a long run of names that name nothing.
    const QList<QByteArray> names = value("X-Rate-Limit-Rules").value_or(QByteArray()).split(',');
    // At most 4 * maxRules = 32 names are examined, so a list full of bad or repeated names costs
    // a bounded amount of work.
    for (qsizetype i = 0; i < std::min(names.size(), 4 * maxRules); ++i) {
        const QByteArray name = names.at(i).trimmed();
        // Repeated names are compared without case, and the first one wins.
        if (!isWord(name) || std::any_of(result.rules.cbegin(), result.rules.cend(), [&](const Rule &r) {
                return r.name.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0;
            }))
            continue;
        Rule rule;
        rule.name = QString::fromLatin1(name);
        const QByteArray header = QByteArray("X-Rate-Limit-") + name;
        rule.limits = readWindows(value(header).value_or(QByteArray()));
        rule.state = readWindows(value(QByteArray(header + "-State")).value_or(QByteArray()));
        // A rule whose headers give neither limits nor state is dropped and does not count toward
        // maxRules.
        if (rule.limits.isEmpty() && rule.state.isEmpty())
            continue;
        result.rules.append(std::move(rule));
        if (result.rules.size() == maxRules)
            break;
    }
    return result;
}
