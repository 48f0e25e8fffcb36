// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/testclipboardowner.h"

#include <QSocketNotifier>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// Keeps the X11 types out of the header: the connection, the owner's hidden 1×1 window, the three
// atoms the answers use, and the notifier on the connection's socket.
struct TestClipboardOwner::Connection
{
    xcb_connection_t *c = nullptr;
    xcb_window_t window = XCB_WINDOW_NONE;
    xcb_atom_t clipboard = XCB_ATOM_NONE;
    xcb_atom_t targets = XCB_ATOM_NONE;
    xcb_atom_t utf8 = XCB_ATOM_NONE;
    std::unique_ptr<QSocketNotifier> notifier;

    xcb_atom_t atom(const char *name)
    {
        auto *reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }
    // The notifier goes first, so it no longer watches the socket that xcb_disconnect closes.
    ~Connection()
    {
        notifier.reset();
        xcb_disconnect(c);
    }
};

TestClipboardOwner::TestClipboardOwner() : m_connection(std::make_unique<Connection>())
{
    Connection &x = *m_connection;
    x.c = xcb_connect(nullptr, nullptr);
    // On a failed connection nothing else is set up, and isConnected reports false.
    if (xcb_connection_has_error(x.c))
        return;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x.c)).data;
    x.window = xcb_generate_id(x.c);
    xcb_create_window(x.c, XCB_COPY_FROM_PARENT, x.window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    x.clipboard = x.atom("CLIPBOARD");
    x.targets = x.atom("TARGETS");
    x.utf8 = x.atom("UTF8_STRING");
    // Events are read from Qt's event loop whenever the X connection's socket becomes readable, so
    // no extra thread is needed.
    x.notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(x.c), QSocketNotifier::Read);
    connect(x.notifier.get(), &QSocketNotifier::activated, this, &TestClipboardOwner::readEvents);
    xcb_flush(x.c);
}

TestClipboardOwner::~TestClipboardOwner() = default;

bool TestClipboardOwner::isConnected() const
{
    return !xcb_connection_has_error(m_connection->c);
}

void TestClipboardOwner::take()
{
    // XCB_CURRENT_TIME lets the server stamp the change of owner with its own time.
    xcb_set_selection_owner(m_connection->c, m_connection->window, m_connection->clipboard, XCB_CURRENT_TIME);
    xcb_flush(m_connection->c);
}

void TestClipboardOwner::readEvents()
{
    // Drains every queued event, because one readable signal may cover several events and xcb
    // buffers what it has already read.
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection->c)) {
        // The high bit marks an event sent by another client, so it is masked off before the type
        // is compared.
        if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
            const auto *request = reinterpret_cast<const xcb_selection_request_event_t *>(event);
            // The fields are copied because the event is freed at the end of this loop, before a
            // delayed answer runs.
            const uint32_t requestor = request->requestor, target = request->target,
                           property = request->property, time = request->time;
            if (m_delayMs > 0)
                // A precise timer: a coarse one may fire up to 5 % early.
                QTimer::singleShot(m_delayMs, Qt::PreciseTimer, this,
                                   [=, this] { answer(requestor, target, property, time); });
            else
                answer(requestor, target, property, time);
        }
        std::free(event);
    }
}

void TestClipboardOwner::answer(uint32_t requestor, uint32_t target, uint32_t property, uint32_t time)
{
    Connection &x = *m_connection;
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = time;
    notify.requestor = requestor;
    notify.selection = x.clipboard;
    notify.target = target;
    // NONE stays as the property unless a branch fills it in, which tells the requestor the
    // conversion was refused. That happens for any other target, or for UTF8_STRING while no text
    // is set.
    notify.property = XCB_ATOM_NONE;
    if (target == x.targets) {
        const xcb_atom_t types[] = {x.targets, x.utf8};
        // TARGETS is answered with two 32-bit atoms: TARGETS itself and UTF8_STRING.
        xcb_change_property(x.c, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM, 32, 2, types);
        notify.property = property;
    } else if (target == x.utf8 && m_text) {
        xcb_change_property(x.c, XCB_PROP_MODE_REPLACE, requestor, property, x.utf8, 8,
                            uint32_t(m_text->size()), m_text->constData());
        notify.property = property;
    }
    xcb_send_event(x.c, 0, requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&notify));
    xcb_flush(x.c);
    // Refusals count as answered too.
    ++m_answered;
}
