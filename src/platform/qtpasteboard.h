// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/pasteboard.h"

#include <QObject>

class QClipboard;

/**
 * The system clipboard through QClipboard, which has no change counter, so this keeps its
 * own. Where the platform announces every change (X11 through XFixes, Windows, the
 * in-process offscreen clipboard), the counter counts the change signals and reading it
 * costs nothing: on X11 every read of the text is a round trip to the program that owns the
 * clipboard, which is the game. Elsewhere the signal can come late or not at all while
 * another program takes the clipboard, so every read whose text differs from the previous
 * read counts as a change too.
 */
class QtPasteboard : public QObject, public Pasteboard
{
    Q_OBJECT
public:
    explicit QtPasteboard(QClipboard *clipboard, bool announcesChanges = false, QObject *parent = nullptr);

    /** Whether the running Qt platform announces every change of the clipboard. */
    static bool platformAnnouncesChanges();

    qint64 changeCount() override;
    std::optional<QString> string() override;
    bool announcesChanges() const override { return m_announcesChanges; }

private:
    void readText();

    QClipboard *m_clipboard;
    bool m_announcesChanges;
    qint64 m_changeCount = 0;
    QString m_lastText;
    bool m_hasText = false;
};
