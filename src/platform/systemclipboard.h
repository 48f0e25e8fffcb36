// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class DesktopClipboard;
class Pasteboard;
class QtPasteboard;
class WaylandDataControl;
class X11Clipboard;

/**
 * The clipboard of this session, read the best way it allows: the X11 selection when DISPLAY
 * names a display (the game under Proton copies there), and the compositor's data-control
 * protocol when WAYLAND_DISPLAY names a compositor that offers it (copies in Wayland programs).
 * Where neither is there, Qt's own clipboard, which on Wayland sees copies only while Tessivar's
 * window has the focus. Needs a QGuiApplication; lives on the main thread.
 */
class SystemClipboard : public QObject
{
    Q_OBJECT
public:
    explicit SystemClipboard(QObject *parent = nullptr);
    ~SystemClipboard() override;

    /** What the clipboard poller watches. */
    Pasteboard *pasteboard() const;
    /** The sources in use, as the self-test lists them: "X11", "data-control (...)", "Qt". */
    QStringList sourceNames() const;
    /** The merged X11 and data-control clipboard, or nullptr when only Qt's own is used. */
    DesktopClipboard *desktopClipboard() const { return m_desktop.get(); }

    /**
     * One line for the waiting screen when copies made in the game cannot be seen (a
     * Wayland-only session without data-control), saying why and what to do; else empty.
     */
    QString blindSpotNotice() const;
    static QString waylandOnlyNotice();

private:
    std::unique_ptr<X11Clipboard> m_x11;
    std::unique_ptr<WaylandDataControl> m_dataControl;
    std::unique_ptr<DesktopClipboard> m_desktop;
    std::unique_ptr<QtPasteboard> m_qt;
};
