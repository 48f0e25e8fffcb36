// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/error.h"

#include <chrono>

/** A trade service call that got an answer Tessivar cannot use. */
class APIError : public Error
{
public:
    enum class Kind
    {
        httpError,
        invalidResponse,
        rateLimited,
        answerTooLarge
    };

    /** Any status other than 200 and 429; the description is the message. */
    static APIError httpError(int statusCode, QString message);
    /** The request could not be formed, or the answer was not HTTP. */
    static APIError invalidResponse();
    /** Still 429 after every retry. */
    static APIError rateLimited();
    /**
     * The service asks Tessivar to send nothing for longer than is worth waiting; the
     * description says how long (whole seconds, rounded up).
     */
    static APIError rateLimitedFor(std::chrono::milliseconds wait);
    /** The answer was longer than the given number of bytes, and was not read. */
    static APIError answerTooLarge(qint64 maxBytes);

    Kind kind() const { return m_kind; }
    /** The HTTP status of an httpError; 0 otherwise. */
    int statusCode() const { return m_statusCode; }
    /** The wait asked of a rateLimitedFor, in whole seconds; 0 otherwise. */
    qint64 retryAfterSeconds() const { return m_retryAfterSeconds; }

private:
    APIError(Kind kind, int statusCode, QString description);

    Kind m_kind;
    int m_statusCode;
    qint64 m_retryAfterSeconds = 0;
};

/** The request did not get an HTTP answer: no connection, a time-out, a dropped connection. */
class NetworkError : public Error
{
public:
    using Error::Error;
};

/** The call was cancelled by its caller; nothing is shown for it. */
class CancelledError : public Error
{
public:
    CancelledError();
};
