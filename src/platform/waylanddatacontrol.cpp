// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/waylanddatacontrol.h"

#include "platform/logging.h"
#include "platform/selectionreader.h"

#include "ext-data-control-v1-client-protocol.h"
#include "wlr-data-control-unstable-v1-client-protocol.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>

#include <wayland-client.h>

#include <cstring>
#include <functional>
#include <map>
#include <poll.h>

using namespace Qt::StringLiterals;

namespace {

// Bounds on what an offer may announce: a real one names a handful of short types.
constexpr int maxTypesPerOffer = 64;
// A longer type is dropped whole rather than cut short, so a truncated name is never stored.
constexpr size_t maxTypeLength = 256;
// Bounds each of the two round trips, the registry handshake in connect() and the first selection
// after the device is made, at one second each.
constexpr int handshakeMs = 1000;

// The two protocols have the same objects, requests and events; only their names differ.
struct ExtProtocol
{
    using Manager = ext_data_control_manager_v1;
    using Device = ext_data_control_device_v1;
    using Offer = ext_data_control_offer_v1;
    using DeviceListener = ext_data_control_device_v1_listener;
    using OfferListener = ext_data_control_offer_v1_listener;
    // The text protocol() returns, and so what sourceNames() shows in brackets.
    static constexpr const char *name = "ext-data-control-v1";
    static Device *getDevice(Manager *m, wl_seat *seat)
    {
        return ext_data_control_manager_v1_get_data_device(m, seat);
    }
    static void destroy(Manager *m) { ext_data_control_manager_v1_destroy(m); }
    static void destroy(Device *d) { ext_data_control_device_v1_destroy(d); }
    static void destroy(Offer *o) { ext_data_control_offer_v1_destroy(o); }
    static void receive(Offer *o, const char *type, int fd)
    {
        ext_data_control_offer_v1_receive(o, type, fd);
    }
    static void listen(Device *d, const DeviceListener *l, void *data)
    {
        ext_data_control_device_v1_add_listener(d, l, data);
    }
    static void listen(Offer *o, const OfferListener *l, void *data)
    {
        ext_data_control_offer_v1_add_listener(o, l, data);
    }
};

struct WlrProtocol
{
    using Manager = zwlr_data_control_manager_v1;
    using Device = zwlr_data_control_device_v1;
    using Offer = zwlr_data_control_offer_v1;
    using DeviceListener = zwlr_data_control_device_v1_listener;
    using OfferListener = zwlr_data_control_offer_v1_listener;
    static constexpr const char *name = "wlr-data-control-unstable-v1";
    static Device *getDevice(Manager *m, wl_seat *seat)
    {
        return zwlr_data_control_manager_v1_get_data_device(m, seat);
    }
    static void destroy(Manager *m) { zwlr_data_control_manager_v1_destroy(m); }
    static void destroy(Device *d) { zwlr_data_control_device_v1_destroy(d); }
    static void destroy(Offer *o) { zwlr_data_control_offer_v1_destroy(o); }
    static void receive(Offer *o, const char *type, int fd)
    {
        zwlr_data_control_offer_v1_receive(o, type, fd);
    }
    static void listen(Device *d, const DeviceListener *l, void *data)
    {
        zwlr_data_control_device_v1_add_listener(d, l, data);
    }
    static void listen(Offer *o, const OfferListener *l, void *data)
    {
        zwlr_data_control_offer_v1_add_listener(o, l, data);
    }
};

/** The seat's data device of one protocol: its offers, and each selection handed to the reader. */
class Device
{
public:
    virtual ~Device() = default;
    virtual const char *protocol() const = 0;
};

// One device for both protocols. The static listeners receive `this` as their user data and turn
// it back into the device with self().
template<typename P> class DeviceOf final : public Device
{
public:
    // Takes ownership of the manager, which the destructor destroys. The seat, display and reader
    // remain with the caller.
    DeviceOf(wl_display *display, typename P::Manager *manager, wl_seat *seat, SelectionReader *reader,
             std::function<void()> finished)
        : m_display(display), m_manager(manager), m_reader(reader), m_finished(std::move(finished))
    {
        m_device = P::getDevice(manager, seat);
        // The listener is attached before any dispatch, so the compositor's first offer and
        // selection, which follow device creation, are not missed.
        P::listen(m_device, &deviceListener, this);
    }
    // Every offer still tracked is destroyed, including the current selection's, which stays in
    // m_offers. Then the device goes, unless finished() already destroyed it, and then the
    // manager.
    ~DeviceOf() override
    {
        for (auto &[offer, types] : m_offers)
            P::destroy(offer);
        if (m_device)
            P::destroy(m_device);
        P::destroy(m_manager);
    }
    const char *protocol() const override { return P::name; }

private:
    static DeviceOf *self(void *data) { return static_cast<DeviceOf *>(data); }

    // An offer is destroyed only if it is still in the map. So each offer is destroyed at most
    // once, and a null offer or one never announced through dataOffer is left alone.
    void forget(typename P::Offer *offer)
    {
        if (offer && m_offers.erase(offer))
            P::destroy(offer);
    }

    static void dataOffer(void *data, typename P::Device *, typename P::Offer *offer)
    {
        // operator[] inserts an empty type list, and the offer is tracked from here until forget()
        // or the destructor.
        self(data)->m_offers[offer];
        // The offer gets the device as user data as well, which is how offered() finds the map.
        P::listen(offer, &offerListener, data);
    }
    static void offered(void *data, typename P::Offer *offer, const char *type)
    {
        const auto found = self(data)->m_offers.find(offer);
        // Types from an unknown offer, types past the 64th, and null or overlong names are
        // ignored.
        if (found == self(data)->m_offers.end() || found->second.size() >= maxTypesPerOffer || !type ||
            std::strlen(type) > maxTypeLength)
            return;
        found->second.append(QByteArray(type));
    }
    static void selection(void *data, typename P::Device *, typename P::Offer *offer)
    {
        DeviceOf *d = self(data);
        // The previous selection's offer is done with; this one stays until the next.
        d->forget(std::exchange(d->m_selection, offer));
        // A null offer means the clipboard was emptied; the reader drops any read still running.
        if (!offer) {
            d->m_reader->selectionCleared();
            return;
        }
        const auto found = d->m_offers.find(offer);
        // The list is copied, so a later change to the map cannot alter what the reader received.
        const QList<QByteArray> types = found == d->m_offers.end() ? QList<QByteArray>() : found->second;
        // The offer is captured by pointer. It stays alive as m_selection until the next selection
        // event, and selectionChanged() calls receive at once or never.
        d->m_reader->selectionChanged(types, [d, offer](const QByteArray &type, int fd) {
            P::receive(offer, type.constData(), fd);
            wl_display_flush(d->m_display); // the fd must be on its way before it is closed here
        });
    }
    static void primarySelection(void *data, typename P::Device *, typename P::Offer *offer)
    {
        // Primary-selection offers are destroyed as soon as they are named; a null offer is
        // ignored by forget().
        self(data)->forget(offer); // the middle-click selection is not where the game copies
    }
    static void finished(void *data, typename P::Device *)
    {
        DeviceOf *d = self(data);
        // The device pointer is nulled so the destructor does not destroy it a second time. The
        // manager and offers stay until the destructor.
        P::destroy(std::exchange(d->m_device, nullptr));
        // This runs the callback WaylandDataControl supplied, which queues stop().
        d->m_finished();
    }

    // Members follow the protocols' event order: data_offer, selection, finished,
    // primary_selection. Both protocols share that order, so the same list serves both.
    static constexpr
        typename P::DeviceListener deviceListener = {&dataOffer, &selection, &finished, &primarySelection};
    static constexpr typename P::OfferListener offerListener = {&offered};

    wl_display *m_display;
    typename P::Manager *m_manager;
    typename P::Device *m_device = nullptr;
    typename P::Offer *m_selection = nullptr;
    SelectionReader *m_reader;
    std::function<void()> m_finished;
    // Keyed by the offer pointer the compositor handed out; each value holds the types that offer
    // announced.
    std::map<typename P::Offer *, QList<QByteArray>> m_offers;
};

// What the registry offers, gathered during the handshake.
struct Globals
{
    wl_registry *registry = nullptr;
    wl_seat *seat = nullptr;
    ext_data_control_manager_v1 *ext = nullptr;
    zwlr_data_control_manager_v1 *wlr = nullptr;
};

// Binds only the first object of each interface, and always at version 1, which both managers and
// the seat accept.
void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    auto *g = static_cast<Globals *>(data);
    const auto is = [interface](const wl_interface &i) { return std::strcmp(interface, i.name) == 0; };
    // Version 1 of each is all this needs; the first seat is the player's.
    if (is(wl_seat_interface) && !g->seat)
        g->seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (is(ext_data_control_manager_v1_interface) && !g->ext && version >= 1)
        g->ext = static_cast<ext_data_control_manager_v1 *>(
            wl_registry_bind(registry, name, &ext_data_control_manager_v1_interface, 1));
    else if (is(zwlr_data_control_manager_v1_interface) && !g->wlr && version >= 1)
        g->wlr = static_cast<zwlr_data_control_manager_v1 *>(
            wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, 1));
}
// A removed global is ignored; objects already bound stay as they are.
void globalRemoved(void *, wl_registry *, uint32_t) {}
const wl_registry_listener registryListener = {&global, &globalRemoved};

