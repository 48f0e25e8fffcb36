// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/selectionreader.h"

#include "platform/logging.h"
#include "platform/pipereader.h"

#include <fcntl.h>
#include <unistd.h>

SelectionReader::SelectionReader(int deadlineMs, QObject *parent) : QObject(parent), m_deadlineMs(deadlineMs)
{}

SelectionReader::~SelectionReader() = default;

void SelectionReader::selectionChanged(const QList<QByteArray> &offeredTypes, const Receive &receive)
{
    m_read.reset();
    if (!m_watching)
        return;
    const std::optional<QByteArray> type = ClipboardText::preferredType(offeredTypes);
    if (!type)
        return;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        qCWarning(lcApp, "Cannot open a pipe to read the clipboard");
        return;
    }
    receive(*type, fds[1]);
    ::close(fds[1]); // the owner holds its own copy now; the end comes when it closes it
    m_read = std::make_unique<PipeReader>(fds[0], m_deadlineMs, ClipboardText::maxBytes);
    connect(m_read.get(), &PipeReader::finished, this, [this](const std::optional<QByteArray> &bytes) {
        // The reader goes after its signal has returned.
        if (auto *done = m_read.release())
            done->deleteLater();
        if (bytes)
            Q_EMIT copied(QString::fromUtf8(*bytes));
    });
}

void SelectionReader::selectionCleared()
{
    m_read.reset();
}
