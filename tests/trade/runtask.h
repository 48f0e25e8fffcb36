// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/taskoutcome.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QString>

#include <exception>
#include <optional>

/**
 * What a task ended with, and how long it took. QCoro::waitFor never returns when the task
 * throws, so tests wait on runTask(), which turns the exception into a value.
 */
template<typename T> struct TimedOutcome : TaskOutcome<T>
{
    qint64 elapsedMs = 0;
};

/** Runs the event loop until the task ends. */
template<typename T> TimedOutcome<T> runTask(QCoro::Task<T> task)
{
    QElapsedTimer timer;
    timer.start();
    TimedOutcome<T> outcome{QCoro::waitFor(captureOutcome(std::move(task)))};
    outcome.elapsedMs = timer.elapsed();
    return outcome;
}
