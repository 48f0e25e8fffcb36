// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "app/appsettings.h"
#include "app/clipboardpoller.h"
#include "desktop/donationservice.h"
#include "desktop/updatermanager.h"
#include "platform/systemclipboard.h"
#include "platform/urlopener.h"
#include "views/iconnetwork.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QQmlApplicationEngine>

#include <memory>
#include <optional>

class AppViewModel;
class PoEDatabase;
class ForegroundApps;
class QQuickWindow;
class WindowAccessor;

/**
 * Tessivar's start-up, in order: the bundled fonts, the game database (a failure is logged
 * and the window opens all the same), the one view model over the shared trade and league
 * repositories and the clipboard poller, then the main window (placed where the player left
 * it, floating by the rule) with its settings window. Everything lives as long as this.
 */
class TessivarApp : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        std::optional<QString> dataDirectory;
        /** Print timing and search events on standard output (for tests and benchmarks). */
        bool trace = false;
    };

    explicit TessivarApp(const Options &options, QObject *parent = nullptr);
    /** The first two steps of start-up: the bundled fonts and the program's one game database. */
    static const PoEDatabase &loadResources(const Options &options);
    ~TessivarApp() override;

    /** The main window, or nullptr when the views failed to load. */
    QQuickWindow *window() const { return m_window; }
    QQmlApplicationEngine &engine() { return *m_engine; }
    UpdaterManager &updater() { return m_updater; }
    const SystemClipboard &clipboard() const { return m_clipboard; }

    /** Brings the window to the front: a second start of Tessivar asked for it. */
    void raise();

private:
    void traceEvents();
    bool m_trace = false;

    const PoEDatabase &m_database;
    AppSettings m_settings;
    DesktopUrlOpener m_urlOpener;
    // The update feed and the donation service; the trade client has its own.
    QNetworkAccessManager m_network;
    UpdaterManager m_updater{&m_network, &m_urlOpener};
    DonationService m_donation{&m_network, &m_urlOpener};
    SystemClipboard m_clipboard;
    ClipboardPoller m_poller;
    IconNetworkFactory m_pictures;
    ForegroundApps *m_foreground = nullptr;
    std::unique_ptr<AppViewModel> m_viewModel;
    std::unique_ptr<QQmlApplicationEngine> m_engine = std::make_unique<QQmlApplicationEngine>();
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<WindowAccessor> m_windowAccessor;
};
