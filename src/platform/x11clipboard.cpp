// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/x11clipboard.h"

#include "platform/clipboardtext.h"
#include "platform/logging.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <array>
#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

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

} // namespace

struct X11Clipboard::Connection
{
    xcb_connection_t *c = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_window_t window = XCB_WINDOW_NONE; // the requestor: answers are written on it
    uint8_t xfixesFirstEvent = 0;
    xcb_atom_t clipboard = XCB_ATOM_NONE;
    xcb_atom_t activeWindow = XCB_ATOM_NONE;
    xcb_atom_t incr = XCB_ATOM_NONE;
    std::vector<xcb_atom_t> textTypes; // in the order they are asked for
    // One property per read in turn, so that the late answer to an abandoned read is told apart.
    std::array<xcb_atom_t, 4> properties{};
    std::unique_ptr<QSocketNotifier> notifier;

    ~Connection()
    {
        notifier.reset();
        if (c)
            xcb_disconnect(c);
    }
};

struct X11Clipboard::Read
{
    bool newOwner = false;
    uint32_t time = XCB_CURRENT_TIME;
    xcb_atom_t property = XCB_ATOM_NONE;
    size_t nextType = 0;
    xcb_atom_t askedType = XCB_ATOM_NONE;
};

std::unique_ptr<X11Clipboard> X11Clipboard::connect(QObject *parent)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return nullptr;
    auto connection = std::make_unique<Connection>();
    int screenNumber = 0;
    connection->c = xcb_connect(nullptr, &screenNumber);
    xcb_connection_t *c = connection->c;
    if (xcb_connection_has_error(c))
        return nullptr;
    const xcb_query_extension_reply_t *xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present) {
        qCWarning(lcApp, "The X display has no XFixes: its clipboard is read through Qt");
        return nullptr;
    }
    // XFixes answers nothing before its version has been asked.
    free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 1, 0), nullptr));
    connection->xfixesFirstEvent = xfixes->first_event;

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem <= 0)
        return nullptr;
    connection->root = screens.data->root;
    connection->window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, connection->window, connection->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screens.data->root_visual, 0, nullptr);
    connection->clipboard = internAtom(c, "CLIPBOARD");
    connection->activeWindow = internAtom(c, "_NET_ACTIVE_WINDOW");
    connection->incr = internAtom(c, "INCR");
    // X11's own UTF-8 type first: every owner that has text has it, and a slow owner is asked once.
    QList<QByteArray> types = ClipboardText::textTypes();
    types.move(types.indexOf("UTF8_STRING"), 0);
    for (const QByteArray &type : types)
        connection->textTypes.push_back(internAtom(c, type.constData()));
    for (size_t i = 0; i < connection->properties.size(); ++i)
        connection->properties[i] = internAtom(c, qPrintable(u"TESSIVAR_CLIPBOARD_%1"_s.arg(i)));

    xcb_xfixes_select_selection_input(c, connection->window, connection->clipboard,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    // Only this connection's interest in the root window changes; Qt's own stays as it is.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, connection->root, XCB_CW_EVENT_MASK, &mask);
    // One round trip: every change of owner from now on is reported.
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    if (xcb_connection_has_error(c))
        return nullptr;
    return std::unique_ptr<X11Clipboard>(new X11Clipboard(std::move(connection), parent));
}

X11Clipboard::X11Clipboard(std::unique_ptr<Connection> connection, QObject *parent)
    : ClipboardSource(parent), m_connection(std::move(connection))
{
    m_connection->notifier =
        std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection->c), QSocketNotifier::Read);
    QObject::connect(m_connection->notifier.get(), &QSocketNotifier::activated, this,
                     &X11Clipboard::readEvents);
    m_deadline.setSingleShot(true);
    QObject::connect(&m_deadline, &QTimer::timeout, this, [this] {
        qCWarning(lcApp, "The clipboard's owner sent no text within %d ms; the copy is skipped.",
                  ClipboardText::readDeadlineMs);
        m_read.reset();
        m_lateTextLeft = 0; // an owner this slow is asked again only when the active window changes
        if (m_readAgainAt)
            readAgain(*std::exchange(m_readAgainAt, std::nullopt));
    });
    m_lateText.setInterval(lateTextIntervalMs);
    QObject::connect(&m_lateText, &QTimer::timeout, this, [this] {
        if (m_lateTextLeft <= 0) {
            m_lateText.stop();
            return;
        }
        --m_lateTextLeft;
        readAgain(m_lastTime);
    });
    // Events read with earlier replies wait in the queue without waking the socket.
    QMetaObject::invokeMethod(this, &X11Clipboard::readEvents, Qt::QueuedConnection);
}

X11Clipboard::~X11Clipboard() = default;

QString X11Clipboard::name() const
{
    return u"X11"_s;
}