void syncDone(void *data, wl_callback *, uint32_t)
{
    *static_cast<bool *>(data) = true;
}
const wl_callback_listener syncListener = {&syncDone};

// A round trip that gives up after the deadline instead of waiting on a compositor that hangs.
bool roundTrip(wl_display *display, int ms)
{
    // done lives on this stack frame. The callback is destroyed before returning, so syncDone
    // cannot write to it afterwards.
    bool done = false;
    wl_callback *callback = wl_display_sync(display);
    wl_callback_add_listener(callback, &syncListener, &done);
    const QDeadlineTimer deadline(ms);
    while (!done && !deadline.hasExpired()) {
        // prepare_read refuses while events are already queued. Those events are dispatched first,
        // as libwayland's read sequence requires.
        while (wl_display_prepare_read(display) != 0)
            wl_display_dispatch_pending(display);
        // This sends the sync request and any registry or device requests made before it.
        wl_display_flush(display);
        pollfd fd{wl_display_get_fd(display), POLLIN, 0};
        // remainingTime() is 0 once the deadline has passed, so poll returns at once and the loop
        // ends on its next check.
        if (::poll(&fd, 1, int(deadline.remainingTime())) > 0) {
            if (wl_display_read_events(display) < 0)
                break;
        } else {
            // On a timeout or a poll error the prepared read must be cancelled to balance
            // prepare_read.
            wl_display_cancel_read(display);
        }
        // This runs global() and syncDone() for whatever has been read.
        wl_display_dispatch_pending(display);
    }
    wl_callback_destroy(callback);
    // A protocol error fails the trip even when the sync came back.
    return done && wl_display_get_error(display) == 0;
}

} // namespace

