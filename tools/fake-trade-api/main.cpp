// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// fake-trade-api: a stand-in for the trade service on 127.0.0.1, for tests and offline demos.
#include "faketradeservice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QSslKey>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"fake-trade-api"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"A stand-in for the trade service. Prints its API base address on the first line."_s);
    parser.addHelpOption();
    parser.addOption({u"port"_s, u"Port to listen on (0: any free port)."_s, u"PORT"_s, u"0"_s});
    parser.addOption(
        {u"script"_s, u"Start with the misbehaviour script in FILE (see README.md)."_s, u"FILE"_s});
    parser.addOption({u"log"_s, u"Print every request on standard error."_s});
    parser.addOption({u"tls-cert"_s, u"Serve HTTPS with the PEM certificate in FILE."_s, u"FILE"_s});
    parser.addOption({u"tls-key"_s, u"The PEM private key of --tls-cert."_s, u"FILE"_s});
    parser.process(app);

    FakeTradeService service;
    service.setLogRequests(parser.isSet(u"log"_s));
    if (parser.isSet(u"script"_s)) {
        QFile file(parser.value(u"script"_s));
        QJsonParseError error{};
        // A file that cannot be opened gives a null document, and malformed JSON also fails the
        // object check, so both end in the same message and exit code.
        const QJsonDocument doc = file.open(QIODevice::ReadOnly)
                                      ? QJsonDocument::fromJson(file.readAll(), &error)
                                      : QJsonDocument();
        if (!doc.isObject()) {
            std::fprintf(stderr, "fake-trade-api: %s is not a JSON object script\n",
                         qPrintable(file.fileName()));
            return 2;
        }
        service.setScript(doc.object());
    }

    const bool tls = parser.isSet(u"tls-cert"_s);
    if (tls) {
        QFile certificateFile(parser.value(u"tls-cert"_s));
        QFile keyFile(parser.value(u"tls-key"_s));
        const QSslCertificate certificate(
            certificateFile.open(QIODevice::ReadOnly) ? certificateFile.readAll() : QByteArray());
        // Without --tls-key the file name is empty, so the key comes out null and is rejected
        // below.
        const QSslKey key(keyFile.open(QIODevice::ReadOnly) ? keyFile.readAll() : QByteArray(), QSsl::Rsa);
        if (certificate.isNull() || key.isNull()) {
            std::fprintf(stderr,
                         "fake-trade-api: --tls-cert and --tls-key need a PEM certificate and RSA key\n");
            return 2;
        }
        service.sslSetup(certificate, key);
    }

    bool ok = false;
    const uint port = parser.value(u"port"_s).toUInt(&ok);
    // The range check keeps the quint16 cast from wrapping: 65536 would otherwise become 0 and
    // silently mean any free port.
    if (!ok || port > 65535) {
        std::fprintf(stderr, "fake-trade-api: invalid port %s\n", qPrintable(parser.value(u"port"_s)));
        return 2;
    }
    // listen returns the port actually bound, so with --port 0 the printed address carries the
    // port the system chose; 0 means failure.
    const quint16 bound = service.listen(QHostAddress::LocalHost, quint16(port));
    if (bound == 0) {
        std::fprintf(stderr, "fake-trade-api: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    std::printf("%s://127.0.0.1:%u/api\n", tls ? "https" : "http", unsigned(bound));
    // Flushed so a process reading the pipe sees the address at once.
    std::fflush(stdout);
    return app.exec();
}