void X11Clipboard::readEvents()
{
    xcb_connection_t *c = m_connection->c;
    if (xcb_connection_has_error(c)) {
        if (m_connection->notifier->isEnabled())
            qCWarning(lcApp, "The connection to the X display broke: its clipboard is no longer read");
        m_connection->notifier->setEnabled(false);
        m_deadline.stop();
        m_lateText.stop();
        return;
    }
    while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == m_connection->xfixesFirstEvent + XCB_XFIXES_SELECTION_NOTIFY) {
            const auto *notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t *>(event);
            if (notify->selection == m_connection->clipboard)
                ownerChanged(notify->owner != XCB_WINDOW_NONE, notify->timestamp);
        } else if (type == XCB_SELECTION_NOTIFY) {
            const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event);
            if (notify->requestor == m_connection->window && notify->selection == m_connection->clipboard)
                selectionNotified(notify->property, notify->target);
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (notify->window == m_connection->root && notify->atom == m_connection->activeWindow &&
                m_hasOwnedSinceStart)
                readAgain(notify->time);
        }
        std::free(event);
    }
    xcb_flush(c);
}

void X11Clipboard::ownerChanged(bool hasOwner, uint32_t time)
{
    m_lastTime = time;
    m_lateText.stop();
    m_readAgainAt.reset();
    if (!hasOwner) {
        // The owner went away with its text: nothing to read, and no copy.
        m_read.reset();
        m_deadline.stop();
        m_lastText.reset();
        return;
    }
    m_hasOwnedSinceStart = true;
    startRead(true, time);
}

void X11Clipboard::readAgain(uint32_t time)
{
    if (time != XCB_CURRENT_TIME)
        m_lastTime = time;
    if (m_read) {
        // One question at a time: this one follows the read running now.
        m_readAgainAt = m_lastTime;
        return;
    }
    startRead(false, m_lastTime);
}

void X11Clipboard::startRead(bool newOwner, uint32_t time)
{
    // A new owner makes a running read pointless: its answer would be about the old copy.
    m_read = std::make_unique<Read>();
    m_read->newOwner = newOwner;
    m_read->time = time;
    const auto &properties = m_connection->properties;
    m_read->property = properties[m_propertyTurn++ % properties.size()];
    m_deadline.start(ClipboardText::readDeadlineMs);
    requestNextType();
}

void X11Clipboard::requestNextType()
{
    const std::vector<xcb_atom_t> &types = m_connection->textTypes;
    if (m_read->nextType >= types.size()) {
        finishRead(std::nullopt); // no text among the owner's types
        return;
    }
    m_read->askedType = types[m_read->nextType++];
    xcb_convert_selection(m_connection->c, m_connection->window, m_connection->clipboard, m_read->askedType,
                          m_read->property, m_read->time);
    xcb_flush(m_connection->c);
}

void X11Clipboard::selectionNotified(uint32_t property, uint32_t target)
{
    if (!m_read || target != m_read->askedType)
        return; // the answer to a read that was given up
    if (property == XCB_ATOM_NONE) {
        requestNextType(); // the owner has no text of this type
        return;
    }
    if (property != m_read->property)
        return;
    xcb_connection_t *c = m_connection->c;
    // The property is read whole or not at all: one word more than the most bytes tells a longer one.
    const uint32_t words = uint32_t(ClipboardText::maxBytes / 4 + 1);
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 1, m_connection->window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, words),
        nullptr));
    if (!reply || reply->type == m_connection->incr || reply->format != 8) {
        // Owners send in pieces (INCR) only what is far longer than any item.
        finishRead(std::nullopt);
        return;
    }
    const int length = xcb_get_property_value_length(reply.get());
    if (reply->bytes_after > 0 || length < 0 || length > ClipboardText::maxBytes) {
        qCInfo(lcApp, "The clipboard's text is over %lld bytes; the copy is skipped.",
               static_cast<long long>(ClipboardText::maxBytes));
        finishRead(std::nullopt);
        return;
    }
    finishRead(QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())), length));
}

void X11Clipboard::finishRead(std::optional<QByteArray> bytes)
{
    m_deadline.stop();
    const bool newOwner = m_read->newOwner;
    m_read.reset();
    const std::optional<QString> text = bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
    if (newOwner) {
        m_lastText = text;
        if (text) {
            Q_EMIT copied(*text);
        } else {
            // Wine can announce the copy before its text is there.
            m_lateTextLeft = lateTextTries;
            m_lateText.start();
        }
    } else if (text && text != m_lastText) {
        m_lastText = text;
        m_lateText.stop();
        Q_EMIT copied(*text);
    }
    if (m_readAgainAt)
        readAgain(*std::exchange(m_readAgainAt, std::nullopt));
}
