// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/cancelsignal.h"

#include <QCoroTask>

#include <chrono>
#include <memory>

/**
 * A trade call's cancel signal (cancelled() once, when its token is first cancelled), which
 * also tells what the call waits for. Lives on the main thread.
 */
class CancellationNotifier : public CancelSignal
{
    Q_OBJECT
Q_SIGNALS:
    /**
     * The call waits this many milliseconds for the trade site's rate limit before it sends
     * again; 0 when the wait is over (also when it ends by a cancellation).
     */
    void rateLimitWait(qint64 milliseconds);
};

/**
 * Cancels one asynchronous trade call. Copies share one state: the owner keeps a copy and
 * calls cancel(); the call checks it before every request, aborts its reply and wakes its
 * retry wait when it fires, and then throws CancelledError. A default token is a fresh one
 * that nobody has cancelled yet. The owner also hears through it what the call waits for
 * (notifier()'s rateLimitWait()).
 */
class CancellationToken
{
public:
    CancellationToken();

    void cancel() const { m_notifier->cancel(); }
    bool isCancelled() const { return m_notifier->isCancelled(); }
    /** Throws CancelledError once cancel() has been called. */
    void throwIfCancelled() const;
    CancellationNotifier *notifier() const { return m_notifier.get(); }

private:
    std::shared_ptr<CancellationNotifier> m_notifier;
};

/**
 * Waits for the delay, or less when the token is cancelled during it; throws CancelledError
 * when the token is cancelled before or during the wait.
 */
[[nodiscard]] QCoro::Task<> waitUnlessCancelled(CancellationToken token, std::chrono::milliseconds delay);

/** The same, announced as a wait for the trade site's rate limit while it lasts. */
[[nodiscard]] QCoro::Task<> waitForRateLimit(CancellationToken token, std::chrono::milliseconds delay);

/** "Waiting 4 s for the trade site's rate limit", to the nearest second (at least 1): the status shown while
 * such a wait lasts. */
QString rateLimitWaitText(std::chrono::milliseconds remaining);
