// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/cancelsignal.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QNetworkRequest>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <optional>

class QNetworkAccessManager;

/** A request ready to send: address (with its headers and transfer timeout), method and body. */
struct HttpRequest
{
    QNetworkRequest request;
    QByteArray method = "GET";
    QByteArray body;
};

/** An HTTP answer, read whole, whatever its status. */
struct HttpAnswer
{
    int statusCode = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

/** What a fetch brought back: the answer, or why there was none. Each caller words the reason. */
struct HttpFetchResult
{
    enum class Failure
    {
        none,
        /** The cancel signal fired, whatever else happened meanwhile. */
        cancelled,
        /** There is no network manager, or it went away during the transfer. */
        noNetwork,
        /** The body is, or was announced as, larger than the limit. */
        tooLarge,
        /** A redirect the rule refused, to refusedRedirect. */
        redirectRefused,
        /** The deadline passed, or the request's own transfer timeout did. */
        timedOut,
        /** The TLS handshake failed: tlsErrors say why when Qt named the reasons. */
        tlsFailed,
        /** No HTTP answer: the connection failed or broke off (errorString). */
        connectionFailed,
        /** Something answered, but not in HTTP. */
        notHttp,
    };

    Failure failure = Failure::none;
    /** The answer when there is no failure. */
    HttpAnswer answer;
    QUrl refusedRedirect;
    /** Qt's description of the failed transfer, for connectionFailed and tlsFailed. */
    QString errorString;
    QStringList tlsErrors;
};

/**
 * The one HTTP fetch of Tessivar, for answers that a remote party controls: it follows only
 * the redirects a rule allows, stops reading past a size limit and, when asked, ends the whole
 * transfer at a deadline however slowly the bytes trickle in.
 */
namespace HttpFetch {
inline constexpr int maxRedirects = 5;

/** Whether to follow a redirect from the address first asked for to target (already resolved). */
using RedirectRule = bool (*)(const QUrl &requested, const QUrl &target);

struct Limits
{
    /** The longest body read; the transfer stops as soon as the body is known to be longer. */
    qint64 maxBodyBytes = 0;
    /** When set, the time the whole transfer may take. */
    std::optional<std::chrono::milliseconds> deadline;
};

/**
 * Sends the request once and reads its answer, whatever the status; never throws. Follows
 * at most maxRedirects redirects, each judged by mayRedirect against the address first asked
 * for. Once cancel fires the transfer is aborted (from the event loop, so that whoever
 * cancels is not re-entered) and the result is Failure::cancelled; a signal already fired
 * sends nothing.
 */
[[nodiscard]] QCoro::Task<HttpFetchResult> send(QPointer<QNetworkAccessManager> network, HttpRequest request,
                                                Limits limits, RedirectRule mayRedirect,
                                                QPointer<const CancelSignal> cancel = {});
} // namespace HttpFetch
