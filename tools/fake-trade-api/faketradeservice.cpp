// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "faketradeservice.h"

#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Any status not listed, e.g. a scripted 418, goes out with the phrase "Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

QString methodName(QHttpServerRequest::Method method)
{
    // The enum key upper-cased, so Method::Post is logged as "POST".
    return QString::fromLatin1(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(method)))
        .toUpper();
}

QJsonObject describe(const QHttpServerRequest &request)
{
    QJsonObject headers;
    // Header names are lower-cased, and a repeated header keeps only its last value, since insert
    // replaces.
    for (const auto &[name, value] : request.headers())
        headers.insert(QString::fromLatin1(name).toLower(), QString::fromUtf8(value));
    return {{u"method"_s, methodName(request.method())},
            {u"path"_s, request.url().path(QUrl::FullyEncoded)},
            {u"query"_s, request.url().query(QUrl::FullyEncoded)},
            {u"body"_s, QString::fromUtf8(request.body())},
            {u"headers"_s, headers}};
}

// The path's last segment, decoded; "" when the path does not start with the prefix.
QString segmentAfter(const QString &encodedPath, QStringView prefix)
{
    // Everything after the prefix is decoded, so "/api/trade/search/Standard%20League" gives
    // "Standard League".
    if (!encodedPath.startsWith(prefix))
        return {};
    return QUrl::fromPercentEncoding(encodedPath.mid(prefix.size()).toUtf8());
}

// The body a fault asks for: "body" as UTF-8 text, or "bodyBase64" for any bytes.
QByteArray faultBody(const QJsonObject &fault)
{
    // When both are given, "bodyBase64" wins.
    if (fault.contains(u"bodyBase64"))
        return QByteArray::fromBase64(fault.value(u"bodyBase64").toString().toLatin1());
    return fault.value(u"body").toString().toUtf8();
}

} // namespace

FakeTradeService::FakeTradeService(QObject *parent) : QAbstractHttpServer(parent) {}

void FakeTradeService::setScript(const QJsonObject &script)
{
    // A new script restarts everything that depends on the old one: per-endpoint counts, the
    // request log, kept listings and query ids, and rate-limit windows; the clock restart makes
    // "atMs" count from this script.
    m_script = script;
    m_requestCounts.clear();
    m_requests = QJsonArray();
    m_answers.reset();
    m_rateLimits.clear();
    for (const QString &endpoint : {u"leagues"_s, u"search"_s, u"fetch"_s, u"exchange"_s}) {
        // Rate limits are kept only for endpoints whose script section sets any, so the others are
        // never limited by rules.
        const RateLimits limits(endpoint, script.value(endpoint).toObject());
        if (!limits.isEmpty())
            m_rateLimits.insert(endpoint, limits);
    }
    m_sinceScript.start();
}

Answer FakeTradeService::control(const QHttpServerRequest &request, const QString &path)
{
    if (path == u"/_control" && request.method() == QHttpServerRequest::Method::Post) {
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(request.body(), &error);
        // A body that fails to parse or is not an object leaves the current script in force.
        if (error.error != QJsonParseError::NoError || !doc.isObject())
            return Answers::error(400, 2, u"The script must be a JSON object"_s);
        setScript(doc.object());
        return {200, "{}"};
    }
    if (path == u"/_control/requests" && request.method() == QHttpServerRequest::Method::Get)
        return {200, QJsonDocument(m_requests).toJson(QJsonDocument::Compact)};
    return Answers::error(404, 1, u"Resource not found"_s);
}

