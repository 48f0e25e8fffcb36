// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "desktop/singleinstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {
constexpr QByteArrayView raiseMessage = "raise\n";
// A message is one short line; anything longer is not from Tessivar.
constexpr qint64 maxMessageBytes = 64;
} // namespace

SingleInstance::SingleInstance(const QString &folder, const QString &name, QObject *parent)
    : QObject(parent), m_socketPath(QDir(folder).filePath(name + u".socket"_s)),
      m_lock(QDir(folder).filePath(name + u".lock"_s))
{
    // Held for as long as the program runs: only a lock whose process is gone is stale.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::runtimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

SingleInstance::Outcome SingleInstance::claim()
{
    if (m_server)
        return Outcome::primary;
    m_error.clear();
    if (m_lock.tryLock(0))
        return listen();
    if (m_lock.error() == QLockFile::LockFailedError)
        return askRunningCopy();
    m_error = u"Cannot create the lock file %1."_s.arg(m_lock.fileName());
    return Outcome::failed;
}

SingleInstance::Outcome SingleInstance::listen()
{
    // The lock is ours, so a socket file still there is a crashed copy's.
    QLocalServer::removeServer(m_socketPath);
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_socketPath)) {
        m_error = u"Cannot listen on %1: %2"_s.arg(m_socketPath, server->errorString());
        m_lock.unlock();
        return Outcome::failed;
    }
    connect(server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            readMessage(socket);
        }
    });
    m_server = std::move(server);
    return Outcome::primary;
}

SingleInstance::Outcome SingleInstance::askRunningCopy()
{
    // The running copy may have taken the lock a moment ago and not be listening yet.
    const QDeadlineTimer deadline(answerWait);
    do {
        QLocalSocket socket;
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(int(answerWait.count()))) {
            socket.write(raiseMessage.data(), raiseMessage.size());
            const bool sent = socket.waitForBytesWritten(int(answerWait.count()));
            socket.disconnectFromServer();
            if (sent)
                return Outcome::raisedOther;
        }
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    m_error = u"Tessivar is already running but does not answer on %1."_s.arg(m_socketPath);
    return Outcome::failed;
}

void SingleInstance::readMessage(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > maxMessageBytes)
            socket->abort();
        return;
    }
    const QByteArray line = socket->readLine(maxMessageBytes + 1);
    socket->disconnectFromServer();
    if (line == raiseMessage)
        Q_EMIT raiseRequested();
}
