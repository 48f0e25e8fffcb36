// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/qtpasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace Qt::StringLiterals;

QtPasteboard::QtPasteboard(QClipboard *clipboard, bool announcesChanges, QObject *parent)
    : QObject(parent), m_clipboard(clipboard), m_announcesChanges(announcesChanges)
{
    // Every dataChanged raises the counter. In polling mode, readText() may raise it again when it
    // later sees the new text; the counter only has to grow.
    connect(m_clipboard, &QClipboard::dataChanged, this, [this] {
        ++m_changeCount;
        if (m_announcesChanges)
            announceChange();
    });
    if (!m_announcesChanges) {
        readText(); // what is on the clipboard now is the baseline, not a change
        // This undoes the increment readText() made for the text already there, so the counter
        // starts at 0 with that text as the baseline.
        m_changeCount = 0;
    }
}

bool QtPasteboard::platformAnnouncesChanges()
{
    const QString platform = QGuiApplication::platformName();
    // Any other platform name, such as "wayland", falls back to noticing changes by reading the
    // text.
    return platform == u"xcb" || platform == u"windows" || platform == u"offscreen";
}

void QtPasteboard::readText()
{
    const QMimeData *data = m_clipboard->mimeData(QClipboard::Clipboard);
    const bool hasText = data && data->hasText();
    const QString text = hasText ? data->text() : QString();
    // A null QString and an empty one compare equal, so hasText is compared as well. A switch from
    // empty text to an image therefore still counts.
    if (hasText != m_hasText || text != m_lastText) {
        m_hasText = hasText;
        m_lastText = text;
        if (!m_announcesChanges)
            ++m_changeCount;
    }
}

qint64 QtPasteboard::changeCount()
{
    // Where changes are announced, the counter comes from the signal alone, and no read is made.
    if (!m_announcesChanges)
        readText();
    return m_changeCount;
}

std::optional<QString> QtPasteboard::string()
{
    readText();
    if (!m_hasText)
        return std::nullopt;
    return m_lastText;
}
