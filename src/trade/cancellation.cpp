// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/cancellation.h"

#include "trade/apierror.h"

#include <QCoroTimer>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>

CancellationToken::CancellationToken() : m_notifier(std::make_shared<CancellationNotifier>()) {}

void CancellationToken::throwIfCancelled() const
{
    if (isCancelled())
        throw CancelledError();
}

QCoro::Task<> waitUnlessCancelled(CancellationToken token, std::chrono::milliseconds delay)
{
    token.throwIfCancelled();
    // A precise timer, because a coarse one may fire 5% early, and a retry sent early can
    // meet the rate limit again. Cancelling cuts the wait short by restarting it at zero.
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(token.notifier(), &CancellationNotifier::cancelled, &timer,
                     [&timer] { timer.start(0); });
    timer.start(delay);
    co_await timer;
    token.throwIfCancelled();
}

QCoro::Task<> waitForRateLimit(CancellationToken token, std::chrono::milliseconds delay)
{
    token.throwIfCancelled();
    Q_EMIT token.notifier()->rateLimitWait(std::max<qint64>(1, delay.count()));
    // The end of the wait is announced however it ends.
    const auto over = qScopeGuard([token] { Q_EMIT token.notifier()->rateLimitWait(0); });
    co_await waitUnlessCancelled(token, delay);
}

QString rateLimitWaitText(std::chrono::milliseconds remaining)
{
    // To the nearest second: a wait of 4.25 s reads "4 s"; none reads "0 s".
    const qint64 seconds = std::max<qint64>(1, std::chrono::round<std::chrono::seconds>(remaining).count());
    return QStringLiteral("Waiting %1 s for the trade site's rate limit").arg(seconds);
}
