// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/tradehttp.h"

#include "trade/apierror.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#if QT_CONFIG(ssl)
#include <QSslError>
#endif

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Owns a reply until the coroutine is done with it; the manager may delete it first when
// it goes away itself.
class ReplyGuard
{
public:
    explicit ReplyGuard(QNetworkReply *reply) : m_reply(reply) {}
    ~ReplyGuard()
    {
        if (m_reply)
            m_reply->deleteLater();
    }
    ReplyGuard(const ReplyGuard &) = delete;
    ReplyGuard &operator=(const ReplyGuard &) = delete;

    QNetworkReply *get() const { return m_reply.data(); }
    QNetworkReply *operator->() const { return m_reply.data(); }

private:
    QPointer<QNetworkReply> m_reply;
};

// Why a reply was aborted from this side, other than a cancellation.
struct Refusal
{
    QString redirectTarget;
    bool tooLarge = false;
    QStringList tlsErrors;
};

// Errors below the HTTP layer: the connection failed, broke off, or a proxy refused it.
bool isTransportError(QNetworkReply::NetworkError error)
{
    return (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied);
}

bool isSafeRedirect(const QUrl &from, const QUrl &to)
{
    return to.isValid() && to.host().compare(from.host(), Qt::CaseInsensitive) == 0 &&
           (to.scheme() == u"https" || (to.scheme() == u"http" && from.scheme() == u"http"));
}

void watchReply(QNetworkReply *reply, const QUrl &requested, const std::shared_ptr<Refusal> &refusal)
{
    // Each step is judged against the address first asked for, so no chain of steps leaves its host.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, requested, refusal](const QUrl &url) {
        const QUrl target = requested.resolved(url);
        if (isSafeRedirect(requested, target)) {
            Q_EMIT reply->redirectAllowed();
            return;
        }
        refusal->redirectTarget = target.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemovePath |
                                                         QUrl::RemoveQuery | QUrl::RemoveFragment);
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, refusal](qint64 received, qint64 total) {
                         if (received > TradeHttp::maxAnswerBytes || total > TradeHttp::maxAnswerBytes) {
                             refusal->tooLarge = true;
                             reply->abort();
                         }
                     });
#if QT_CONFIG(ssl)
    // The errors are only collected for the message: none is ever ignored.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [refusal](const QList<QSslError> &errors) {
        for (const QSslError &error : errors)
            refusal->tlsErrors.append(error.errorString());
    });
#endif
}

} // namespace

QCoro::Task<TradeHttpAnswer> TradeHttp::send(QPointer<QNetworkAccessManager> network,
                                             TradeHttpRequest request, CancellationToken cancel)
{
    cancel.throwIfCancelled();
    if (!network)
        throw NetworkError(u"The network is not available."_s);
    request.request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                 QNetworkRequest::UserVerifiedRedirectPolicy);
    request.request.setMaximumRedirectsAllowed(maxRedirects);
    ReplyGuard reply(request.method == "POST" ? network->post(request.request, request.body)
                                              : network->sendCustomRequest(request.request, request.method));
    const auto refusal = std::make_shared<Refusal>();
    watchReply(reply.get(), request.request.url(), refusal);
    // Queued, so that the caller of cancel() is not re-entered by this coroutine.
    QObject::connect(cancel.notifier(), &CancellationNotifier::cancelled, reply.get(), &QNetworkReply::abort,
                     Qt::QueuedConnection);
    co_await reply.get();

    // A transfer time-out and abort() both end as OperationCanceledError.
    cancel.throwIfCancelled();
    if (!reply.get())
        throw NetworkError(u"The network is not available."_s);
    if (refusal->tooLarge)
        throw APIError::answerTooLarge(maxAnswerBytes);
    if (!refusal->redirectTarget.isEmpty())
        throw NetworkError(u"The trade service redirected the request to %1, which is not followed."_s.arg(
            refusal->redirectTarget));
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::SslHandshakeFailedError)
        throw NetworkError(u"The secure connection to the trade service failed: %1"_s.arg(
            refusal->tlsErrors.isEmpty() ? reply->errorString() : refusal->tlsErrors.join(u"; "_s)));
    if (error == QNetworkReply::OperationCanceledError)
        throw NetworkError(u"The request timed out."_s);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isTransportError(error) || (error != QNetworkReply::NoError && !status.isValid()))
        throw NetworkError(reply->errorString());
    if (!status.isValid())
        throw APIError::invalidResponse();
    co_return TradeHttpAnswer{status.toInt(), reply->rawHeaderPairs(), reply->readAll()};
}
