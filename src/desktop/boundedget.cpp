// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "desktop/boundedget.h"

#include "desktop/webaddress.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

using namespace Qt::StringLiterals;

namespace {
QString tooLarge(qint64 limit)
{
    return u"The answer is larger than %1 bytes."_s.arg(limit);
}
} // namespace

BoundedGet::BoundedGet(QNetworkAccessManager *network, const QUrl &url, Limits limits, QObject *parent)
    : QObject(parent), m_limits(limits)
{
    // For a refused address m_reply stays null, so dropReply has nothing to release.
    if (!WebAddress::mayFetch(url)) {
        // Later, like every other outcome, so the caller has connected by then.
        QTimer::singleShot(0, this, [this, url] {
            fail(u"Refused to fetch %1: only https addresses are fetched."_s.arg(
                url.toDisplayString(QUrl::RemoveUserInfo)));
        });
        return;
    }

    QNetworkRequest request(url);
    // Under this policy each redirect waits for redirectAllowed, which the handler below emits
    // only for targets that pass mayFetch. maxRedirects caps the chain.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(maxRedirects);
    request.setTransferTimeout(int(m_limits.deadline.count()));
    m_reply = network->get(request);

    connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl &target) {
        // A redirect target may be relative, so it is resolved against the reply's current address
        // before it is checked.
        const QUrl resolved = m_reply->url().resolved(target);
        if (WebAddress::mayFetch(resolved))
            Q_EMIT m_reply->redirectAllowed();
        else
            fail(
                u"Refused to follow a redirect to %1."_s.arg(resolved.toDisplayString(QUrl::RemoveUserInfo)));
    });
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &BoundedGet::onMetaDataChanged);
    connect(m_reply, &QNetworkReply::readyRead, this, &BoundedGet::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &BoundedGet::onFinished);

    // The transfer timeout above only notices silence; this bounds a slow trickle too.
    m_deadline.setSingleShot(true);
    m_deadline.setTimerType(Qt::CoarseTimer);
    connect(&m_deadline, &QTimer::timeout, this, [this] { fail(u"The request timed out."_s); });
    m_deadline.start(m_limits.deadline);
}

BoundedGet::~BoundedGet()
{
    dropReply();
}

void BoundedGet::onMetaDataChanged()
{
    bool known = false;
    // An announced length over the limit fails before any body arrives. A missing or unparsable
    // header leaves known false, and the size is then checked as data comes in.
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && announced > m_limits.maxBodyBytes)
        fail(tooLarge(m_limits.maxBodyBytes));
}

void BoundedGet::onReadyRead()
{
    // At most one byte more than the remaining allowance is read. For example, with a limit of 100
    // and 100 bytes held, one more byte is requested; if it arrives, 101 > 100 fails without
    // buffering further.
    m_body += m_reply->read(m_limits.maxBodyBytes + 1 - m_body.size());
    if (m_body.size() > m_limits.maxBodyBytes)
        fail(tooLarge(m_limits.maxBodyBytes));
}

void BoundedGet::onFinished()
{
    if (m_done)
        return;
    // The remaining data is drained first, and that can itself fail on size, which is why m_done
    // is checked again.
    onReadyRead();
    if (m_done)
        return;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = m_reply->error();
    // dropReply disconnects before it aborts, so a cancellation seen here comes only from the
    // transfer timeout.
    if (error == QNetworkReply::OperationCanceledError) {
        // The transfer timeout: the server fell silent.
        fail(u"The request timed out."_s);
        return;
    }
    // Below HTTP (refused, reset, broken off mid-body): whatever arrived is not the answer.
    const bool transportError = error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
    if (transportError || !status.isValid()) {
        fail(error == QNetworkReply::NoError ? u"The answer was not HTTP."_s : m_reply->errorString());
        return;
    }
    // Any HTTP status counts as an answer here; the caller judges the status.
    finish({{}, status.toInt(), std::move(m_body)});
}

void BoundedGet::fail(QString error)
{
    finish({std::move(error), 0, {}});
}

void BoundedGet::finish(HttpAnswer answer)
{
    // Only the first outcome is emitted; later calls to fail or finish do nothing. The timer, the
    // body and the reply are released before the emit, so nothing here runs after the receivers.
    if (m_done)
        return;
    m_done = true;
    m_deadline.stop();
    m_body.clear();
    dropReply();
    Q_EMIT finished(answer);
}

void BoundedGet::dropReply()
{
    // The reply is null for a refused address or after an earlier drop.
    if (!m_reply)
        return;
    // Disconnected first: abort() reports synchronously and this object is done listening.
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
    m_reply.clear();
}
