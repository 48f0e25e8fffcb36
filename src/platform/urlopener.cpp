// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/urlopener.h"

#include <QDesktopServices>

UrlOpener::~UrlOpener() = default;

bool DesktopUrlOpener::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool RecordingUrlOpener::open(const QUrl &url)
{
    m_opened.append(url);
    return true;
}
