// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/error.h"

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

/** Prints the error of a trade call on standard error: its description for an Error. */
void printTradeError(const std::exception_ptr &error);

/** A finished task: its value, or the exception it threw. */
template<typename T> struct TaskOutcome
{
    std::optional<T> value;
    std::exception_ptr error;
};

// A struct rather than a variant: a task that co_returns an exception_ptr is taken to
// have thrown it.
template<typename T> QCoro::Task<TaskOutcome<T>> captureOutcome(QCoro::Task<T> task)
{
    TaskOutcome<T> outcome;
    try {
        outcome.value = co_await std::move(task);
    } catch (...) {
        outcome.error = std::current_exception();
    }
    co_return outcome;
}

/**
 * Runs the event loop until the task ends, showing progress. The task's value, or nullopt
 * after printing its error.
 */
template<typename T> std::optional<T> awaitTrade(QCoro::Task<T> task)
{
    const TradeProgress progress;
    // QCoro::waitFor never returns when the task throws; the outcome carries the error.
    TaskOutcome<T> outcome = QCoro::waitFor(captureOutcome(std::move(task)));
    if (outcome.error)
        printTradeError(outcome.error);
    return std::move(outcome.value);
}

} // namespace Cli
