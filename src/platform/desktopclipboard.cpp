// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/desktopclipboard.h"

#include "platform/clipboardsource.h"

// Merges every added source's reports into one change count and current text for the poller,
// announcing each counted copy; sourceNames skips sources already destroyed, which QPointer
// clears.
DesktopClipboard::DesktopClipboard(QObject *parent) : QObject(parent) {}

void DesktopClipboard::addSource(ClipboardSource *source)
{
    m_sources.append(source);
    connect(source, &ClipboardSource::copied, this,
            [this, source](const QString &text) { copied(source, text); });
}

QStringList DesktopClipboard::sourceNames() const
{
    QStringList names;
    for (const QPointer<ClipboardSource> &source : m_sources) {
        if (source)
            names.append(source->name());
    }
    return names;
}

void DesktopClipboard::copied(ClipboardSource *source, const QString &text)
{
    // The window runs from the last counted copy, not the last report, so mirrors never extend it;
    // the same source repeating a text always counts.
    const bool mirror = m_lastSource && source != m_lastSource && m_text == text && m_sinceLast.isValid() &&
                        m_sinceLast.elapsed() < mirrorWindowMs;
    Q_EMIT sourceCopied(source->name(), !mirror);
    if (mirror)
        return;
    m_lastSource = source;
    m_sinceLast.start();
    m_text = text;
    ++m_changeCount;
    announceChange();
}
