// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/qtpasteboard.h"

#include <QClipboard>
#include <QMimeData>

QtPasteboard::QtPasteboard(QClipboard *clipboard, QObject *parent) : QObject(parent), m_clipboard(clipboard)
{
    connect(m_clipboard, &QClipboard::dataChanged, this, [this] { ++m_changeCount; });
    readText(); // what is on the clipboard now is the baseline, not a change
    m_changeCount = 0;
}

void QtPasteboard::readText()
{
    const QMimeData *data = m_clipboard->mimeData(QClipboard::Clipboard);
    const bool hasText = data && data->hasText();
    const QString text = hasText ? data->text() : QString();
    if (hasText != m_hasText || text != m_lastText) {
        m_hasText = hasText;
        m_lastText = text;
        ++m_changeCount;
    }
}

qint64 QtPasteboard::changeCount()
{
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
