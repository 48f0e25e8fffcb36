// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/systemclipboard.h"

#include "platform/desktopclipboard.h"
#include "platform/qtpasteboard.h"
#include "platform/waylanddatacontrol.h"
#include "platform/x11clipboard.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

SystemClipboard::SystemClipboard(QObject *parent)
    : QObject(parent), m_x11(X11Clipboard::connect()), m_dataControl(WaylandDataControl::connect())
{
    // Qt's clipboard is used only when both connect() calls returned null. So exactly one of
    // m_desktop and m_qt is set, and pasteboard() never returns null.
    if (m_x11 || m_dataControl) {
        m_desktop = std::make_unique<DesktopClipboard>();
        // The casts give the braced list one element type; either pointer may be null and is
        // skipped.
        for (ClipboardSource *source : {static_cast<ClipboardSource *>(m_x11.get()),
                                        static_cast<ClipboardSource *>(m_dataControl.get())}) {
            if (source)
                m_desktop->addSource(source);
        }
    } else {
        m_qt = std::make_unique<QtPasteboard>(QGuiApplication::clipboard(),
                                              QtPasteboard::platformAnnouncesChanges());
    }
}

SystemClipboard::~SystemClipboard() = default;

Pasteboard *SystemClipboard::pasteboard() const
{
    if (m_desktop)
        return m_desktop.get();
    return m_qt.get();
}

QStringList SystemClipboard::sourceNames() const
{
    QStringList names;
    if (m_x11)
        names.append(m_x11->name());
    // For example "data-control (ext-data-control-v1)"; the protocol name comes from the device
    // that was made.
    if (m_dataControl)
        names.append(u"%1 (%2)"_s.arg(m_dataControl->name(), m_dataControl->protocol()));
    if (m_qt)
        names.append(u"Qt"_s);
    return names;
}

QString SystemClipboard::blindSpotNotice() const
{
    // Only the Qt fallback running on the "wayland" platform is blind. With X11 or data-control
    // present, or on any other Qt platform, the result is an empty string.
    return m_qt && QGuiApplication::platformName() == u"wayland" ? waylandOnlyNotice() : QString();
}

QString SystemClipboard::waylandOnlyNotice()
{
    return u"On this Wayland desktop Tessivar sees copies only while its window has the focus: "
           u"run the game through XWayland, as Proton does by default."_s;
}
