// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The X11 foreground source against a real (virtual) X server: windows made here stand in
// for the game and a browser, and the test plays the window manager that sets
// _NET_ACTIVE_WINDOW on the root window.
#include "common/waituntil.h"
#include "platform/x11foregroundapps.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class FakeDesktop
{
public:
    FakeDesktop()
    {
        c = xcb_connect(nullptr, nullptr);
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    }
    ~FakeDesktop() { xcb_disconnect(c); }

    xcb_atom_t atom(const char *name)
    {
        auto *reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    xcb_window_t window(const QByteArray &wmClass, const QByteArray &title, uint32_t pid)
    {
        const xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            uint32_t(wmClass.size()), wmClass.constData());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8,
                            uint32_t(title.size()), title.constData());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
        xcb_flush(c);
        return w;
    }

    void activate(xcb_window_t w)
    {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32,
                            1, &w);
        xcb_flush(c);
    }

    xcb_connection_t *c;
    xcb_window_t root;
};

TEST(X11ForegroundApps, FollowsTheActiveWindowWithItsClassTitleAndOwner)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs an X server (run through with_xvfb.sh)";
    FakeDesktop desktop;
    const xcb_window_t game =
        desktop.window(QByteArray("steam_app_238960\0steam_app_238960\0", 34), "Path of Exile", 4242);
    const xcb_window_t browser =
        desktop.window(QByteArray("Navigator\0firefox\0", 18), "Trade – Firefox", 4343);
    const xcb_window_t own = desktop.window(QByteArray("tessivar\0Tessivar\0", 18), "Tessivar",
                                            uint32_t(QCoreApplication::applicationPid()));

    std::unique_ptr<X11ForegroundApps> apps = X11ForegroundApps::connect();
    ASSERT_NE(apps, nullptr);
    EXPECT_EQ(apps->current(), std::nullopt) << "no window manager has named an active window yet";

    int changes = 0;
    QObject::connect(apps.get(), &ForegroundApps::changed, [&changes] { ++changes; });
    desktop.activate(game);
    ASSERT_TRUE(waitUntil([&] { return apps->current().has_value(); }));
    EXPECT_EQ(apps->current(),
              (ForegroundApp{u"steam_app_238960 steam_app_238960"_s, u"Path of Exile"_s, false}));

    desktop.activate(browser);
    ASSERT_TRUE(waitUntil([&] { return apps->current() && apps->current()->title != u"Path of Exile"_s; }));
    EXPECT_EQ(apps->current(), (ForegroundApp{u"Navigator firefox"_s, u"Trade – Firefox"_s, false}));

    desktop.activate(own);
    ASSERT_TRUE(waitUntil([&] { return apps->current() && apps->current()->isOwn; }));

    desktop.activate(XCB_WINDOW_NONE);
    ASSERT_TRUE(waitUntil([&] { return !apps->current().has_value(); }));
    EXPECT_EQ(changes, 4) << "one signal per change of the active window";
}

} // namespace
