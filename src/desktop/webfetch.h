// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/httpfetch.h"

#include <QByteArray>
#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

/** What a GET brought back: an answer with its status and body, or why there was none. */
struct WebAnswer
{
    /** Empty when an answer arrived, whatever its status. */
    QString error;
    /** The HTTP status; 0 without an answer. */
    int statusCode = 0;
    QByteArray body;

    bool hasAnswer() const { return error.isEmpty(); }
};

namespace WebFetch {
/**
 * One GET of an address that a remote party controls the answer of, through the bounded
 * fetch: only addresses WebAddress::mayFetch allows (redirects included), a body of at most
 * limits.maxBodyBytes and the whole transfer within limits.deadline. Once cancel fires the
 * transfer stops and the answer says so.
 */
[[nodiscard]] QCoro::Task<WebAnswer> get(QPointer<QNetworkAccessManager> network, QUrl url,
                                         HttpFetch::Limits limits, QPointer<const CancelSignal> cancel);
} // namespace WebFetch
