// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QString>

/**
 * The stand-in trade service (tools/fake-trade-api) in a process of its own on 127.0.0.1,
 * and its control interface: the misbehaviour script and the requests it received.
 */
class FakeTradeServiceProcess
{
public:
    /**
     * Starts the program (with extra options such as --tls-cert) in the environment and waits
     * for the address it prints; a test fails when it does not start.
     */
    explicit FakeTradeServiceProcess(
        const QStringList &options = {},
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    ~FakeTradeServiceProcess();

    bool isRunning() const { return !m_apiBaseUrl.isEmpty(); }
    /** "http://127.0.0.1:PORT/api" (https with --tls-cert) */
    const QString &apiBaseUrl() const { return m_apiBaseUrl; }
    /** Replaces the script and forgets earlier requests ({} = behave well). */
    void setScript(const QJsonObject &script);
    /** Every request since the last script: method, path, query, body, headers, atMs (when received). */
    QJsonArray requests();
    /** Only those whose path starts with the prefix (e.g. "/api/trade/fetch/"). */
    QList<QJsonObject> requests(QStringView pathPrefix);

private:
    QByteArray call(const QByteArray &method, const QString &path, const QByteArray &body = {});

    QProcess m_process;
    QString m_apiBaseUrl;
    QNetworkAccessManager m_network;
};

/** Points the trade client at the stand-in for as long as it lives. */
class TradeApiUrlOverride
{
public:
    explicit TradeApiUrlOverride(const QString &url);
    ~TradeApiUrlOverride();

private:
    QByteArray m_previous;
    bool m_hadPrevious;
};
