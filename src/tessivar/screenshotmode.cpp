// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "tessivar/screenshotmode.h"

#include "app/appsettings.h"
#include "app/appviewmodel.h"
#include "app/clipboardpoller.h"
#include "data/poedatabase.h"
#include "desktop/donationservice.h"
#include "desktop/updatermanager.h"
#include "item/itemparser.h"
#include "platform/urlopener.h"
#include "tessivar/screenshotscenes.h"
#include "trade/mockleaguerepository.h"
#include "views/iconnetwork.h"
#include "views/viewsengine.h"
#include "views/viewservices.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Searches end at once, the way the scene says; a divine is worth 160 chaos.
class StagedTradeRepository : public PoETradeRepositoryType
{
public:
    // Every search gets this answer; an empty TradeResult until a scene sets one.
    std::variant<TradeResult, std::exception_ptr> answer = TradeResult{};

    QCoro::Task<TradeResult> searchAndFetch(ParsedItem, QString, QSet<QString>, SearchOptions,
                                            CancellationToken) override
    {
        // The exception is rethrown inside the coroutine, so it reaches whoever awaits the task
        // rather than the caller that started it.
        if (auto *error = std::get_if<std::exception_ptr>(&answer))
            std::rethrow_exception(*error);
        co_return std::get<TradeResult>(answer);
    }
    QCoro::Task<QString> createTargetedQuery(TradeFetchResult::ItemListing, ParsedItem, QString,
                                             QSet<QString>, SearchOptions, CancellationToken) override
    {
        // Targeted queries always yield an empty string.
        co_return QString();
    }
    QCoro::Task<std::optional<double>> divineInChaos(QString, CancellationToken) override
    {
        co_return 160.0; // what the scenes' divine prices are worth
    }
};

// The update check finds what the scene announces, at once.
class StagedUpdater : public Updater
{
public:
    // Keeps the delegate and driver that UpdaterManager hands to the factory; it does not own
    // them.
    StagedUpdater(UpdaterDelegate *delegate, UpdaterUserDriver *userDriver)
        : m_delegate(delegate), m_userDriver(userDriver)
    {}
    // Set by the stage before a check; while empty, every check finds no update.
    std::optional<AppcastItem> update;

    // A background check only informs the delegate, while checkForUpdates also shows the result to
    // the user.
    void checkForUpdateInformation() override { report(false); }
    void checkForUpdates() override { report(true); }

private:
    void report(bool show)
    {
        if (update) {
            m_delegate->didFindValidUpdate(*update);
            if (show)
                m_userDriver->showUpdateFound(*update);
        } else {
            m_delegate->didNotFindUpdate();
            if (show)
                m_userDriver->showUpToDate();
        }
        // Every cycle ends with didFinishUpdateCycle and no error, whether or not an update was
        // found.
        m_delegate->didFinishUpdateCycle(std::nullopt);
    }

    UpdaterDelegate *m_delegate;
    UpdaterUserDriver *m_userDriver;
};

class Stage : public ScreenshotStage
{
public:
    // All members refer to objects in writeScene's frame. The updater is held as a reference to
    // the pointer, so the stage sees the StagedUpdater whenever UpdaterManager creates it.
    Stage(AppViewModel &vm, MockClipboardPoller &poller, StagedTradeRepository &trade,
          UpdaterManager &updates, StagedUpdater *&updater)
        : m_vm(vm), m_poller(poller), m_trade(trade), m_updates(updates), m_updater(updater)
    {}
    AppViewModel &viewModel() override { return m_vm; }
    void copyItem(const QString &itemText) override
    {
        // Scene text goes through the same parser and database as a real copy; text that does not
        // parse is reported, and the scene carries on.
        if (std::optional<ParsedItem> item = ItemParser(PoEDatabase::shared()).parse(itemText))
            m_vm.handleNewItem(*item);
        else
            std::fprintf(stderr, "tessivar --screenshot: a scene's item text is not an item\n");
        // Polling is started whether or not the text parsed.
        m_poller.startPolling();
    }
    void answerSearchesWith(std::variant<TradeResult, std::exception_ptr> answer) override
    {
        m_trade.answer = std::move(answer);
    }
    void announceUpdate(const QString &version, const QString &releaseNotes) override
    {
        if (!m_updater)
            return; // the waiting screen has not started the check
        AppcastItem item;
        item.versionString = item.displayVersionString = version;
        // A version string that does not parse becomes a default AppVersion.
        item.version = AppVersion::parse(version).value_or(AppVersion());
        item.itemDescription = releaseNotes;
        item.fileURL = QUrl(u"https://example.org/tessivar_%1_amd64.deb"_s.arg(version));
        item.releaseNotesURL = QUrl(u"https://example.org/releases/%1"_s.arg(version));
        m_updater->update = item;
        // Runs a background check at once, so the delegate learns of the update without a dialog
        // being shown.
        m_updater->checkForUpdateInformation();
    }
    void openUpdateDialog() override { m_updates.checkForUpdates(); }

private:
    AppViewModel &m_vm;
    MockClipboardPoller &m_poller;
    StagedTradeRepository &m_trade;
    UpdaterManager &m_updates;
    StagedUpdater *&m_updater;
};

// Fixes the palette for each picture so it does not depend on the desktop's theme; the light
// palette is derived from a single colour.
QPalette palette(bool dark)
{
    if (!dark)
        return QPalette(QColor(239, 239, 239));
    QPalette p(QColor(53, 53, 53), QColor(43, 43, 43));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(32, 32, 32));
    p.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    p.setColor(QPalette::Highlight, QColor(47, 127, 216));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(140, 140, 140));
    p.setColor(QPalette::ToolTipBase, QColor(32, 32, 32));
    p.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    return p;
}

