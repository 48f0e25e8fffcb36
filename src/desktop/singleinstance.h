// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QLocalServer;
class QLocalSocket;

/**
 * Keeps Tessivar to one running copy per user, since two would search every copied item
 * twice against the trade site's request limit. The first start holds a lock file and
 * listens on a local socket in the user's runtime folder; a later start finds the lock
 * taken, sends "raise" over the socket and should then exit. A lock or socket left by a
 * crashed copy does not stop the next start: the lock names a process that is gone, and the
 * socket is replaced.
 */
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Outcome
    {
        /** This is the one running copy; raiseRequested() tells of later starts. */
        primary,
        /** Another copy runs and was asked to raise its window: exit now. */
        raisedOther,
        /** Neither: the folder is unusable, or the running copy does not answer (errorString()). */
        failed
    };

    /** How long a later start waits for the running copy to listen (it may be starting too). */
    static constexpr std::chrono::milliseconds answerWait{3000};

    /** folder: where the lock and the socket live (the user's runtime folder); name: their base name. */
    explicit SingleInstance(const QString &folder = runtimeFolder(),
                            const QString &name = QStringLiteral("tessivar"), QObject *parent = nullptr);
    ~SingleInstance() override;

    /** $XDG_RUNTIME_DIR, or Qt's private fallback for it. */
    static QString runtimeFolder();

    /** Becomes the running copy, or asks the running one to raise its window. Blocks briefly. */
    Outcome claim();
    QString errorString() const { return m_error; }
    QString socketPath() const { return m_socketPath; }

Q_SIGNALS:
    /** A later start asked for the window to come to the front. */
    void raiseRequested();

private:
    Outcome listen();
    Outcome askRunningCopy();
    void readMessage(QLocalSocket *socket);

    QString m_socketPath;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
    QString m_error;
};