bool FakeTradeService::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QString path = request.url().path(QUrl::FullyEncoded);
    if (path.startsWith(u"/_control")) {
        // Control requests are neither logged nor counted, so they never use up a scripted fault
        // number.
        respond(socket, control(request, path), {}, {}, 0);
        return true;
    }

    QJsonObject described = describe(request);
    const qint64 receivedMs = m_sinceScript.elapsed();
    described.insert(u"atMs"_s, receivedMs);
    // Every other request, even one that ends in a 404 below, is logged before routing.
    m_requests.append(described);
    if (m_logRequests) {
        std::fprintf(stderr, "%s %s%s%s\n", qPrintable(described.value(u"method").toString()),
                     qPrintable(path), request.url().hasQuery() ? "?" : "",
                     qPrintable(request.url().query(QUrl::FullyEncoded)));
        std::fflush(stderr);
    }

    const auto method = request.method();
    QString endpoint;
    if (path == u"/api/leagues" && method == QHttpServerRequest::Method::Get)
        endpoint = u"leagues"_s;
    else if (path.startsWith(u"/api/trade/search/") && method == QHttpServerRequest::Method::Post)
        endpoint = u"search"_s;
    else if (path.startsWith(u"/api/trade/fetch/") && method == QHttpServerRequest::Method::Get)
        endpoint = u"fetch"_s;
    else if (path.startsWith(u"/api/trade/exchange/") && method == QHttpServerRequest::Method::Post)
        endpoint = u"exchange"_s;
    if (endpoint.isEmpty()) {
        respond(socket, Answers::error(404, 1, u"Resource not found"_s), {}, {}, 0);
        return true;
    }

    // Counts start at 1 per endpoint, so failOn {"2": {...}} acts on the second search after the
    // script.
    const int number = ++m_requestCounts[endpoint];
    const QJsonObject options = m_script.value(endpoint).toObject();
    const QJsonObject fault = options.value(u"failOn").toObject().value(QString::number(number)).toObject();
    // A fault's delay overrides the endpoint's; with neither, the answer goes out at once.
    const int delayMs = fault.value(u"delayMs").toInt(options.value(u"delayMs").toInt(0));

    const QByteArray policy = "trade-" + endpoint.toUtf8() + "-request-limit";
    std::optional<RateLimits::Verdict> limits;
    // The hit is recorded for each request to a limited endpoint, including ones that then get a
    // scripted fault.
    if (const auto it = m_rateLimits.find(endpoint); it != m_rateLimits.end())
        limits = it->hit(receivedMs);

    Answer answer;
    Headers headers;
    // Precedence: rule limits first, then the first "rateLimited" requests, then a redirect, then
    // a scripted status, then the real answer.
    if (limits && limits->retryAfter) {
        answer = Answers::error(429, 3, u"Rate limit exceeded"_s);
        headers.append({"Retry-After", QByteArray::number(*limits->retryAfter)});
    } else if (number <= options.value(u"rateLimited").toInt(0)) {
        answer = Answers::error(429, 3, u"Rate limit exceeded"_s);
        headers.append({"X-Rate-Limit-Policy", policy});
        if (options.contains(u"retryAfter"))
            headers.append({"Retry-After", QByteArray::number(options.value(u"retryAfter").toInt())});
    } else if (fault.contains(u"redirectTo")) {
        answer = {302, {}, "text/plain"};
        headers.append({"Location", fault.value(u"redirectTo").toString().toUtf8()});
    } else if (fault.contains(u"status")) {
        answer = {fault.value(u"status").toInt(), faultBody(fault), "text/plain; charset=utf-8"};
    } else if (endpoint == u"leagues") {
        answer = m_answers.leagues(options);
    } else if (endpoint == u"search") {
        answer = m_answers.search(segmentAfter(path, u"/api/trade/search/"), request.body(), options);
    } else if (endpoint == u"exchange") {
        answer = m_answers.exchange(segmentAfter(path, u"/api/trade/exchange/"), request.body(), options);
    } else {
        // The ids are the comma-separated rest of the path, each decoded; the query id comes from
        // the "query" parameter.
        QStringList ids;
        for (const QString &id : path.mid(QStringView(u"/api/trade/fetch/").size()).split(u','))
            ids.append(QUrl::fromPercentEncoding(id.toUtf8()));
        answer =
            m_answers.fetch(ids, request.query().queryItemValue(u"query"_s, QUrl::FullyDecoded), options);
    }
    // A fault body without a status replaces the real answer's body and keeps its status.
    if ((fault.contains(u"body") || fault.contains(u"bodyBase64")) && !fault.contains(u"status"))
        answer.body = faultBody(fault); // a malformed answer with status 200
    // Rate-limit headers go on every answer of a limited endpoint, including 429s.
    if (limits)
        headers.append(limits->headers);
    const QJsonObject extraHeaders = fault.value(u"headers").toObject();
    for (auto it = extraHeaders.constBegin(); it != extraHeaders.constEnd(); ++it)
        headers.append({it.key().toUtf8(), it.value().toString().toUtf8()});
    // Spaces after the JSON keep it valid: only its size is wrong.
    if (const qint64 padTo = fault.value(u"padTo").toInteger(0); padTo > answer.body.size())
        answer.body.append(QByteArray(padTo - answer.body.size(), ' '));
    // Every routed request ends here, so the delay and the truncate, drop and omitLength faults
    // apply to scripted errors and real answers alike.
    respond(socket, answer, headers, fault, delayMs);
    return true;
}

void FakeTradeService::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    Q_UNUSED(request);
    // Gives the same 404 body as an unmatched path.
    respond(socket, Answers::error(404, 1, u"Resource not found"_s), {}, {}, 0);
}

void FakeTradeService::respond(QTcpSocket *socket, const Answer &answer, const Headers &headers,
                               const QJsonObject &fault, int delayMs)
{
    // Written by hand rather than through a responder, so that a late answer to a client
    // that has gone away, and a connection dropped mid-body, are safe to produce.
    QByteArray body = answer.body;
    qsizetype announced = body.size();
    const bool drop = fault.value(u"dropConnection").toBool();
    if (fault.value(u"truncate").toBool() || drop) {
        // For a 100-byte body, truncate sends 50 bytes with Content-Length 50; dropConnection
        // sends 50 bytes but announces 100, then disconnects.
        body.truncate(body.size() / 2);
        if (!drop)
            announced = body.size();
    }
    // Without a length the body ends where the connection does.
    // A redirect closes its connection: Qt's HTTP server of 6.4 may hand the request before
    // it to the handler again when the next one arrives on the same connection.
    const bool closeAfter = drop || fault.value(u"omitLength").toBool() || answer.status == 302;
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonPhrase(answer.status) + "\r\n";
    head += "Content-Type: " + answer.contentType + "\r\n";
    // A dropped connection gets no Connection: close header, so the client is not told before the
    // short body.
    if (closeAfter && !drop)
        head += "Connection: close\r\n";
    // With omitLength, closeAfter is set, so the client learns where the body ends from the closed
    // connection.
    if (!fault.value(u"omitLength").toBool())
        head += "Content-Length: " + QByteArray::number(announced) + "\r\n";
    for (const auto &[name, value] : headers)
        head += name + ": " + value + "\r\n";
    head += "\r\n";

    // The QPointer becomes null if the socket is deleted during a delay, so the write is skipped.
    QPointer<QTcpSocket> target(socket);
    auto send = [target, data = QByteArray(head + body), closeAfter] {
        // A socket that has disconnected in the meantime also gets nothing.
        if (!target || target->state() != QAbstractSocket::ConnectedState)
            return;
        target->write(data);
        if (closeAfter)
            target->disconnectFromHost();
    };
    // The timer is tied to this service, so a destroyed service sends no delayed answer.
    if (delayMs > 0)
        QTimer::singleShot(delayMs, this, send);
    else
        send();
}
