// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QUrl>

#include <utility>

class QTcpSocket;

/**
 * A small HTTP server on 127.0.0.1 inside the test process, answering each path as the test
 * says and counting the requests. Unknown paths get 404.
 */
class LocalHttpServer : public QAbstractHttpServer
{
public:
    struct Response
    {
        int status = 200;
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        /** Leave out Content-Length and end the body by closing the connection. */
        bool announceLength = true;
        /** Never answer. */
        bool hang = false;
        /** Announce the body, then send one byte of it per this many milliseconds (0: at once). */
        int trickleIntervalMs = 0;
    };

    LocalHttpServer();

    bool isListening() const { return m_port != 0; }
    /** "http://127.0.0.1:<port>" + path */
    QUrl url(const QString &path) const;
    void setResponse(const QString &path, Response response);
    int requestCount(const QString &path) const { return m_requestCounts.value(path); }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    void respond(QTcpSocket *socket, const Response &response);

    quint16 m_port = 0;
    QHash<QString, Response> m_responses;
    QHash<QString, int> m_requestCounts;
};