// Lets loads, layouts and (failed) picture fetches finish.
void settle(const std::function<bool()> &done)
{
    // Pumps events in slices of up to 20 ms until done() holds or 5 s pass, then always runs 250
    // ms more; a timeout is not reported, and the caller goes on.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QEventLoop loop;
    QTimer::singleShot(250, &loop, &QEventLoop::quit);
    loop.exec();
}

bool writeScene(const ScreenshotScene &scene, const QDir &directory, IconNetworkFactory &pictures,
                AppSettings &settings)
{
    // Set before the window loads, so the views start out with the scene's colours.
    QGuiApplication::setPalette(palette(scene.dark));
    MockClipboardPoller poller;
    RecordingUrlOpener opener;
    // Each scene gets its own view model, poller, repositories and updater; only the settings and
    // the picture factory carry over between scenes.
    auto trade = std::make_shared<StagedTradeRepository>();
    auto leagues = std::make_shared<MockLeagueRepository>(
        QList<LeagueOption>{{u"Mirage"_s, true}, {u"Hardcore Mirage"_s, true}, {u"Standard"_s, true}});
    AppViewModel vm(PoEDatabase::shared(), trade, leagues, &poller, &opener);
    // Stays null until UpdaterManager calls the factory; the factory captures it by reference and
    // fills it in.
    StagedUpdater *updater = nullptr;
    UpdaterManager updates(
        [&updater](UpdaterDelegate *delegate, UpdaterUserDriver *userDriver) {
            auto staged = std::make_unique<StagedUpdater>(delegate, userDriver);
            updater = staged.get();
            return std::unique_ptr<Updater>(std::move(staged));
        },
        QUrl(u"https://example.org/appcast.xml"_s), &opener);
    // The donate button shows as in the window: when this build names a donation page.
    DonationService donation(nullptr, &opener);
    // Registered before the main window loads; the pointers refer to this function's locals, so
    // they are valid only for this scene.
    ViewServices::set({&vm, &settings, &PoEDatabase::shared(), &updates, &donation});

    QQmlApplicationEngine engine;
    QQuickWindow *window = ViewsEngine::loadMainWindow(engine, &pictures);
    if (!window)
        return false;
    window->setMinimumSize(QSize(0, 0)); // the narrow layout is narrower than the window allows
    window->resize(scene.size);
    window->show();
    // Waits for the league list so the scene is prepared over loaded leagues.
    settle([&vm] { return !vm.isLoadingLeagues(); });
    Stage stage(vm, poller, *trade, updates, updater);
    if (scene.prepare)
        scene.prepare(stage);

    QQuickWindow *target = window;
    if (scene.settingsWindow) {
        // The settings window is found by its object name; if it is absent, the scene fails.
        target = window->findChild<QQuickWindow *>(u"settingsWindow"_s);
        if (!target)
            return false;
        target->show();
    }
    // Waits for any search the scene started to finish.
    settle([&vm] { return !vm.isSearching(); });
    // A fresh frame, so that every layout is polished before the picture is taken.
    // Shared with the connection, which outlives this frame when no frame comes in time.
    const auto swapped = std::make_shared<bool>(false);
    QObject::connect(
        target, &QQuickWindow::frameSwapped, target, [swapped] { *swapped = true; },
        Qt::SingleShotConnection);
    // Marks the content dirty and asks for a frame; the next settle waits up to 5 s for it to be
    // swapped.
    target->contentItem()->update();
    target->requestUpdate();
    settle([swapped] { return *swapped; });
    const QImage image = target->grabWindow();
    const QString path = directory.filePath(scene.name + u".png"_s);
    // A null grab or a failed save fails the scene; on success only the written path is printed on
    // standard output.
    if (image.isNull() || !image.save(path)) {
        std::fprintf(stderr, "tessivar --screenshot: could not write %s\n", qUtf8Printable(path));
        return false;
    }
    std::fprintf(stdout, "%s\n", qUtf8Printable(path));
    return true;
}

} // namespace

int ScreenshotMode::run(const QString &directory)
{
    // mkpath(".") creates the folder and its parents, and succeeds when the folder already exists.
    QDir dir(directory);
    if (!dir.mkpath(u"."_s)) {
        std::fprintf(stderr, "tessivar --screenshot: cannot create %s\n", qUtf8Printable(directory));
        return 1;
    }
    // One instant for every scene: a listing's "N seconds ago" would otherwise depend on how
    // long the scenes before it took to draw.
    if (!qEnvironmentVariableIsSet("TESSIVAR_NOW"))
        qputenv("TESSIVAR_NOW", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8());
    // The player's own settings stay untouched.
    QTemporaryDir settingsDir;
    // The temporary folder, and the settings in it, are removed when run returns.
    AppSettings settings(settingsDir.filePath(u"settings.ini"_s));
    // One offline picture factory serves every scene.
    IconNetworkFactory pictures = IconNetworkFactory::offline();
    for (const ScreenshotScene &scene : screenshotScenes()) {
        // Stops at the first failing scene; pictures already written stay in the folder.
        if (!writeScene(scene, dir, pictures, settings)) {
            std::fprintf(stderr, "tessivar --screenshot: scene \"%s\" failed\n", qUtf8Printable(scene.name));
            return 1;
        }
    }
    return 0;
}