// Owns every Wayland object of the source. The destructor releases them from the device down to
// the display, so nothing outlives what it was made from.
struct WaylandDataControl::Connection
{
    wl_display *display = nullptr;
    Globals globals;
    std::unique_ptr<Device> device;
    std::unique_ptr<QSocketNotifier> notifier;

    ~Connection()
    {
        // The notifier goes first so it never watches the socket of a disconnected display.
        notifier.reset();
        // The device takes its manager and offers with it before the seat and the display go.
        device.reset();
        // The manager of the protocol not in use was never handed to a device.
        if (globals.ext)
            ext_data_control_manager_v1_destroy(globals.ext);
        if (globals.wlr)
            zwlr_data_control_manager_v1_destroy(globals.wlr);
        if (globals.seat)
            wl_seat_destroy(globals.seat);
        if (globals.registry)
            wl_registry_destroy(globals.registry);
        if (display) {
            wl_display_flush(display);
            wl_display_disconnect(display);
        }
    }
};

std::unique_ptr<WaylandDataControl> WaylandDataControl::connect(QObject *parent)
{
    // wl_display_connect(nullptr) would otherwise try a default socket name; an empty variable
    // means no Wayland session is assumed.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return nullptr;
    auto connection = std::make_unique<Connection>();
    connection->display = wl_display_connect(nullptr);
    if (!connection->display)
        return nullptr;
    Globals &globals = connection->globals;
    globals.registry = wl_display_get_registry(connection->display);
    wl_registry_add_listener(globals.registry, &registryListener, &globals);
    // Returning here drops the connection, and its destructor releases whatever the handshake
    // bound.
    if (!roundTrip(connection->display, handshakeMs)) {
        qCWarning(lcApp, "The Wayland compositor did not answer: copies are read without data-control");
        return nullptr;
    }
    // Both a seat and at least one manager are needed to make a device.
    if (!globals.seat || (!globals.ext && !globals.wlr)) {
        qCInfo(lcApp, "The Wayland compositor offers no data-control: copies are read without it");
        return nullptr;
    }
    return std::unique_ptr<WaylandDataControl>(new WaylandDataControl(std::move(connection), parent));
}

