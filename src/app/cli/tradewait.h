// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "app/cli/clicommon.h"
#include "trade/taskoutcome.h"

#include <QCoroTask>
#include <QString>

#include <exception>
#include <memory>
#include <optional>

namespace Cli {

/**
 * While it lives, tells the user on standard error what a trade call is waiting for: the
 * client's rate-limit retries as they are logged, and a line every few seconds while the
 * service is slow.
 */
class TradeProgress
{
public:
    TradeProgress();
    ~TradeProgress();
    TradeProgress(const TradeProgress &) = delete;
    TradeProgress &operator=(const TradeProgress &) = delete;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

/**
 * Runs the event loop until the task ends, showing progress. The task's value, or nullopt
 * after printing its error.
 */
template<typename T> std::optional<T> awaitTrade(QCoro::Task<T> task)
{
    const TradeProgress progress;
    // QCoro::waitFor never returns when the task throws; the outcome carries the error.
    TaskOutcome<T> outcome = QCoro::waitFor(captureOutcome(std::move(task)));
    if (outcome.error) {
        err() << QStringLiteral("tessivar-cli: ") << outcome.errorText() << u'\n';
        err().flush();
    }
    return std::move(outcome.value);
}

} // namespace Cli
