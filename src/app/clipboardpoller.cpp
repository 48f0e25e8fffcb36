// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/clipboardpoller.h"

#include "parsing/clientstrings.h"
#include "parsing/itemtextlimit.h"
#include "platform/logging.h"
#include "platform/pasteboard.h"

ClipboardPoller::ClipboardPoller(Pasteboard *pasteboard, const PoEDatabase &database, QObject *parent)
    : ClipboardPollerType(parent), m_pasteboard(pasteboard), m_parser(database),
      m_lastChangeCount(pasteboard->changeCount())
{
    // Checked one hop later: the handler may run inside the clipboard's own event handling.
    m_pasteboard->setChangeHandler([this] {
        if (isPolling())
            QMetaObject::invokeMethod(this, &ClipboardPoller::checkClipboard, Qt::QueuedConnection);
    });
}

ClipboardPoller::~ClipboardPoller()
{
    m_pasteboard->setChangeHandler({});
}

void ClipboardPoller::startPolling()
{
    stopPolling();
    m_timer = std::make_unique<QTimer>();
    m_timer->setInterval(intervalMs);
    connect(m_timer.get(), &QTimer::timeout, this, &ClipboardPoller::checkClipboard);
    m_timer->start();
}

void ClipboardPoller::stopPolling()
{
    m_timer.reset();
}

void ClipboardPoller::checkClipboard()
{
    const qint64 changeCount = m_pasteboard->changeCount();
    if (changeCount == m_lastChangeCount)
        return;
    m_lastChangeCount = changeCount;

    const std::optional<QString> text = m_pasteboard->string();
    if (!text)
        return;
    const QString trimmed = text->trimmed();
    if (!trimmed.startsWith(ClientStrings::ITEM_CLASS))
        return;
    if (ItemTextLimit::exceeds(trimmed)) {
        qCInfo(lcParser, "Ignored a clipboard text of %lld characters: too long for an item.",
               static_cast<long long>(trimmed.size()));
        return;
    }
    // Where every copy is announced, copying the same item again is a new copy and is priced
    // again; elsewhere a change is only seen as a different text, and the same text is no news.
    if (!m_pasteboard->announcesChanges() && trimmed == m_lastCopiedText)
        return;
    m_lastCopiedText = trimmed;

    qCInfo(lcParser, "Detected new PoE item in clipboard, parsing...");
    std::optional<ParsedItem> item = m_parser.parse(trimmed);
    if (!item)
        return;
    // Delivered one hop later; dropped with the poller if it is gone by then.
    QMetaObject::invokeMethod(
        this, [this, item = std::move(*item)] { Q_EMIT itemDetected(item); }, Qt::QueuedConnection);
}
