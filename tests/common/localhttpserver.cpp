// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/localhttpserver.h"

#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

using namespace Qt::StringLiterals;

LocalHttpServer::LocalHttpServer()
{
    // Port 0 lets the system choose a free port. listen returns 0 on failure, which isListening
    // then reports.
    m_port = listen(QHostAddress::LocalHost, 0);
}

QUrl LocalHttpServer::url(const QString &path) const
{
    return QUrl(u"http://127.0.0.1:%1"_s.arg(m_port) + path);
}

void LocalHttpServer::setResponse(const QString &path, Response response)
{
    m_responses.insert(path, std::move(response));
}

bool LocalHttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QString path = request.url().path();
    // The key is the URL path without its query. Unknown paths are counted too, before they get
    // their 404.
    ++m_requestCounts[path];
    respond(socket, m_responses.value(path, Response{.status = 404, .body = "not found"}));
    // Returning true marks every request as handled here.
    return true;
}

void LocalHttpServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    Q_UNUSED(request);
    respond(socket, Response{.status = 404, .body = "not found"});
}

void LocalHttpServer::respond(QTcpSocket *socket, const Response &response)
{
    // A hanging response writes nothing and keeps the socket open, so only the client's own
    // timeout ends the request.
    if (response.hang)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
    // Without a length, the client can only find the end of the body when the connection closes,
    // hence Connection: close.
    if (response.announceLength)
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    else
        head += "Connection: close\r\n";
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    head += "\r\n";
    if (response.trickleIntervalMs <= 0) {
        socket->write(head + response.body);
        if (!response.announceLength)
            socket->disconnectFromHost();
        return;
    }
    socket->write(head);
    // The timer belongs to the socket and dies with it, and the QPointer stops the writes once the
    // socket is gone or disconnected. With body "abc" and 10 ms, one byte goes out at about 10, 20
    // and 30 ms, and the timer stops at 40.
    auto *timer = new QTimer(socket);
    QPointer<QTcpSocket> target(socket);
    QObject::connect(timer, &QTimer::timeout, socket,
                     [target, timer, body = response.body, sent = qsizetype(0)]() mutable {
                         if (!target || target->state() != QAbstractSocket::ConnectedState ||
                             sent >= body.size()) {
                             timer->stop();
                             return;
                         }
                         target->write(body.mid(sent++, 1));
                     });
    timer->start(response.trickleIntervalMs);
}
