// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QObject>

/**
 * Tells the calls it is handed that they are no longer wanted: the first cancel() emits
 * cancelled(), later ones do nothing. A fetch aborts its transfer on it. Lives on the main
 * thread.
 */
class CancelSignal : public QObject
{
    Q_OBJECT
public:
    bool isCancelled() const { return m_cancelled; }
    void cancel();

Q_SIGNALS:
    void cancelled();

private:
    bool m_cancelled = false;
};
