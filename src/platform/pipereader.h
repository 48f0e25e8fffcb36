// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

class QSocketNotifier;

/**
 * Reads a pipe to its end from the event loop, never waiting on it: a writer that is slow or
 * silent costs the deadline and nothing else. finished() comes once, from the event loop, with
 * the bytes, or with nullopt when the deadline passed, the pipe failed or more than the most
 * bytes came.
 */
class PipeReader : public QObject
{
    Q_OBJECT
public:
    /** Takes the read end fd (closed by the reader). */
    PipeReader(int fd, int deadlineMs, qsizetype maxBytes, QObject *parent = nullptr);
    ~PipeReader() override;

Q_SIGNALS:
    void finished(const std::optional<QByteArray> &bytes);

private:
    void readAvailable();
    void finish(std::optional<QByteArray> bytes);

    int m_fd;
    qsizetype m_maxBytes;
    QByteArray m_bytes;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_deadline;
    bool m_done = false;
};
