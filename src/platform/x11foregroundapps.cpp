// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/x11foregroundapps.h"

#include "platform/logging.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Longest property read, in 32-bit units: titles and class names are far shorter.
constexpr uint32_t maxPropertyWords = 1024;

struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template<typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The property's bytes when it has the given type (any type for XCB_GET_PROPERTY_TYPE_ANY) and
// format; nullopt when it is missing or of another kind.
std::optional<QByteArray> readProperty(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property,
                                       xcb_atom_t type, uint8_t format)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, type, 0, maxPropertyWords), nullptr));
    if (!reply || reply->type == xcb_atom_t(XCB_ATOM_NONE) || reply->format != format)
        return std::nullopt;
    const int length = xcb_get_property_value_length(reply.get());
    if (length < 0)
        return std::nullopt;
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())), length);
}

std::optional<uint32_t> readCardinalOrWindow(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property,
                                             xcb_atom_t type)
{
    const std::optional<QByteArray> bytes = readProperty(c, window, property, type, 32);
    if (!bytes || bytes->size() < qsizetype(sizeof(uint32_t)))
        return std::nullopt;
    uint32_t value = 0;
    std::memcpy(&value, bytes->constData(), sizeof value);
    return value;
}

} // namespace

struct X11ForegroundApps::Connection
{
    xcb_connection_t *c = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t activeWindow = XCB_ATOM_NONE;
    xcb_atom_t netWmName = XCB_ATOM_NONE;
    xcb_atom_t netWmPid = XCB_ATOM_NONE;
    xcb_atom_t utf8String = XCB_ATOM_NONE;
    std::unique_ptr<QSocketNotifier> notifier;

    ~Connection()
    {
        notifier.reset();
        if (c)
            xcb_disconnect(c);
    }
};

std::unique_ptr<X11ForegroundApps> X11ForegroundApps::connect(QObject *parent)
{
    auto connection = std::make_unique<Connection>();
    int screenNumber = 0;
    connection->c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection->c)) {
        qCWarning(lcApp, "Cannot reach the X display to follow the active window");
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection->c));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem <= 0)
        return nullptr;
    connection->root = screens.data->root;
    connection->activeWindow = internAtom(connection->c, "_NET_ACTIVE_WINDOW");
    connection->netWmName = internAtom(connection->c, "_NET_WM_NAME");
    connection->netWmPid = internAtom(connection->c, "_NET_WM_PID");
    connection->utf8String = internAtom(connection->c, "UTF8_STRING");

    // Only this connection's interest in the root window changes; Qt's own stays as it is.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection->c, connection->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection->c);
    return std::unique_ptr<X11ForegroundApps>(new X11ForegroundApps(std::move(connection), parent));
}

X11ForegroundApps::X11ForegroundApps(std::unique_ptr<Connection> connection, QObject *parent)
    : ForegroundApps(parent), m_connection(std::move(connection))
{
    m_connection->notifier =
        std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection->c), QSocketNotifier::Read);
    QObject::connect(m_connection->notifier.get(), &QSocketNotifier::activated, this,
                     &X11ForegroundApps::readEvents);
    refresh();
}

X11ForegroundApps::~X11ForegroundApps() = default;

void X11ForegroundApps::readEvents()
{
    xcb_connection_t *c = m_connection->c;
    if (xcb_connection_has_error(c)) {
        m_connection->notifier->setEnabled(false);
        return;
    }
    // Replies read during refresh() can leave further events queued; they are taken here too.
    bool activeChanged = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (notify->window == m_connection->root && notify->atom == m_connection->activeWindow)
                activeChanged = true;
        }
        std::free(event);
    }
    if (activeChanged)
        refresh();
}

void X11ForegroundApps::refresh()
{
    xcb_connection_t *c = m_connection->c;
    std::optional<ForegroundApp> app;
    const std::optional<uint32_t> window =
        readCardinalOrWindow(c, m_connection->root, m_connection->activeWindow, XCB_ATOM_WINDOW);
    if (window && *window != XCB_WINDOW_NONE) {
        ForegroundApp found;
        // WM_CLASS: the instance name and the class name, each ending in a NUL.
        if (const auto wmClass = readProperty(c, *window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8)) {
            QList<QByteArray> parts = wmClass->split('\0');
            parts.removeAll(QByteArray());
            found.className = QString::fromLatin1(parts.join(' '));
        }
        if (const auto name = readProperty(c, *window, m_connection->netWmName, m_connection->utf8String, 8))
            found.title = QString::fromUtf8(*name);
        else if (const auto legacy = readProperty(c, *window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8))
            found.title = QString::fromLatin1(*legacy);
        const std::optional<uint32_t> pid =
            readCardinalOrWindow(c, *window, m_connection->netWmPid, XCB_ATOM_CARDINAL);
        found.isOwn = pid && qint64(*pid) == QCoreApplication::applicationPid();
        app = std::move(found);
    }
    if (app != m_current) {
        m_current = std::move(app);
        Q_EMIT changed();
    }
    // Events that came in while the replies were read are already queued: no socket wake-up
    // announces them.
    QMetaObject::invokeMethod(this, &X11ForegroundApps::readEvents, Qt::QueuedConnection);
}
