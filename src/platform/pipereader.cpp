// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/pipereader.h"

#include "platform/logging.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

PipeReader::PipeReader(int fd, int deadlineMs, qsizetype maxBytes, QObject *parent)
    : QObject(parent), m_fd(fd), m_maxBytes(maxBytes)
{
    // A bad fd, or one that cannot be made non-blocking, still ends in finished(nullopt). The
    // signal is queued rather than emitted here, so a caller that connects after construction
    // still receives it.
    if (m_fd < 0 || ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK) < 0) {
        QMetaObject::invokeMethod(
            this, [this] { finish(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &PipeReader::readAvailable);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        qCWarning(lcApp, "The clipboard's owner sent no text within %d ms; the copy is skipped.",
                  int(m_deadline.interval()));
        finish(std::nullopt);
    });
    m_deadline.start(deadlineMs);
}

PipeReader::~PipeReader()
{
    // The notifier goes before the fd is closed, so it never watches a descriptor that is closed
    // or reused.
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

void PipeReader::readAvailable()
{
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0) {
            // The limit is checked before appending. For example, with maxBytes 100 and 90 bytes
            // held, a 16-byte chunk ends the read even though 10 of its bytes would still fit.
            if (m_bytes.size() + n > m_maxBytes) {
                qCInfo(lcApp, "The clipboard's text is over %lld bytes; the copy is skipped.",
                       static_cast<long long>(m_maxBytes));
                finish(std::nullopt);
                return;
            }
            m_bytes.append(buffer, n);
        } else if (n == 0) {
            finish(std::move(m_bytes));
            return;
        } else if (errno == EINTR) {
            continue;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            return;
        } else {
            finish(std::nullopt);
            return;
        }
    }
}

void PipeReader::finish(std::optional<QByteArray> bytes)
{
    // The deadline, a read error, the limit and end of file can each reach this point, and only
    // the first of them emits.
    if (m_done)
        return;
    m_done = true;
    m_deadline.stop();
    if (m_notifier)
        m_notifier->setEnabled(false);
    Q_EMIT finished(bytes);
}
