// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/pasteboard.h"

#include <QObject>

class QClipboard;

/**
 * The system clipboard through QClipboard. QClipboard has no change counter, so this keeps
 * its own: it counts every change signal, and also every read whose text differs from the
 * previous read, because on X11 the change signal can come late or not at all when another
 * program (the game) takes the clipboard while Tessivar is in the background.
 */
class QtPasteboard : public QObject, public Pasteboard
{
    Q_OBJECT
public:
    explicit QtPasteboard(QClipboard *clipboard, QObject *parent = nullptr);

    qint64 changeCount() override;
    std::optional<QString> string() override;

private:
    void readText();

    QClipboard *m_clipboard;
    qint64 m_changeCount = 0;
    QString m_lastText;
    bool m_hasText = false;
};
