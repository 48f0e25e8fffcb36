// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>
#include <optional>

/**
 * A program that owns the X11 clipboard, as the game under Wine does: on its own connection
 * to DISPLAY, answering each request for text from the event loop, after a delay when asked to,
 * or refusing it while it has no text yet.
 */
class TestClipboardOwner : public QObject
{
    Q_OBJECT
public:
    TestClipboardOwner();
    ~TestClipboardOwner() override;

    bool isConnected() const;
    /** What it answers from now on, without a new change of owner; nullopt refuses. */
    void setText(std::optional<QByteArray> text) { m_text = std::move(text); }
    void setDelayMs(int ms) { m_delayMs = ms; }
    /** Takes the clipboard (again): a change of owner, as a copy makes. */
    void take();
    int requestsAnswered() const { return m_answered; }

private:
    struct Connection;
    void readEvents();
    void answer(uint32_t requestor, uint32_t target, uint32_t property, uint32_t time);

    std::unique_ptr<Connection> m_connection;
    std::optional<QByteArray> m_text;
    int m_delayMs = 0;
    int m_answered = 0;
};
