// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/cancellation.h"

#include "trade/apierror.h"

#include <QCoroTimer>
#include <QTimer>

void CancellationNotifier::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    Q_EMIT cancelled();
}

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
