// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The window's update banner with its dialog, and the donate button, over a local update
// feed and donation service.
#include "common/appcastfeeds.h"
#include "common/localhttpserver.h"
#include "desktop/donationservice.h"
#include "desktop/updatermanager.h"
#include "viewfixture.h"
#include "views/viewservices.h"

#include <QNetworkAccessManager>
#include <QQuickItem>

using namespace Qt::StringLiterals;
using AppcastFeeds::feed;
using AppcastFeeds::item;

namespace {

// The path at which the local server serves the update feed.
const QString feedPath = u"/appcast.xml"_s;
// The path of the donation service's answer, which the donate button asks for.
const QString donatePath = u"/donate"_s;
// The page opened when the service's answer is not used, as the last test shows.
const QUrl defaultPage(u"https://example.org/about-the-maker"_s);

/** Passes the updater's reports on to the manager, counting the update cycles that ended. */
class CycleCounter : public UpdaterDelegate
{
public:
    // Keeps a pointer to the manager, does not own it, and forwards every report to it.
    explicit CycleCounter(UpdaterDelegate *manager) : m_manager(manager) {}
    int ended() const { return m_ended; }

    void didFinishLoading(const Appcast &appcast) override { m_manager->didFinishLoading(appcast); }
    void didFindValidUpdate(const AppcastItem &item) override { m_manager->didFindValidUpdate(item); }
    void didNotFindUpdate() override { m_manager->didNotFindUpdate(); }
    void didNotFindUpdate(const QString &error) override { m_manager->didNotFindUpdate(error); }
    void didAbortWithError(const QString &error) override { m_manager->didAbortWithError(error); }
    // The count goes up only after the manager has handled the report, so a test waiting on
    // ended() sees the manager's final state.
    void didFinishUpdateCycle(const std::optional<QString> &error) override
    {
        m_manager->didFinishUpdateCycle(error);
        ++m_ended;
    }

private:
    UpdaterDelegate *m_manager;
    int m_ended = 0;
};

/** The window with the desktop services over the local server; the feed is served before it loads. */
class DesktopViewFixture : public ViewFixture
{
protected:
    // Every test must call load, because SetUp is empty. The feed is set on the server before the
    // updater is built, so the probe at launch finds it.
    void load(const QByteArray &appcast, const QUrl &donationPage = defaultPage)
    {
        ASSERT_TRUE(server.isListening());
        server.setResponse(feedPath, {.body = appcast});
        AppcastUpdater::Settings updates;
        updates.feedUrl = server.url(feedPath);
        // The current version is 0.1.0. Feed items at or below it are not offered as updates, as
        // the second test shows.
        updates.currentVersion = *AppVersion::parse(u"0.1.0"_s);
        // The updater the manager makes for itself, reporting through the counter.
        updater = std::make_unique<UpdaterManager>(
            [this, updates](UpdaterDelegate *manager, UpdaterUserDriver *dialog) -> std::unique_ptr<Updater> {
                // The counter is made inside the factory because the manager supplies itself and
                // the dialog only when it builds its updater.
                cycles = std::make_unique<CycleCounter>(manager);
                return std::make_unique<AppcastUpdater>(&network, updates, cycles.get(), dialog);
            },
            updates.feedUrl, &opener);
        DonationService::Settings donations;
        donations.endpoint = server.url(donatePath);
        donations.defaultPage = donationPage;
        donation = std::make_unique<DonationService>(&network, &opener, donations);
        // The services are registered before ViewFixture::SetUp loads the window, so the views
        // find them when they are created.
        ViewServices::set({.updater = updater.get(), .donation = donation.get()});
        ViewFixture::SetUp();
    }
    // Empty so the window is not loaded before a test has set the server's responses.
    void SetUp() override {}
    void TearDown() override
    {
        // TearDown skips the view teardown when load failed before the window was created, because
        // there is nothing to tear down.
        if (engine)
            ViewFixture::TearDown();
        // Clears the registered services, which point at members about to be destroyed.
        ViewServices::set({});
    }
    QQuickItem *quickItem(const QString &name) const { return qobject_cast<QQuickItem *>(find(name)); }

