// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/httpfetch.h"
#include "trade/cancellation.h"

#include <QCoroTask>
#include <QPointer>

class QNetworkAccessManager;

/** The trade service's requests through the one bounded fetch, with the trade client's errors. */
namespace TradeHttp {
/** The longest answer read; the service's real answers stay under 1 MB. */
inline constexpr qint64 maxAnswerBytes = 32 * 1024 * 1024;

/**
 * Sends the request once and reads its answer, whatever the status. Follows a redirect
 * only to the same host and never from https to http. Throws NetworkError when there is no
 * usable answer (no connection, a time-out, a refused redirect, a TLS failure with its
 * reason), APIError::invalidResponse when the answer is not HTTP, APIError::answerTooLarge
 * past maxAnswerBytes, and CancelledError once the token is cancelled.
 */
[[nodiscard]] QCoro::Task<HttpAnswer> send(QPointer<QNetworkAccessManager> network, HttpRequest request,
                                           CancellationToken cancel);
} // namespace TradeHttp
