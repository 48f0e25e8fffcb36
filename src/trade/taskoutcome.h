// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/error.h"

#include <QCoroTask>
#include <QString>

#include <exception>
#include <optional>

/**
 * What a trade task ended with: its value, or the exception it threw. A struct and not a
 * variant: QCoro takes a task that co_returns an exception_ptr as one that threw it, and
 * QCoro::waitFor never returns from a task that throws.
 */
template<typename T> struct TaskOutcome
{
    std::optional<T> value;
    std::exception_ptr error;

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

    /** The text a player is shown for the error: an Error's description, else what() of it. */
    QString errorText() const
    {
        if (!error)
            return {};
        try {
            std::rethrow_exception(error);
        } catch (const Error &e) {
            return e.description();
        } catch (const std::exception &e) {
            return QString::fromLocal8Bit(e.what());
        } catch (...) {
            return QStringLiteral("Unknown error");
        }
    }
};

/** Awaits the task and keeps its value or its exception. */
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
