// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/cancellation.h"
#include "trade/poetradeendpoint.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QPointer>

class QNetworkAccessManager;

/** One HTTP answer of the trade service, read whole. */
struct TradeHttpAnswer
{
    int statusCode = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

namespace TradeHttp {
/** The longest answer read; the service's real answers stay under 1 MB. */
inline constexpr qint64 maxAnswerBytes = 32 * 1024 * 1024;
inline constexpr int maxRedirects = 5;

/**
 * Sends the request once and reads its answer, whatever the status. Follows a redirect
 * only to the same host and never from https to http. Throws NetworkError when there is no
 * usable answer (no connection, a time-out, a refused redirect, a TLS failure with its
 * reason), APIError::invalidResponse when the answer is not HTTP, APIError::answerTooLarge
 * past maxAnswerBytes, and CancelledError once the token is cancelled.
 */
[[nodiscard]] QCoro::Task<TradeHttpAnswer> send(QPointer<QNetworkAccessManager> network,
                                                TradeHttpRequest request, CancellationToken cancel);
} // namespace TradeHttp
