// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/foregroundapps.h"

#include <memory>

/**
 * The foreground on X11: the window named by the root window's _NET_ACTIVE_WINDOW, with its
 * WM_CLASS and title (_NET_WM_NAME, else WM_NAME); a window whose _NET_WM_PID is this
 * process is Tessivar's own. It keeps its own connection to the display and listens for the
 * root window's property changes, so nothing is polled. Without a window manager that sets
 * _NET_ACTIVE_WINDOW, or with no window active, current() is nullopt.
 */
class X11ForegroundApps : public ForegroundApps
{
    Q_OBJECT
public:
    /** nullptr when the display cannot be reached. */
    static std::unique_ptr<X11ForegroundApps> connect(QObject *parent = nullptr);
    ~X11ForegroundApps() override;

    std::optional<ForegroundApp> current() const override { return m_current; }

private:
    struct Connection;
    X11ForegroundApps(std::unique_ptr<Connection> connection, QObject *parent);
    void readEvents();
    void refresh();

    std::unique_ptr<Connection> m_connection;
    std::optional<ForegroundApp> m_current;
};
