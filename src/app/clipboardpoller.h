// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "item/itemparser.h"
#include "parsing/parseditem.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class Pasteboard;

/** The source of copied items: what the view model listens to. */
class ClipboardPollerType : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void startPolling() = 0;
    virtual void stopPolling() = 0;

Q_SIGNALS:
    /** A newly copied item; only items sent after a connection are delivered, nothing is buffered. */
    void itemDetected(const ParsedItem &item);
};

/**
 * Watches the clipboard every half second, and at once when the clipboard announces a
 * change. A new change whose trimmed text begins with "Item Class: " and is within the item
 * text limit (ItemTextLimit) is parsed, and the item goes out on itemDetected one event-loop
 * hop later. Where the clipboard announces its changes, every announced change is a copy (the
 * same item copied twice is priced twice) and a tick without one reads no text; elsewhere a text
 * equal to the last accepted one is skipped, as nothing tells a new copy of it from the old.
 * Runs on the main thread.
 */
class ClipboardPoller : public ClipboardPollerType
{
    Q_OBJECT
public:
    static constexpr int intervalMs = 500;

    /**
     * Watches the given pasteboard and parses items against the database; what is on the
     * pasteboard now is never parsed. Both must outlive the poller.
     */
    ClipboardPoller(Pasteboard *pasteboard, const PoEDatabase &database, QObject *parent = nullptr);
    ~ClipboardPoller() override;

    void startPolling() override;
    void stopPolling() override;
    bool isPolling() const { return m_timer != nullptr; }

    /** One poll; the timer calls it, tests may too. */
    void checkClipboard();

private:
    std::unique_ptr<QTimer> m_timer;
    Pasteboard *m_pasteboard;
    ItemParser m_parser;
    qint64 m_lastChangeCount;
    QString m_lastCopiedText;
};

/** A poller for previews and tests: never polls; tests send items by hand. */
class MockClipboardPoller : public ClipboardPollerType
{
    Q_OBJECT
public:
    using ClipboardPollerType::ClipboardPollerType;

    void startPolling() override { ++m_startCount; }
    void stopPolling() override { ++m_stopCount; }
    void send(const ParsedItem &item) { Q_EMIT itemDetected(item); }

    int startCount() const { return m_startCount; }
    int stopCount() const { return m_stopCount; }

private:
    int m_startCount = 0;
    int m_stopCount = 0;
};
