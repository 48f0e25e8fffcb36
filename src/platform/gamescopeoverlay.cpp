// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/gamescopeoverlay.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace GamescopeOverlay {

// A variable that is unset and one set to an empty value both count as not running under
// gamescope.
bool isUnderGamescope()
{
    return !qEnvironmentVariableIsEmpty("GAMESCOPE_WAYLAND_DISPLAY");
}

void mark(QWindow *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Off the xcb platform, or for a null window, this returns without doing anything.
    if (!window || !x11 || QGuiApplication::platformName() != u"xcb")
        return;
    xcb_connection_t *c = x11->connection();
    const char name[] = "GAMESCOPE_EXTERNAL_OVERLAY";
    // With only_if_exists set to 0, the atom is created if it does not exist yet. A null reply
    // ends the call without marking the window.
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    if (!atom)
        return;
    const uint32_t on = 1;
    // winId() creates the native window if it does not exist yet. The property holds one 32-bit
    // CARDINAL of value 1 and replaces any earlier value.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atom->atom,
                        XCB_ATOM_CARDINAL, 32, 1, &on);
    // Flushing sends the request now, instead of waiting for other traffic.
    xcb_flush(c);
    // The reply is allocated by xcb and must be released with free().
    std::free(atom);
}

} // namespace GamescopeOverlay
