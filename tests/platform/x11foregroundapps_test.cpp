// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The X11 foreground source against a real (virtual) X server: windows made here stand in
// for the game and a browser, and the test plays the window manager that sets
// _NET_ACTIVE_WINDOW on the root window.
#include "common/fakex11desktop.h"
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
