// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "tessivar/windowaccessor.h"

#include "app/appsettings.h"
#include "platform/foregroundapps.h"
#include "tessivar/floatingrule.h"
#include "tessivar/windowframe.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

// Each move or resize restarts the 400 ms single-shot timer, so a frame is written only after 400
// ms with no further change. A drag that sends a move every 16 ms therefore writes once, 400 ms
// after its last step.
WindowAccessor::WindowAccessor(QQuickWindow *window, AppSettings *settings, ForegroundApps *foreground,
                               QObject *parent)
    : QObject(parent), m_window(window), m_settings(settings), m_foreground(foreground)
{
    // A drag sends a move for every step; the frame is written once it comes to rest.
    m_keepFrame.setSingleShot(true);
    m_keepFrame.setInterval(400);
    connect(&m_keepFrame, &QTimer::timeout, this, &WindowAccessor::keepFrame);
    for (auto signal :
         {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(window, signal, this, &WindowAccessor::keepFrameSoon);

    connect(settings, &AppSettings::alwaysOnTopChanged, this, &WindowAccessor::applyLevel);
    connect(foreground, &ForegroundApps::changed, this, &WindowAccessor::applyLevel);
    // Applied once here so the window has its level before any alwaysOnTop or foreground change
    // arrives.
    applyLevel();
}

WindowAccessor::~WindowAccessor()
{
    // A move made within the last 400 ms would otherwise never be written, because the timer dies
    // with the accessor.
    if (m_keepFrame.isActive())
        keepFrame();
}

void WindowAccessor::show()
{
    if (!m_window)
        return;
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    // The result is nullopt when no frame was kept or its top strip cannot be grabbed on any
    // available screen area; the window system then places the window.
    if (const std::optional<QRect> frame =
            WindowFrame::restored(m_settings->windowFrame(), screens, m_window->minimumSize()))
        m_window->setGeometry(*frame);
    m_window->show();
    // setGeometry and show emit the x, y and size signals, which start the timer; stopping it here
    // keeps that placement from being saved as the player's frame.
    m_keepFrame.stop(); // showing is not the player moving the window
}

bool WindowAccessor::isFloating() const
{
    return m_window && m_window->flags().testFlag(Qt::WindowStaysOnTopHint);
}

void WindowAccessor::applyLevel()
{
    if (!m_window)
        return;
    const bool floating = FloatingRule::shouldFloat(m_settings->alwaysOnTop(), m_foreground->current());
    // The flag is only touched when the rule's answer differs from the current level.
    if (floating != isFloating())
        m_window->setFlag(Qt::WindowStaysOnTopHint, floating);
}

void WindowAccessor::keepFrameSoon()
{
    // Changes to a hidden window are not recorded.
    if (m_window && m_window->isVisible())
        m_keepFrame.start();
}

void WindowAccessor::keepFrame()
{
    m_keepFrame.stop();
    // Only a windowed geometry is kept, so a maximized or full-screen size is never saved as the
    // frame to reopen with.
    if (m_window && m_window->isVisible() && m_window->visibility() == QWindow::Windowed)
        m_settings->setWindowFrame(m_window->geometry());
}
