// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/apierror.h"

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
    return APIError(Kind::invalidResponse, 0, u"Invalid response type"_s);
}

APIError APIError::rateLimited()
{
    return APIError(Kind::rateLimited, 0,
                    u"Rate limit exceeded. Please wait a moment before searching again."_s);
}

CancelledError::CancelledError() : Error(u"The operation was cancelled."_s) {}
