// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "cli/clicommon.h"
#include "trade/cancellation.h"
#include "trade/taskoutcome.h"

#include <QCoroTask>
#include <QString>

#include <exception>
#include <memory>
#include <optional>

namespace Cli {

/**
 * While it lives, tells the user on standard error what a trade call is waiting for: the
 * trade site's rate limit (each wait as it starts), the client's 429 retries as they are
 * logged, and a line every few seconds while the service is slow.
 */
class TradeProgress
{
public:
    explicit TradeProgress(const CancellationToken &token);
    ~TradeProgress();
    TradeProgress(const TradeProgress &) = delete;
    TradeProgress &operator=(const TradeProgress &) = delete;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

/**
 * Runs the trade call that makeTask starts with a fresh token, showing progress, until it
 * ends. Its value, or nullopt after printing its error ("tessivar-cli: [context: ]error").
 */
template<typename MakeTask> auto awaitTrade(MakeTask makeTask, const QString &context = {})
{
    const CancellationToken token;
    const TradeProgress progress(token); // listening before the call can start a wait
    auto task = makeTask(token);
    // QCoro::waitFor never returns when the task throws; the outcome carries the error.
    auto outcome = QCoro::waitFor(captureOutcome(std::move(task)));
    if (outcome.error) {
        err() << QStringLiteral("tessivar-cli: ") << (context.isEmpty() ? QString() : context + u": ")
              << outcome.errorText() << u'\n';
        err().flush();
    }
    return std::move(outcome.value);
}

} // namespace Cli
