// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "faketradeserviceprocess.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

FakeTradeServiceProcess::FakeTradeServiceProcess(const QStringList &options,
                                                 const QProcessEnvironment &environment)
{
    m_process.setProcessEnvironment(environment);
    // Only stderr is forwarded to the test's own stderr, so stdout carries nothing but the
    // service's output and the address line is read from it alone.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The address is not fixed here. It is learned from the printed line, so the extra options can
    // never displace the port arguments.
    m_process.start(QString::fromUtf8(FAKE_TRADE_API_PATH), QStringList{u"--port"_s, u"0"_s} + options);
    if (!m_process.waitForStarted(5000)) {
        ADD_FAILURE() << "the stand-in trade service did not start: "
                      << m_process.errorString().toStdString();
        return;
    }
    // Waits in 5 s slices until a whole line is buffered. The loop also stops when a wait times
    // out or the process ends; readLine then returns whatever partial or empty text is there, and
    // the prefix check below rejects it.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(5000)) {
    }
    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
    // Only loopback addresses are accepted, plain or TLS, so a log line or error text printed
    // first is reported rather than used as the address.
    if (!line.startsWith(u"http://127.0.0.1:") && !line.startsWith(u"https://127.0.0.1:")) {
        ADD_FAILURE() << "the stand-in trade service printed no address: " << line.toStdString();
        return;
    }
    m_apiBaseUrl = line;
}

// Asks the process to end and allows 3 s, then kills it and waits up to another 3 s. A process
// that never started or already exited is left alone.
FakeTradeServiceProcess::~FakeTradeServiceProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QByteArray FakeTradeServiceProcess::call(const QByteArray &method, const QString &path,
                                         const QByteArray &body)
{
    QString root = m_apiBaseUrl;
    root.chop(4); // "/api"
    QNetworkRequest request(QUrl(root + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
    QNetworkReply *reply = method == "POST" ? m_network.post(request, body) : m_network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Ends the loop after 5 s even if the reply never finishes, so a hung service cannot stall the
    // test forever.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    // An unfinished reply yields an empty answer. The expectation below then fails the test, and
    // callers parse that empty answer, for example as an empty array.
    const QByteArray answer = reply->isFinished() ? reply->readAll() : QByteArray();
    EXPECT_TRUE(reply->isFinished() && reply->error() == QNetworkReply::NoError)
        << "control call " << path.toStdString() << " failed: " << reply->errorString().toStdString();
    reply->deleteLater();
    return answer;
}

void FakeTradeServiceProcess::setScript(const QJsonObject &script)
{
    call("POST", u"/_control"_s, QJsonDocument(script).toJson(QJsonDocument::Compact));
}

QJsonArray FakeTradeServiceProcess::requests()
{
    return QJsonDocument::fromJson(call("GET", u"/_control/requests"_s)).array();
}

// Filters the full request log by the start of each entry's "path". Entries without a path compare
// as empty text, so they match only an empty prefix.
QList<QJsonObject> FakeTradeServiceProcess::requests(QStringView pathPrefix)
{
    QList<QJsonObject> out;
    for (const QJsonValue &r : requests()) {
        if (r.toObject().value(u"path").toString().startsWith(pathPrefix))
            out.append(r.toObject());
    }
    return out;
}

TradeApiUrlOverride::TradeApiUrlOverride(const QString &url)
    : m_previous(qgetenv("TESSIVAR_TRADE_API_URL")),
      m_hadPrevious(qEnvironmentVariableIsSet("TESSIVAR_TRADE_API_URL"))
{
    qputenv("TESSIVAR_TRADE_API_URL", url.toUtf8());
}

TradeApiUrlOverride::~TradeApiUrlOverride()
{
    if (m_hadPrevious)
        qputenv("TESSIVAR_TRADE_API_URL", m_previous);
    else
        qunsetenv("TESSIVAR_TRADE_API_URL");
}
