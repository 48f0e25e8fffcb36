// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/clipboardsource.h"

#include <QTimer>

#include <memory>
#include <optional>

/**
 * The X11 clipboard (the CLIPBOARD selection), read on a connection of its own without ever
 * waiting for its owner: XFixes reports each change of owner, the text is asked for and its
 * answer taken from the event loop when it comes, within ClipboardText::readDeadlineMs. Every
 * change of owner is a copy, even of the same text. A game under Wine can hand its text over
 * late, sometimes only once another window is active: after a change of owner the text is read
 * again for a few seconds while it has none, and at every change of the active window, and a
 * text that differs from the last one read is a copy too.
 */
class X11Clipboard : public ClipboardSource
{
    Q_OBJECT
public:
    /** Re-reads after a change of owner that brought no text: this often, this many times. */
    static constexpr int lateTextIntervalMs = 500;
    static constexpr int lateTextTries = 10;

    /** nullptr when the display named by DISPLAY cannot be reached or lacks XFixes. */
    static std::unique_ptr<X11Clipboard> connect(QObject *parent = nullptr);
    ~X11Clipboard() override;

    QString name() const override;

private:
    struct Connection;
    struct Read;
    X11Clipboard(std::unique_ptr<Connection> connection, QObject *parent);
    void readEvents();
    void ownerChanged(bool hasOwner, uint32_t time);
    void startRead(bool newOwner, uint32_t time);
    void requestNextType();
    void selectionNotified(uint32_t property, uint32_t target);
    void finishRead(std::optional<QByteArray> bytes);
    void readAgain(uint32_t time);

    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<Read> m_read;
    std::optional<uint32_t> m_readAgainAt;
    bool m_hasOwnedSinceStart = false;
    std::optional<QString> m_lastText;
    QTimer m_deadline;
    QTimer m_lateText;
    int m_lateTextLeft = 0;
    uint32_t m_lastTime = 0;
    size_t m_propertyTurn = 0;
};
