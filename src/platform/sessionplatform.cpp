// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/sessionplatform.h"

#include <QtGlobal>

namespace SessionPlatform {

QByteArray choose(const QByteArray &waylandDisplay, const QByteArray &display, const QByteArray &chosen)
{
    if (!chosen.isEmpty() || waylandDisplay.isEmpty() || display.isEmpty())
        return {};
    // Wayland stays the fallback when XWayland does not answer after all.
    return "xcb;wayland";
}

Scope::Scope()
{
    const QByteArray platform =
        choose(qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"), qgetenv("QT_QPA_PLATFORM"));
    if (!platform.isEmpty())
        m_set = qputenv("QT_QPA_PLATFORM", platform);
}

Scope::~Scope()
{
    if (m_set)
        qunsetenv("QT_QPA_PLATFORM");
}

} // namespace SessionPlatform
