// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/foregroundapps.h"

#include "platform/x11foregroundapps.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

// Picks the foreground source: on the xcb platform an X11 one when it connects, otherwise, or when
// connecting fails, one that never knows.
ForegroundApps *ForegroundApps::create(QObject *parent)
{
    if (QGuiApplication::platformName() == u"xcb") {
        if (std::unique_ptr<X11ForegroundApps> x11 = X11ForegroundApps::connect(parent))
            return x11.release();
    }
    return new UnknownForegroundApps(parent);
}
