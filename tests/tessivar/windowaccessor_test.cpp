// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The main window on the desktop: when it floats and where it reopens.
#include "tessivar/windowaccessor.h"

#include "platform/foregroundapps.h"
#include "views/viewfixture.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

using MainWindow = ViewFixture;

TEST_F(MainWindow, FloatsByTheRuleAsTheForegroundAndTheSettingChange)
{
    FakeForegroundApps foreground;
    WindowAccessor accessor(window, settings.get(), &foreground);
    const ForegroundApp game{u"steam_app_238960"_s, u"Path of Exile"_s};
    foreground.set(game);
    EXPECT_FALSE(accessor.isFloating()) << "the setting is off on a fresh installation";
    settings->setAlwaysOnTop(true);
    EXPECT_TRUE(accessor.isFloating()) << "at once when the setting changes";
    foreground.set(ForegroundApp{u"Navigator firefox"_s, u"Firefox"_s});
    EXPECT_FALSE(accessor.isFloating());
    foreground.set(ForegroundApp{u"tessivar"_s, u"Tessivar"_s, true});
    EXPECT_TRUE(accessor.isFloating()) << "its own window keeps it floating";
    settings->setAlwaysOnTop(false);
    EXPECT_FALSE(accessor.isFloating());
    EXPECT_TRUE(window->flags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(MainWindow, KeepsItsFrameForTheNextRun)
{
    FakeForegroundApps foreground;
    {
        WindowAccessor accessor(window, settings.get(), &foreground);
        window->setGeometry(QRect(120, 80, 900, 650));
        QCoreApplication::processEvents();
    } // a frame still waiting to be written is written when the window goes
    EXPECT_EQ(settings->windowFrame(), QRect(120, 80, 900, 650));

    window->setGeometry(QRect(0, 0, 820, 610));
    WindowAccessor next(window, settings.get(), &foreground);
    next.show();
    EXPECT_EQ(window->geometry(), QRect(120, 80, 900, 650));
}

} // namespace
