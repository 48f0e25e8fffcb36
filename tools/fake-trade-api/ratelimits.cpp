// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "ratelimits.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Each rule keeps its windows in the order listed. An entry without exactly three colon-separated
// fields is dropped, and a non-numeric field reads as 0. For example, "5:10:60" is 5 hits per 10 s
// with a 60 s restriction.
RateLimits::RateLimits(const QString &endpoint, const QJsonObject &script)
    : m_policy(script.value(u"policy").toString(u"trade-"_s + endpoint + u"-request-limit"_s).toUtf8())
{
    const QJsonObject rules = script.value(u"rules").toObject();
    for (auto it = rules.constBegin(); it != rules.constEnd(); ++it) {
        Rule rule{it.key().toUtf8(), {}};
        for (const QString &entry : it.value().toString().split(u',', Qt::SkipEmptyParts)) {
            const QStringList fields = entry.split(u':');
            if (fields.size() == 3)
                rule.windows.append({fields.at(0).toInt(), fields.at(1).toInt(), fields.at(2).toInt(), 0});
        }
        m_rules.append(rule);
    }
}

// Only hits later than now minus the period count, so a hit exactly periodS seconds old has left
// the window.
int RateLimits::hitsWithin(const Window &window, qint64 nowMs) const
{
    return int(std::count_if(m_hitsMs.cbegin(), m_hitsMs.cend(),
                             [&](qint64 at) { return at > nowMs - window.periodS * 1000LL; }));
}

RateLimits::Verdict RateLimits::hit(qint64 nowMs)
{
    qint64 restrictedUntil = 0;
    for (const Rule &rule : std::as_const(m_rules)) {
        for (const Window &window : rule.windows)
            restrictedUntil = std::max(restrictedUntil, window.restrictedUntilMs);
    }
    // A restricted endpoint does not record the request, so refused requests never lengthen the
    // count.
    if (restrictedUntil <= nowMs) {
        m_hitsMs.append(nowMs);
        for (Rule &rule : m_rules) {
            for (Window &window : rule.windows) {
                // The hit that crosses a limit is itself refused. With 5:10:60, the sixth hit in
                // 10 s counts 6 > 5 and restricts the endpoint until 60 s later. A restriction of
                // 0 still lasts 1 s.
                if (hitsWithin(window, nowMs) > window.hits) {
                    window.restrictedUntilMs = nowMs + std::max(1, window.restrictionS) * 1000LL;
                    restrictedUntil = std::max(restrictedUntil, window.restrictedUntilMs);
                }
            }
        }
    }
    Verdict verdict{headers(nowMs), std::nullopt};
    if (restrictedUntil > nowMs)
        verdict.retryAfter = int((restrictedUntil - nowMs + 999) / 1000);
    return verdict;
}

QList<QPair<QByteArray, QByteArray>> RateLimits::headers(qint64 nowMs) const
{
    QList<QPair<QByteArray, QByteArray>> out{{"X-Rate-Limit-Policy", m_policy}};
    QByteArrayList names;
    for (const Rule &rule : m_rules) {
        names.append(rule.name);
        QByteArrayList limits;
        QByteArrayList state;
        for (const Window &window : rule.windows) {
            const QByteArray period = QByteArray::number(window.periodS);
            limits.append(QByteArray::number(window.hits) + ':' + period + ':' +
                          QByteArray::number(window.restrictionS));
            // The remaining restriction in whole seconds, rounded up, and 0 once it has passed.
            const qint64 active = std::max<qint64>(0, (window.restrictedUntilMs - nowMs + 999) / 1000);
            state.append(QByteArray::number(hitsWithin(window, nowMs)) + ':' + period + ':' +
                         QByteArray::number(active));
        }
        out.append({"X-Rate-Limit-" + rule.name, limits.join(',')});
        out.append({"X-Rate-Limit-" + rule.name + "-State", state.join(',')});
    }
    // The rule list goes right after the policy, inserted once the loop has gathered every rule
    // name.
    out.insert(1, {"X-Rate-Limit-Rules", names.join(',')});
    return out;
}
