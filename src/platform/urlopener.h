// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QList>
#include <QUrl>

/** Hands an address to the player's web browser. */
class UrlOpener
{
public:
    virtual ~UrlOpener();
    virtual bool open(const QUrl &url) = 0;
};

/** The desktop's default browser. */
class DesktopUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &url) override;
};

/** Remembers what it was asked to open, for tests. */
class RecordingUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &url) override;
    const QList<QUrl> &opened() const { return m_opened; }

private:
    QList<QUrl> m_opened;
};
