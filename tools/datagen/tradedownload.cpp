// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "tradedownload.h"

#include "platform/buildsettings.h"
#include "platform/error.h"
#include "platform/jsonread.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace TradeDownload {

namespace {
// Sends a GET with the tool's user agent and blocks in a local event loop until the reply
// finishes, then gives the body only when the transfer succeeded and the body is a JSON object
// whose "result" is an array; any failure is logged and gives nullopt.
std::optional<QByteArray> fetch(QNetworkAccessManager &network, const QUrl &url, QTextStream &log)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      u"Tessivar-datagen/%1"_s.arg(QCoreApplication::applicationVersion()));
    // Aborts the transfer when no data moves for 60000 ms, which ends the loop with an error set
    // on the reply.
    request.setTransferTimeout(60000);
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    QEventLoop loop;
    // The reply's finished signal is the only thing that quits the loop, so exec returns only once
    // the transfer has ended.
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    if (reply->error() != QNetworkReply::NoError) {
        log << u"Could not download %1: %2\n"_s.arg(url.toDisplayString(), reply->errorString());
        return std::nullopt;
    }
    const QByteArray body = reply->readAll();
    try {
        // A missing or non-array "result" is thrown as a DecodingError so it reaches the same
        // handler and log line as any DecodingError raised while parsing.
        if (!JsonRead::parseObject(body).value(u"result").isArray())
            throw DecodingError(u"no \"result\" list"_s);
    } catch (const DecodingError &e) {
        log << u"The answer of %1 is not a trade data export: %2\n"_s.arg(url.toDisplayString(),
                                                                          e.description());
        return std::nullopt;
    }
    return body;
}
} // namespace

// Downloads stats, items and static in that order and stops at the first failure, so exports saved
// before it stay on disk and later ones are not attempted.
bool saveExports(const QString &directory, QTextStream &log)
{
    if (!QDir().mkpath(directory)) {
        log << u"Could not create %1\n"_s.arg(QDir::toNativeSeparators(directory));
        return false;
    }
    QNetworkAccessManager network;
    const QString base = BuildSettings::tradeApiBaseUrl();
    for (const QString &name : {u"stats"_s, u"items"_s, u"static"_s}) {
        const QUrl url(base + u"/trade/data/"_s + name);
        log << u"Downloading %1\n"_s.arg(url.toDisplayString());
        log.flush();
        const std::optional<QByteArray> body = fetch(network, url, log);
        if (!body)
            return false;
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // or short write leaves any earlier file untouched.
        QSaveFile file(directory + u'/' + name + u".json"_s);
        if (!file.open(QIODevice::WriteOnly) || file.write(*body) != body->size() || !file.commit()) {
            log << u"Could not write %1: %2\n"_s.arg(QDir::toNativeSeparators(file.fileName()),
                                                     file.errorString());
            return false;
        }
    }
    return true;
}

} // namespace TradeDownload
