// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QByteArray>

/**
 * Which Qt platform the programs start on. In a Wayland session that also runs XWayland
 * (WAYLAND_DISPLAY and DISPLAY both set) they choose X11, unless the player chose with
 * QT_QPA_PLATFORM: the game under Proton is an X11 client there, so its clipboard is read as on
 * X11, the floating rule sees the game's window and the desktop honours "keep above".
 */
namespace SessionPlatform {

/** The QT_QPA_PLATFORM value to start with for this environment; empty for Qt's own choice. */
QByteArray choose(const QByteArray &waylandDisplay, const QByteArray &display, const QByteArray &chosen);

/**
 * Sets QT_QPA_PLATFORM for the QGuiApplication about to be made, when choose() asks for a
 * platform; the destructor takes it away again, so that programs started later (the browser)
 * make their own choice.
 */
class Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    bool m_set = false;
};

} // namespace SessionPlatform
