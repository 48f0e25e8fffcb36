// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/error.h"

/** A trade service call that got an answer Tessivar cannot use. */
class APIError : public Error
{
public:
    enum class Kind
    {
        httpError,
        invalidResponse,
        rateLimited
    };

    /** Any status other than 200 and 429; the description is the message. */
    static APIError httpError(int statusCode, QString message);
    /** The request could not be formed, or the answer was not HTTP. */
    static APIError invalidResponse();
    /** Still 429 after every retry. */
    static APIError rateLimited();

    Kind kind() const { return m_kind; }
    /** The HTTP status of an httpError; 0 otherwise. */
    int statusCode() const { return m_statusCode; }

private:
    APIError(Kind kind, int statusCode, QString description);

    Kind m_kind;
    int m_statusCode;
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
