// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class AppSettings;
class ForegroundApps;
class QQuickWindow;

/**
 * Gives the main window what the desktop cannot: it reopens where the player left it (the
 * frame is kept in the settings as it moves and resizes), and its level follows the
 * floating rule, again whenever the application in front or the "alwaysOnTop" setting
 * changes.
 */
class WindowAccessor : public QObject
{
    Q_OBJECT
public:
    /** Nothing is owned; all three must outlive the accessor. */
    WindowAccessor(QQuickWindow *window, AppSettings *settings, ForegroundApps *foreground,
                   QObject *parent = nullptr);
    ~WindowAccessor() override;

    /** Puts the window where it was left (when that is still on a screen), then shows it. */
    void show();
    /** The level the floating rule asks for now is applied. */
    void applyLevel();
    bool isFloating() const;

private:
    void keepFrameSoon();
    void keepFrame();

    QPointer<QQuickWindow> m_window;
    AppSettings *m_settings;
    ForegroundApps *m_foreground;
    QTimer m_keepFrame;
};
