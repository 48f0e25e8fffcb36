// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/pasteboard.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>

class ClipboardSource;

/**
 * The clipboard as the poller sees it on a Linux desktop, made of the sources that read it
 * there (X11, the compositor's data-control). Every copy a source reports is one announced
 * change whose text is already read, so the poller never waits on a clipboard owner, and the
 * same item copied twice counts twice. The desktop mirrors each copy between X11 and Wayland:
 * a text that another source reported within mirrorWindowMs is that copy's mirror, not a new one.
 */
class DesktopClipboard : public QObject, public Pasteboard
{
    Q_OBJECT
public:
    static constexpr int mirrorWindowMs = 2000;

    explicit DesktopClipboard(QObject *parent = nullptr);

    /** Listens to the source, which must outlive this or go first. */
    void addSource(ClipboardSource *source);
    QStringList sourceNames() const;

    qint64 changeCount() override { return m_changeCount; }
    std::optional<QString> string() override { return m_text; }
    bool announcesChanges() const override { return true; }

Q_SIGNALS:
    /** Each text a source reported, and whether it counted as a copy (else it was a mirror). */
    void sourceCopied(const QString &source, bool counted);

private:
    void copied(ClipboardSource *source, const QString &text);

    QList<QPointer<ClipboardSource>> m_sources;
    qint64 m_changeCount = 0;
    std::optional<QString> m_text;
    const ClipboardSource *m_lastSource = nullptr;
    QElapsedTimer m_sinceLast;
};