WaylandDataControl::WaylandDataControl(std::unique_ptr<Connection> connection, QObject *parent)
    : ClipboardSource(parent), m_reader(std::make_unique<SelectionReader>()),
      m_connection(std::move(connection))
{
    QObject::connect(m_reader.get(), &SelectionReader::copied, this, &ClipboardSource::copied);
    Globals &globals = m_connection->globals;
    // The device's finished event arrives inside Wayland dispatch, so stop() is queued to run
    // later from the event loop.
    const auto finished = [this] {
        QMetaObject::invokeMethod(
            this, [this] { stop("The compositor ended the data-control device"); }, Qt::QueuedConnection);
    };
    // The ext manager wins when both are offered. The unused one stays in globals for Connection's
    // destructor.
    if (globals.ext) {
        // std::exchange clears globals.ext, so Connection's destructor does not destroy a manager
        // the device now owns.
        m_connection->device = std::make_unique<DeviceOf<ExtProtocol>>(
            m_connection->display, std::exchange(globals.ext, nullptr), globals.seat, m_reader.get(),
            finished);
    } else {
        m_connection->device = std::make_unique<DeviceOf<WlrProtocol>>(
            m_connection->display, std::exchange(globals.wlr, nullptr), globals.seat, m_reader.get(),
            finished);
    }
    // The compositor describes the selection it has as soon as the device exists: once that has
    // come, what follows are copies.
    (void)roundTrip(m_connection->display, handshakeMs);
    // Selections dispatched during the round trip above were the clipboard at connection time and
    // were not read.
    m_reader->watchFromNow();
    // The notifier is made only after the handshake, since roundTrip() reads the socket by itself.
    m_connection->notifier =
        std::make_unique<QSocketNotifier>(wl_display_get_fd(m_connection->display), QSocketNotifier::Read);
    QObject::connect(m_connection->notifier.get(), &QSocketNotifier::activated, this,
                     &WaylandDataControl::readEvents);
    // Events read during the handshake wait in the queue without waking the socket.
    QMetaObject::invokeMethod(this, &WaylandDataControl::readEvents, Qt::QueuedConnection);
}

WaylandDataControl::~WaylandDataControl() = default;

QString WaylandDataControl::name() const
{
    return u"data-control"_s;
}

// This is empty only when there is no connection or device.
QString WaylandDataControl::protocol() const
{
    return m_connection && m_connection->device ? QString::fromLatin1(m_connection->device->protocol())
                                                : QString();
}

void WaylandDataControl::readEvents()
{
    // A disabled notifier means stop() has run, so queued calls after that do nothing.
    if (!m_connection || !m_connection->notifier->isEnabled())
        return;
    wl_display *display = m_connection->display;
    // A nonzero result means events are already queued; they are dispatched without reading.
    if (wl_display_prepare_read(display) == 0) {
        // Only what has arrived is read: the socket is never waited on.
        if (wl_display_read_events(display) < 0) {
            stop("The connection to the Wayland compositor broke");
            return;
        }
    }
    wl_display_dispatch_pending(display);
    // This sends requests the handlers made, such as offer destruction.
    wl_display_flush(display);
    if (wl_display_get_error(display) != 0)
        stop("The connection to the Wayland compositor failed");
}

void WaylandDataControl::stop(const char *why)
{
    // Only the first stop() logs and disables the notifier; the connection itself stays until
    // destruction.
    if (!m_connection->notifier->isEnabled())
        return;
    qCWarning(lcApp, "%s: copies made in Wayland programs are no longer seen", why);
    m_connection->notifier->setEnabled(false);
}
