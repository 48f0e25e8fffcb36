// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "tessivar/tessivarapp.h"

#include "app/appviewmodel.h"
#include "data/poedatabase.h"
#include "platform/desktopclipboard.h"
#include "platform/foregroundapps.h"
#include "platform/gamescopeoverlay.h"
#include "platform/logging.h"
#include "tessivar/bundledfontregistrar.h"
#include "tessivar/windowaccessor.h"
#include "trade/leaguerepository.h"
#include "trade/poetradeapi.h"
#include "trade/poetraderepository.h"
#include "views/viewsengine.h"
#include "views/viewservices.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>
#include <ctime>

using namespace Qt::StringLiterals;

TessivarApp::TessivarApp(const Options &options, QObject *parent)
    : QObject(parent), m_database(loadResources(options)), m_poller(m_clipboard.pasteboard(), m_database),
      m_pictures(IconNetworkFactory::defaultCacheDirectory())
{
    m_viewModel = std::make_unique<AppViewModel>(
        m_database, std::make_shared<PoETradeRepository>(PoETradeAPI::shared(), m_database),
        LeagueRepository::shared(), &m_poller, &m_urlOpener);
    m_viewModel->setClipboardNotice(m_clipboard.blindSpotNotice());
    ViewServices::set({m_viewModel.get(), &m_settings, &m_database, &m_updater, &m_donation});
    m_trace = options.trace;
    if (m_trace)
        traceEvents();

    m_window = ViewsEngine::loadMainWindow(*m_engine, &m_pictures);
    if (!m_window)
        return;
    // Under gamescope the window shows only as an overlay; it is marked before it is first shown.
    if (GamescopeOverlay::isUnderGamescope())
        GamescopeOverlay::mark(m_window);
    m_foreground = ForegroundApps::create(this);
    m_windowAccessor = std::make_unique<WindowAccessor>(m_window, &m_settings, m_foreground);
    m_windowAccessor->show();
}

const PoEDatabase &TessivarApp::loadResources(const Options &options)
{
    BundledFontRegistrar::registerFonts();
    PoEDatabase &database = PoEDatabase::shared();
    try {
        database.load(options.dataDirectory);
    } catch (const Error &error) {
        // The window opens all the same; what needs the data finds nothing.
        qCCritical(lcApp, "Failed to load POE database: %s", qUtf8Printable(error.description()));
    }
    return database;
}

TessivarApp::~TessivarApp()
{
    ViewServices::set({});
    m_windowAccessor.reset(); // keeps the frame while the window still exists
    m_engine.reset();         // the views go before what they show
    m_viewModel.reset();      // cancels a search or league load still running
    // Cancelled requests finish through the event loop, which has stopped: let them end here,
    // so that nothing is left waiting when the process ends.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

namespace {
void trace(const QString &line)
{
    std::fprintf(stdout, "%s %lld\n", qUtf8Printable(line), qint64(QDateTime::currentMSecsSinceEpoch()));
    std::fflush(stdout);
}
} // namespace

void TessivarApp::raise()
{
    if (!m_window)
        return;
    m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
    if (m_trace)
        trace(u"window-raised"_s);
}

void TessivarApp::traceEvents()
{
    // Lines of "event [details] milliseconds-since-the-epoch", for the end-to-end test and the benchmarks.
    trace(u"clipboard-sources "_s + m_clipboard.sourceNames().join(u", "_s));
    if (DesktopClipboard *desktop = m_clipboard.desktopClipboard()) {
        connect(desktop, &DesktopClipboard::sourceCopied, this, [](const QString &source, bool counted) {
            trace(u"clipboard-read source=%1 counted=%2"_s.arg(source).arg(int(counted)));
        });
    }
    connect(&m_poller, &ClipboardPollerType::itemDetected, this,
            [](const ParsedItem &item) { trace(u"item-detected "_s + item.name); });
    connect(m_viewModel.get(), &AppViewModel::searchFinished, this, [this](bool succeeded) {
        const int rows = m_viewModel->priceListings()->rowCount();
        trace(u"search-finished ok=%1 rows=%2 total=%3"_s.arg(int(succeeded))
                  .arg(rows)
                  .arg(m_viewModel->totalResultsCount()));
        if (!m_window)
            return;
        connect(
            m_window, &QQuickWindow::frameSwapped, this,
            [rows] { trace(u"table-shown rows=%1"_s.arg(rows)); }, Qt::SingleShotConnection);
    });
    connect(
        m_engine.get(), &QQmlApplicationEngine::objectCreated, this,
        [this](QObject *object) {
            if (auto *window = qobject_cast<QQuickWindow *>(object))
                connect(
                    window, &QQuickWindow::frameSwapped, this,
                    [] {
                        // CPU time spent so far (all threads): unlike the clock, it does not grow
                        // when other programs load the machine.
                        const auto cpuMs = qint64(std::clock()) * 1000 / CLOCKS_PER_SEC;
                        trace(u"first-frame cpu-ms=%1"_s.arg(cpuMs));
                    },
                    Qt::SingleShotConnection);
        },
        Qt::SingleShotConnection);
}
