// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "answers.h"
#include "ratelimits.h"

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

class QTcpSocket;

/**
 * The trade service's API paths on a local port, with a control interface: a script of
 * misbehaviour per endpoint (posted to /_control) and the list of requests received
 * (GET /_control/requests). See README.md.
 */
class FakeTradeService : public QAbstractHttpServer
{
public:
    explicit FakeTradeService(QObject *parent = nullptr);

    /** Replaces the script and forgets the requests, searches and counts so far. */
    void setScript(const QJsonObject &script);
    void setLogRequests(bool on) { m_logRequests = on; }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    Answer control(const QHttpServerRequest &request, const QString &path);
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    /** Writes the answer with the headers besides its type and length; the fault may spoil it. */
    void respond(QTcpSocket *socket, const Answer &answer, const Headers &headers, const QJsonObject &fault,
                 int delayMs);

    Answers m_answers;
    QJsonObject m_script;
    QHash<QString, int> m_requestCounts;     // per endpoint
    QHash<QString, RateLimits> m_rateLimits; // per endpoint, for those whose script has rules
    QElapsedTimer m_sinceScript;             // the times of the request list
    QJsonArray m_requests;
    bool m_logRequests = false;
};
