// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/error.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QString>

#include <exception>
#include <optional>

/**
 * What a task ended with: its value or its exception. QCoro::waitFor never returns when
 * the task throws, so tests wait on runTask(), which turns the exception into a value.
 */
template<typename T> struct TaskOutcome
{
    std::optional<T> value;
    std::exception_ptr error;
    qint64 elapsedMs = 0;

    /** The error as E, when it is one. */
    template<typename E> std::optional<E> errorAs() const
    {
        if (!error)
            return std::nullopt;
        try {
            std::rethrow_exception(error);
        } catch (const E &e) {
            return e;
        } catch (...) {
        }
        return std::nullopt;
    }
    /** The description of an Error, or a note saying what else happened. */
    QString errorText() const
    {
        if (!error)
            return QStringLiteral("(no error)");
        if (const auto e = errorAs<Error>())
            return e->description();
        return QStringLiteral("(not an Error)");
    }
};

template<typename T> QCoro::Task<TaskOutcome<T>> captureOutcome(QCoro::Task<T> task)
{
    TaskOutcome<T> outcome;
    QElapsedTimer timer;
    timer.start();
    try {
        outcome.value = co_await std::move(task);
    } catch (...) {
        outcome.error = std::current_exception();
    }
    outcome.elapsedMs = timer.elapsed();
    co_return outcome;
}

/** Runs the event loop until the task ends. */
template<typename T> TaskOutcome<T> runTask(QCoro::Task<T> task)
{
    return QCoro::waitFor(captureOutcome(std::move(task)));
}
