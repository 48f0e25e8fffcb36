// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

/** What a GET brought back: an answer with its status and body, or why there was none. */
struct HttpAnswer
{
    /** Empty when an answer arrived, whatever its status. */
    QString error;
    /** The HTTP status; 0 without an answer. */
    int statusCode = 0;
    QByteArray body;

    bool hasAnswer() const { return error.isEmpty(); }
};

/**
 * One GET of an address that a remote party controls the answer of, kept within bounds:
 * only addresses WebAddress::mayFetch allows (redirects included, at most 5), a body of at
 * most maxBodyBytes (the transfer stops as soon as it is known to be larger), and the whole
 * transfer within a deadline, however slowly the bytes trickle in.
 */
class BoundedGet : public QObject
{
    Q_OBJECT
public:
    struct Limits
    {
        qint64 maxBodyBytes = 0;
        std::chrono::milliseconds deadline{0};
    };

    static constexpr int maxRedirects = 5;

    /**
     * Sends the GET at once through the manager, which must outlive this object. finished()
     * follows exactly once, always from the event loop; destroying the object first aborts
     * the transfer silently.
     */
    BoundedGet(QNetworkAccessManager *network, const QUrl &url, Limits limits, QObject *parent = nullptr);
    ~BoundedGet() override;

Q_SIGNALS:
    void finished(const HttpAnswer &answer);

private:
    void onMetaDataChanged();
    void onReadyRead();
    void onFinished();
    void finish(HttpAnswer answer);
    void fail(QString error);
    void dropReply();

    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    Limits m_limits;
    QTimer m_deadline;
    bool m_done = false;
};
