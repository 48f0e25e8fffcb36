// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/clipboardtext.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class PipeReader;

/**
 * The half of the data-control reader that knows no protocol: the compositor announces each
 * selection with the types its owner offers, and this reads the preferred text type through a
 * pipe, with a deadline, off the owner's schedule. What is announced before watchFromNow() is
 * what was on the clipboard when Tessivar connected: it is not a copy. A newer selection
 * replaces a read still running.
 */
class SelectionReader : public QObject
{
    Q_OBJECT
public:
    /** Asks the owner to write the text of this type into fd (which the caller keeps and closes). */
    using Receive = std::function<void(const QByteArray &type, int fd)>;

    explicit SelectionReader(int deadlineMs = ClipboardText::readDeadlineMs, QObject *parent = nullptr);
    ~SelectionReader() override;

    /** From now on every selection is a copy. */
    void watchFromNow() { m_watching = true; }

    /** A new selection offering these types; receive is called at once or never. */
    void selectionChanged(const QList<QByteArray> &offeredTypes, const Receive &receive);
    /** The clipboard was emptied. */
    void selectionCleared();

Q_SIGNALS:
    void copied(const QString &text);

private:
    int m_deadlineMs;
    bool m_watching = false;
    std::unique_ptr<PipeReader> m_read;
};
