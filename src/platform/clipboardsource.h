// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QObject>
#include <QString>

/**
 * One way of seeing the desktop's copies without asking Qt's clipboard: the X11 selection or the
 * Wayland compositor's data-control protocol. It reads each new copy's text on its own, never
 * holding up the event loop, and hands it over once read.
 */
class ClipboardSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /** How the self-test and the trace name it, such as "X11". */
    virtual QString name() const = 0;

Q_SIGNALS:
    /** A copy made after the source started, with its text; copies without text are not sent. */
    void copied(const QString &text);
};