    LocalHttpServer server;
    QNetworkAccessManager network;
    std::unique_ptr<CycleCounter> cycles; // made with the updater, which reports to it: outlives it
    std::unique_ptr<UpdaterManager> updater;
    std::unique_ptr<DonationService> donation;
};

// The feed offers 0.2.0, which is newer than the current 0.1.0. The banner shows the item's short
// version "0.2".
TEST_F(DesktopViewFixture, TheWaitingScreenStartsTheCheckAndShowsANewerVersion)
{
    ASSERT_NO_FATAL_FAILURE(
        load(feed(item("0.1.0") + item("0.2.0", "0.2", "https://example.org/tessivar_0.2.0_amd64.deb"))));
    ASSERT_TRUE(waitUntil([&] { return updater->isUpdateAvailable(); }));
    EXPECT_EQ(server.requestCount(feedPath), 1); // one probe at launch
    EXPECT_TRUE(waitUntil([&] { return shows(u"updateBanner"_s); }));
    EXPECT_EQ(textOf(u"updateBannerText"_s), u"New Update Available (0.2)"_s);

    // The banner's action is the updater's own check, which opens its dialog.
    EXPECT_FALSE(find(u"updateDialog"_s)->property("visible").toBool());
    click(u"updateBannerButton"_s);
    ASSERT_TRUE(waitUntil([&] { return find(u"updateDialog"_s)->property("opened").toBool(); }));
    EXPECT_TRUE(waitUntil([&] {
        return textOf(u"updateDialogMessage"_s) == u"Tessivar 0.2 is available."_s;
    })) << textOf(u"updateDialogMessage"_s).toStdString();
    // The banner's check made a second request to the feed, on top of the probe at launch.
    EXPECT_EQ(server.requestCount(feedPath), 2);
    EXPECT_TRUE(textOf(u"updateDialogNotes"_s).contains(u"Faster & calmer"_s));

    // The download goes to the browser; the package manager installs it.
    click(u"updateDialogDownload"_s);
    ASSERT_TRUE(waitUntil([&] { return !opener.opened().isEmpty(); }));
    EXPECT_EQ(opener.opened().last(), QUrl(u"https://example.org/tessivar_0.2.0_amd64.deb"_s));
    EXPECT_TRUE(waitUntil([&] { return !find(u"updateDialog"_s)->property("visible").toBool(); }));
    // The download closed the dialog in QML and in the updater's own state.
    EXPECT_FALSE(updater->dialog()->isOpen());
}

// The test waits on the cycle count because the absence of a banner is not an event it could wait
// for.
TEST_F(DesktopViewFixture, NoNewerVersionLeavesTheWaitingScreenAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(load(feed(item("0.0.9") + item("0.1.0"))));
    ASSERT_TRUE(waitUntil([&] { return cycles && cycles->ended() == 1; })); // the answer is read
    EXPECT_EQ(server.requestCount(feedPath), 1);
    EXPECT_FALSE(updater->isUpdateAvailable());
    EXPECT_FALSE(shows(u"updateBanner"_s));
}

// The service answers with status 500, yet the button still opens the page named in the body.
TEST_F(DesktopViewFixture, TheDonateButtonOpensThePageTheServiceNames)
{
    server.setResponse(donatePath,
                       {.status = 500, .body = R"j({"donate_url": "https://example.org/tip-jar"})j"});
    ASSERT_NO_FATAL_FAILURE(load(feed({})));
    ASSERT_TRUE(shows(u"donateButton"_s));
    QQuickItem *button = quickItem(u"donateButton"_s);
    // The button is 24 by 24 and takes no focus, so clicking it leaves focus where it was.
    EXPECT_EQ(button->width(), 24);
    EXPECT_EQ(button->height(), 24);
    EXPECT_EQ(button->property("focusPolicy").toInt(), int(Qt::NoFocus));
    EXPECT_EQ(textOf(u"donateButton"_s), u"Buy me a Coffee"_s);

    click(u"donateButton"_s);
    ASSERT_TRUE(waitUntil([&] { return !opener.opened().isEmpty(); }));
    EXPECT_EQ(opener.opened(), QList<QUrl>{QUrl(u"https://example.org/tip-jar"_s)});
    EXPECT_FALSE(button->hasActiveFocus());
}

TEST_F(DesktopViewFixture, TheDonateButtonOpensTheDefaultPageForAnythingElse)
{
    // A "javascript:" address from the service is not opened; the default page is opened instead.
    server.setResponse(donatePath, {.body = R"j({"donate_url": "javascript:alert(1)"})j"});
    ASSERT_NO_FATAL_FAILURE(load(feed({})));
    click(u"donateButton"_s);
    ASSERT_TRUE(waitUntil([&] { return !opener.opened().isEmpty(); }));
    EXPECT_EQ(opener.opened(), QList<QUrl>{defaultPage});
}

TEST_F(DesktopViewFixture, WithoutADonationPageThereIsNoDonateButton)
{
    // An empty default page still creates the button but keeps it hidden, while the settings
    // button stays shown.
    ASSERT_NO_FATAL_FAILURE(load(feed({}), QUrl()));
    ASSERT_NE(find(u"donateButton"_s), nullptr);
    EXPECT_FALSE(shows(u"donateButton"_s));
    EXPECT_TRUE(shows(u"settingsButton"_s));
}

} // namespace
