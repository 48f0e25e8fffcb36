// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/httpfetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#if QT_CONFIG(ssl)
#include <QSslError>
#endif

#include <coroutine>
#include <memory>

using Failure = HttpFetchResult::Failure;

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

private:
    QPointer<QNetworkReply> m_reply;
};

// Resumes the coroutine once the reply has finished, or once it is gone: a manager that is
// destroyed deletes its replies without finishing them, and the coroutine must still end.
class ReplyEnd
{
public:
    explicit ReplyEnd(QNetworkReply *reply) : m_reply(reply) {}

    bool await_ready() const noexcept { return !m_reply || m_reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> coroutine)
    {
        // Whichever comes first cuts the other, then resumes; nothing here is touched after.
        m_finished = QObject::connect(m_reply, &QNetworkReply::finished, m_reply, [this, coroutine] {
            QObject::disconnect(m_destroyed);
            QObject::disconnect(m_finished);
            coroutine.resume();
        });
        m_destroyed = QObject::connect(m_reply, &QObject::destroyed, m_reply, [this, coroutine] {
            QObject::disconnect(m_finished);
            coroutine.resume();
        });
    }
    void await_resume() const noexcept {}

private:
    QPointer<QNetworkReply> m_reply;
    QMetaObject::Connection m_finished;
    QMetaObject::Connection m_destroyed;
};

// Why a reply was aborted from this side.
struct Refusal
{
    bool cancelled = false;
    bool tooLarge = false;
    bool timedOut = false;
    QUrl redirect;
    QStringList tlsErrors;
};

// Errors below the HTTP layer: the connection failed, broke off, or a proxy refused it.
bool isTransportError(QNetworkReply::NetworkError error)
{
    return (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied);
}

void watchReply(QNetworkReply *reply, const QUrl &requested, HttpFetch::Limits limits,
                HttpFetch::RedirectRule mayRedirect, const std::shared_ptr<Refusal> &refusal)
{
    // Each step is judged against the address first asked for, so no chain of steps leaves its host.
    QObject::connect(reply, &QNetworkReply::redirected, reply,
                     [reply, requested, mayRedirect, refusal](const QUrl &url) {
                         const QUrl target = requested.resolved(url);
                         if (mayRedirect(requested, target)) {
                             Q_EMIT reply->redirectAllowed();
                             return;
                         }
                         refusal->redirect = target;
                         reply->abort();
                     });
    const qint64 maxBytes = limits.maxBodyBytes;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes, refusal] {
        bool known = false;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && announced > maxBytes) {
            refusal->tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, maxBytes, refusal](qint64 received, qint64 total) {
                         if (received > maxBytes || total > maxBytes) {
                             refusal->tooLarge = true;
                             reply->abort();
                         }
                     });
    if (limits.deadline) {
        // The request's transfer timeout only notices silence; this bounds a slow trickle too.
        QTimer::singleShot(*limits.deadline, Qt::CoarseTimer, reply, [reply, refusal] {
            refusal->timedOut = true;
            reply->abort();
        });
    }
#if QT_CONFIG(ssl)
    // The errors are only collected for the message: none is ever ignored.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [refusal](const QList<QSslError> &errors) {
        for (const QSslError &error : errors)
            refusal->tlsErrors.append(error.errorString());
    });
#endif
}

HttpFetchResult failed(Failure failure, QString errorString = {})
{
    HttpFetchResult result;
    result.failure = failure;
    result.errorString = std::move(errorString);
    return result;
}

// What a finished reply, or one the manager deleted, amounts to; refusals from this side first.
HttpFetchResult outcomeOf(QNetworkReply *reply, const Refusal &refusal)
{
    if (refusal.cancelled)
        return failed(Failure::cancelled);
    if (!reply)
        return failed(Failure::noNetwork);
    if (refusal.tooLarge)
        return failed(Failure::tooLarge);
    if (!refusal.redirect.isEmpty()) {
        HttpFetchResult result = failed(Failure::redirectRefused);
        result.refusedRedirect = refusal.redirect;
        return result;
    }
    if (refusal.timedOut)
        return failed(Failure::timedOut);

    // A transfer time-out and abort() both end as OperationCanceledError.
    const QNetworkReply::NetworkError error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (error == QNetworkReply::SslHandshakeFailedError) {
        HttpFetchResult result = failed(Failure::tlsFailed, reply->errorString());
        result.tlsErrors = refusal.tlsErrors;
        return result;
    }
    if (error == QNetworkReply::OperationCanceledError)
        return failed(Failure::timedOut);
    if (isTransportError(error) || (error != QNetworkReply::NoError && !status.isValid()))
        return failed(Failure::connectionFailed, reply->errorString());
    if (!status.isValid())
        return failed(Failure::notHttp);
    HttpFetchResult result;
    result.answer = HttpAnswer{status.toInt(), reply->rawHeaderPairs(), reply->readAll()};
    return result;
}

} // namespace

QCoro::Task<HttpFetchResult> HttpFetch::send(QPointer<QNetworkAccessManager> network, HttpRequest request,
                                             Limits limits, RedirectRule mayRedirect,
                                             QPointer<const CancelSignal> cancel)
{
    if (cancel && cancel->isCancelled())
        co_return failed(Failure::cancelled);
    if (!network)
        co_return failed(Failure::noNetwork);
    request.request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                 QNetworkRequest::UserVerifiedRedirectPolicy);
    request.request.setMaximumRedirectsAllowed(maxRedirects);
    ReplyGuard reply(request.method == "POST" ? network->post(request.request, request.body)
                                              : network->sendCustomRequest(request.request, request.method));
    const auto refusal = std::make_shared<Refusal>();
    watchReply(reply.get(), request.request.url(), limits, mayRedirect, refusal);
    if (cancel) {
        QObject::connect(cancel.data(), &CancelSignal::cancelled, reply.get(),
                         [refusal] { refusal->cancelled = true; });
        // Queued, so that the caller of cancel() is not re-entered by this coroutine.
        QObject::connect(cancel.data(), &CancelSignal::cancelled, reply.get(), &QNetworkReply::abort,
                         Qt::QueuedConnection);
    }
    co_await ReplyEnd(reply.get());

    co_return outcomeOf(reply.get(), *refusal);
}
