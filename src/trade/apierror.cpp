// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/apierror.h"

#include <algorithm>

using namespace Qt::StringLiterals;

APIError::APIError(Kind kind, int statusCode, QString description)
    : Error(std::move(description)), m_kind(kind), m_statusCode(statusCode)
{}

APIError APIError::httpError(int statusCode, QString message)
{
    return APIError(Kind::httpError, statusCode, std::move(message));
}

APIError APIError::invalidResponse()
{
    // Status 0, because no HTTP status is involved.
    return APIError(Kind::invalidResponse, 0, u"Invalid response type"_s);
}

APIError APIError::rateLimited()
{
    return APIError(Kind::rateLimited, 0,
                    u"Rate limit exceeded. Please wait a moment before searching again."_s);
}

APIError APIError::rateLimitedFor(std::chrono::milliseconds wait)
{
    // The wait is rounded up to whole seconds and never below 1: 1500 ms gives 2 s, 0 ms gives 1
    // s.
    const qint64 seconds = std::max<qint64>(1, std::chrono::ceil<std::chrono::seconds>(wait).count());
    APIError error(Kind::rateLimited, 0,
                   u"The trade site asks to wait %1 s before the next search."_s.arg(seconds));
    error.m_retryAfterSeconds = seconds;
    return error;
}

APIError APIError::answerTooLarge(qint64 maxBytes)
{
    return APIError(
        Kind::answerTooLarge, 0,
        u"The trade site's answer is larger than %1 MB, so it was not read."_s.arg(maxBytes / (1024 * 1024)));
}

CancelledError::CancelledError() : Error(u"The operation was cancelled."_s) {}
