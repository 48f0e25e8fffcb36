// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/appcastfeeds.h"
#include "common/localhttpserver.h"
#include "common/printers.h"
#include "common/waituntil.h"
#include "desktop/updatermanager.h"
#include "logcapture.h"
#include "platform/urlopener.h"
#include "requestsinflight.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using AppcastFeeds::feed;
using AppcastFeeds::item;

namespace {

// Upper bound for each wait; the waits end as soon as their condition holds.
constexpr int waitMs = 20'000;
// The path the local server serves the feed on.
const QString feedPath = u"/appcast.xml"_s;

// Each test gets a local server for the feed, a network manager, a RecordingUrlOpener and a log
// capture on the app category; most checks read the updater's log lines.
class UpdaterManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_server.isListening()); }

    // Settings that point at this fixture's server; the running version is dereferenced unchecked,
    // so callers pass a valid version.
    AppcastUpdater::Settings settings(const QString &running = u"1.9"_s)
    {
        AppcastUpdater::Settings s;
        s.feedUrl = m_server.url(feedPath);
        s.currentVersion = *AppVersion::parse(running);
        return s;
    }
    // Builds a manager from full settings; the overload below builds one from a running version
    // and the default settings.
    std::unique_ptr<UpdaterManager> manager(AppcastUpdater::Settings s)
    {
        return std::make_unique<UpdaterManager>(&m_network, &m_opener, std::move(s));
    }
    std::unique_ptr<UpdaterManager> manager(const QString &running = u"1.9"_s)
    {
        return manager(settings(running));
    }

    // Replaces the answer for the feed path with this XML; later requests get it.
    void serveFeed(const QByteArray &xml) { m_server.setResponse(feedPath, {.body = xml}); }

    /** Every log line of the app category since the test began or the log was cleared, in order. */
    QStringList logLines() const
    {
        QStringList out;
        for (const LogCapture::Line &line : m_log->lines())
            out.append(line.message);
        return out;
    }
    // Lines of one severity only; the tests use it for the critical lines.
    QStringList logLines(QtMsgType type) const { return m_log->messages(type); }
    void clearLog()
    {
        // Resetting and re-creating the capture drops every line gathered so far, so the next
        // row's expected lines start from empty.
        m_log.reset();
        m_log.emplace("org.tessivar.app");
    }
    /** Waits until this many update cycles have ended. */
    bool waitForCycles(int count)
    {
        // Matches the end of a cycle both with "successfully" and "with error", so a failed check
        // counts as ended too.
        return QTest::qWaitFor(
            [&] { return logLines().filter(u"UpdaterManager: finished update cycle"_s).size() >= count; },
            waitMs);
    }

    LocalHttpServer m_server;
    QNetworkAccessManager m_network;
    RecordingUrlOpener m_opener;
    // The capture exists from construction, before any manager logs "initialized"; optional so
    // clearLog can rebuild it in place.
    std::optional<LogCapture> m_log{std::in_place, "org.tessivar.app"};
};

// A feed with a newer item shows the banner after the startup probe; each changed signal fires
// once, no dialog opens and nothing reaches the browser.
TEST_F(UpdaterManagerTest, ANewerVersionInTheFeedShowsTheBanner)
{
    // The third argument of item() is the enclosure address; the 1.9 item gets item()'s default
    // address, as the log below shows.
    serveFeed(feed(item("1.9") + item("1.10", "1.10", "https://example.org/tessivar_1.10_amd64.deb")));
    auto updater = manager(u"1.9"_s);
    QSignalSpy available(updater.get(), &UpdaterManager::isUpdateAvailableChanged);
    QSignalSpy version(updater.get(), &UpdaterManager::latestVersionChanged);
    // Before start there is no latest version: the variant is null, not an empty string.
    EXPECT_FALSE(updater->isUpdateAvailable());
    EXPECT_TRUE(updater->latestVersionVariant().isNull());
    EXPECT_EQ(updater->bannerText(), QString());

    updater->start();
    ASSERT_TRUE(waitForCycles(1));

    EXPECT_TRUE(updater->isUpdateAvailable());
    EXPECT_EQ(updater->latestVersion(), u"1.10"_s);
    EXPECT_EQ(updater->latestVersionVariant(), QVariant(u"1.10"_s));
    EXPECT_EQ(updater->bannerText(), u"New Update Available (1.10)"_s);
    EXPECT_EQ(available.size(), 1);
    EXPECT_EQ(version.size(), 1);
    // The whole log of one quiet probe: start-up, one line per feed item as version (display
    // version) and address, the verdict, and the end of the cycle.
    EXPECT_EQ(logLines(),
              (QStringList{
                  u"UpdaterManager: initialized"_s,
                  u"UpdaterManager: starting updater controller..."_s,
                  u"UpdaterManager: updater controller started successfully"_s,
                  u"UpdaterManager: triggering probing update check..."_s,
                  u"UpdaterManager: finished loading appcast. Found 2 item(s) in feed."_s,
                  u" - Feed Item: version=1.9 (1.9), url=https://example.org/tessivar.deb"_s,
                  u" - Feed Item: version=1.10 (1.10), url=https://example.org/tessivar_1.10_amd64.deb"_s,
                  u"UpdaterManager: found valid update! version=1.10 (1.10)"_s,
                  u"UpdaterManager: finished update cycle successfully"_s,
              }));
    EXPECT_TRUE(logLines(QtCriticalMsg).isEmpty());
    EXPECT_FALSE(updater->dialog()->isOpen()) << "the quiet probe shows no dialog";
    EXPECT_TRUE(m_opener.opened().isEmpty());

    // Destroying the manager logs "deinitialized" as its last line.
    updater.reset();
    EXPECT_EQ(logLines().last(), u"UpdaterManager: deinitialized"_s);
}

// For a running version equal to the newest item (1.10 and 1.10.0) or above it (2.0), no banner
// shows, no signal fires and the log names no valid update.
TEST_F(UpdaterManagerTest, TheSameOrAnOlderVersionKeepsTheBannerHidden)
{
    for (const QString &running : {u"1.10"_s, u"1.10.0"_s, u"2.0"_s}) {
        SCOPED_TRACE(running.toStdString());
        serveFeed(feed(item("1.9") + item("1.10")));
        auto updater = manager(running);
        QSignalSpy available(updater.get(), &UpdaterManager::isUpdateAvailableChanged);
        // Marks where this row's lines begin, so only its own log is searched.
        const qsizetype before = logLines().size();
        updater->start();
        ASSERT_TRUE(waitForCycles(1));
        EXPECT_FALSE(updater->isUpdateAvailable());
        EXPECT_TRUE(updater->latestVersionVariant().isNull());
        EXPECT_EQ(available.size(), 0);
        EXPECT_TRUE(logLines().mid(before).contains(
            u"UpdaterManager: did not find valid update (no error details provided)"_s));
        clearLog();
    }
}

// Two starts before the first cycle ends and one after it start one controller and fetch the feed
// once.
TEST_F(UpdaterManagerTest, StartingTwiceCreatesOneUpdaterAndSendsOneProbe)
{
    serveFeed(feed(item("2.0")));
    auto updater = manager();
    updater->start();
    updater->start();
    ASSERT_TRUE(waitForCycles(1));
    updater->start();
    // Lets any request the third start might have sent finish before the server's count is read.
    ASSERT_TRUE(waitUntil([&] { return !hasRequestsInFlight(m_network); }));
    EXPECT_EQ(m_server.requestCount(feedPath), 1);
    EXPECT_EQ(logLines().filter(u"starting updater controller"_s).size(), 1);
    EXPECT_EQ(logLines().filter(u"triggering probing update check"_s).size(), 1);
}

// The banner action before start only logs: no request, no dialog, no updater.
TEST_F(UpdaterManagerTest, TheBannerActionBeforeStartOnlyLogs)
{
    serveFeed(feed(item("2.0")));
    auto updater = manager();
    updater->checkForUpdates();
    ASSERT_TRUE(waitUntil([&] { return !hasRequestsInFlight(m_network); }));
    EXPECT_EQ(logLines(), (QStringList{u"UpdaterManager: initialized"_s,
                                       u"UpdaterManager: manual check for updates triggered"_s}));
    EXPECT_EQ(m_server.requestCount(feedPath), 0);
    EXPECT_FALSE(updater->dialog()->isOpen());
    EXPECT_FALSE(updater->hasUpdater());
}

// With no feed address, start logs "not configured" once though called twice, and the banner
// action only logs.
TEST_F(UpdaterManagerTest, ABuildWithoutAFeedChecksNothing)
{
    AppcastUpdater::Settings none = settings();
    none.feedUrl = QUrl();
    auto updater = manager(none);
    updater->start();
    updater->start();
    updater->checkForUpdates();
    EXPECT_EQ(logLines(),
              (QStringList{u"UpdaterManager: initialized"_s,
                           u"UpdaterManager: updates are not configured (this build has no update feed)"_s,
                           u"UpdaterManager: manual check for updates triggered"_s}));
    EXPECT_FALSE(updater->hasUpdater());
    EXPECT_FALSE(updater->dialog()->isOpen());
}

// A feed address that is not https creates no updater on start and gives exactly one critical line
// that begins "updates are off".
TEST_F(UpdaterManagerTest, AFeedAddressThatIsNotHttpsIsNeverFetched)
{
    for (const char *address :
         {"http://example.org/appcast.xml", "ftp://127.0.0.1/appcast.xml", "file:///tmp/a.xml"}) {
        SCOPED_TRACE(address);
        // The log is cleared per row so the single critical line counted is this row's.
        clearLog();
        AppcastUpdater::Settings s = settings();
        s.feedUrl = QUrl(QString::fromUtf8(address));
        auto updater = manager(s);
        updater->start();
        EXPECT_FALSE(updater->hasUpdater());
        ASSERT_EQ(logLines(QtCriticalMsg).size(), 1);
        EXPECT_TRUE(logLines(QtCriticalMsg).first().startsWith(u"UpdaterManager: updates are off"_s));
    }
}

// buildSettings takes the feed from the environment, checks every 24 hours and runs a version
// above 0; the variable is restored before any expectation.
TEST_F(UpdaterManagerTest, TheBuildsFeedComesFromTheEnvironmentInTests)
{
    const QByteArray previous = qgetenv("TESSIVAR_UPDATE_FEED_URL");
    qputenv("TESSIVAR_UPDATE_FEED_URL", m_server.url(feedPath).toEncoded());
    const AppcastUpdater::Settings fromBuild = UpdaterManager::buildSettings();
    if (previous.isNull())
        qunsetenv("TESSIVAR_UPDATE_FEED_URL");
    else
        qputenv("TESSIVAR_UPDATE_FEED_URL", previous);
    EXPECT_EQ(fromBuild.feedUrl, m_server.url(feedPath));
    EXPECT_EQ(fromBuild.checkInterval, std::chrono::hours(24));
    EXPECT_GT(fromBuild.currentVersion, *AppVersion::parse(u"0"_s));
}

// With a 100 ms interval the manager probes again and again: the banner follows the feed, while
// latestVersion keeps the last newer version seen.
TEST_F(UpdaterManagerTest, ProbesAgainWhileRunningAndFollowsTheFeed)
{
    serveFeed(feed(item("1.9") + item("2.0")));
    AppcastUpdater::Settings s = settings(u"1.9"_s);
    s.checkInterval = std::chrono::milliseconds(100);
    auto updater = manager(s);
    updater->start();
    ASSERT_TRUE(waitForCycles(1));
    EXPECT_TRUE(updater->isUpdateAvailable());

    // The release was pulled: the next probe hides the banner and keeps the last version seen.
    serveFeed(feed(item("1.9")));
    // The pulled release hides the banner, but latestVersion stays "2.0".
    ASSERT_TRUE(QTest::qWaitFor([&] { return !updater->isUpdateAvailable(); }, waitMs));
    EXPECT_EQ(updater->latestVersion(), u"2.0"_s);

    serveFeed(feed(item("1.9") + item("2.1")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return updater->isUpdateAvailable(); }, waitMs));
    EXPECT_EQ(updater->bannerText(), u"New Update Available (2.1)"_s);
    // At least three fetches: the first probe plus one for each change the test waited to see.
    EXPECT_GE(m_server.requestCount(feedPath), 3);
    EXPECT_EQ(logLines().filter(u"starting updater controller"_s).size(), 1);
}

// After the probe found 1.10, the banner action opens the dialog in the checking state, reads the
// feed again and then shows the update; download() hands the enclosure address to the browser and
// closes the dialog.
TEST_F(UpdaterManagerTest, TheBannerActionShowsTheUpdateDialog)
{
    serveFeed(feed(item("1.9") + item("1.10", "1.10", "https://example.org/tessivar_1.10_amd64.deb")));
    auto updater = manager(u"1.9"_s);
    updater->start();
    ASSERT_TRUE(waitForCycles(1));

    UpdateDialog *dialog = updater->dialog();
    QSignalSpy changed(dialog, &UpdateDialog::changed);
    updater->checkForUpdates();
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->status(), UpdateDialog::Status::checking);
    EXPECT_EQ(dialog->message(), u"Checking for updates…"_s);
    ASSERT_TRUE(waitForCycles(2));

    // A second fetch: the manual check does not reuse the probe's result.
    EXPECT_EQ(m_server.requestCount(feedPath), 2) << "the player's check reads the feed afresh";
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->status(), UpdateDialog::Status::updateAvailable);
    EXPECT_EQ(dialog->version(), u"1.10"_s);
    EXPECT_EQ(dialog->message(), u"Tessivar 1.10 is available."_s);
    // The notes appear as plain text, the same text ReleaseNotesArePlainText expects from the HTML
    // it uses.
    EXPECT_EQ(dialog->releaseNotes(), u"What's new\nFaster & calmer"_s);
    EXPECT_EQ(dialog->downloadUrl(), QUrl(u"https://example.org/tessivar_1.10_amd64.deb"_s));
    EXPECT_TRUE(dialog->canDownload());
    // At least two changes: one for checking and one for the result.
    EXPECT_GE(changed.size(), 2);

    EXPECT_TRUE(dialog->download());
    EXPECT_EQ(m_opener.opened(), QList<QUrl>{QUrl(u"https://example.org/tessivar_1.10_amd64.deb"_s)});
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_EQ(logLines().filter(u"manual check for updates triggered"_s).size(), 1);
}

// The banner action while the startup probe is pending waits for that probe: one fetch, one cycle,
// and the dialog shows its result.
TEST_F(UpdaterManagerTest, TheBannerActionDuringTheProbeWaitsForItsOutcome)
{
    serveFeed(feed(item("2.0")));
    auto updater = manager(u"1.0"_s);
    updater->start();
    updater->checkForUpdates(); // the probe is still on its way
    ASSERT_TRUE(waitForCycles(1));
    ASSERT_TRUE(waitUntil([&] { return !hasRequestsInFlight(m_network); }));
    EXPECT_EQ(m_server.requestCount(feedPath), 1);
    EXPECT_EQ(logLines().filter(u"finished update cycle"_s).size(), 1);
    EXPECT_EQ(updater->dialog()->status(), UpdateDialog::Status::updateAvailable);
    EXPECT_EQ(updater->dialog()->version(), u"2.0"_s);
}

// The server holds the request, so it ends only when the manager is destroyed: one finished
// signal, no cycle end logged, and "deinitialized" last.
TEST_F(UpdaterManagerTest, GoingAwayDuringACheckEndsItQuietly)
{
    m_server.setResponse(feedPath, {.body = feed(item("2.0")), .hang = true});
    auto updater = manager(u"1.0"_s);
    updater->start();
    updater->checkForUpdates();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_server.requestCount(feedPath) == 1; }, waitMs));
    QSignalSpy finished(&m_network, &QNetworkAccessManager::finished);
    updater.reset();
    ASSERT_TRUE(waitUntil([&] { return finished.size() == 1; })) << "the check ends with the updater";
    EXPECT_TRUE(logLines().filter(u"finished update cycle"_s).isEmpty());
    EXPECT_EQ(logLines().last(), u"UpdaterManager: deinitialized"_s);
}

// The dialog offers only https addresses: an http enclosure gives way to an https item link, and
// releaseNotesLink is kept only when it is https; anything else is dropped, not opened.
TEST_F(UpdaterManagerTest, TheDialogOpensOnlyHttpsAddressesFromTheFeed)
{
    struct Row
    {
        const char *name;
        QByteArray item;
        QUrl download;
        QUrl notes;
    };
    const QByteArray notesLink =
        "<sparkle:releaseNotesLink>https://example.org/notes</sparkle:releaseNotesLink>";
    const Row rows[] = {
        {"http download, https page",
         "<item><sparkle:version>2.0</sparkle:version><link>https://example.org/2.0</link>"
         "<enclosure url=\"http://example.org/a.deb\"/></item>",
         QUrl(u"https://example.org/2.0"_s),
         {}},
        {"nothing https",
         "<item><sparkle:version>2.0</sparkle:version><link>javascript:alert(1)</link>"
         "<sparkle:releaseNotesLink>file:///etc/passwd</sparkle:releaseNotesLink>"
         "<enclosure url=\"http://127.0.0.1/a.deb\"/></item>",
         {},
         {}},
        {"no addresses",
         "<item><sparkle:version>2.0</sparkle:version>" + notesLink + "</item>",
         {},
         QUrl(u"https://example.org/notes"_s)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        clearLog();
        serveFeed(feed(row.item));
        auto updater = manager(u"1.0"_s);
        updater->start();
        updater->checkForUpdates();
        ASSERT_TRUE(waitForCycles(1));
        UpdateDialog *dialog = updater->dialog();
        ASSERT_EQ(dialog->status(), UpdateDialog::Status::updateAvailable);
        EXPECT_EQ(dialog->downloadUrl(), row.download);
        EXPECT_EQ(dialog->canDownload(), !row.download.isEmpty());
        EXPECT_EQ(dialog->releaseNotesUrl(), row.notes);
        const qsizetype opened = m_opener.opened().size();
        // download() and openReleaseNotes() report whether they opened something, and open nothing
        // when their address is empty.
        EXPECT_EQ(dialog->download(), !row.download.isEmpty());
        EXPECT_EQ(dialog->openReleaseNotes(), !row.notes.isEmpty());
        // The browser gets one address for each non-empty address the dialog offers.
        EXPECT_EQ(m_opener.opened().size(),
                  opened + (row.download.isEmpty() ? 0 : 1) + (row.notes.isEmpty() ? 0 : 1));
        // Every address opened in any row so far is https.
        for (const QUrl &url : m_opener.opened())
            EXPECT_EQ(url.scheme(), u"https"_s);
    }
}

// A manual check with nothing newer says so and offers no download; after the dialog is closed, a
// failed check opens it again with the failure.
TEST_F(UpdaterManagerTest, TheDialogSaysWhenThereIsNoUpdateOrTheCheckFailed)
{
    serveFeed(feed(item("1.9")));
    auto updater = manager(u"1.9"_s);
    updater->start();
    ASSERT_TRUE(waitForCycles(1));
    updater->checkForUpdates();
    ASSERT_TRUE(waitForCycles(2));
    EXPECT_EQ(updater->dialog()->status(), UpdateDialog::Status::upToDate);
    EXPECT_EQ(updater->dialog()->message(), u"You're up to date."_s);
    EXPECT_FALSE(updater->dialog()->canDownload());
    updater->dialog()->close();
    EXPECT_FALSE(updater->dialog()->isOpen());

    // The error text gives the HTTP status, not the body.
    m_server.setResponse(feedPath, {.status = 503, .body = "busy"});
    updater->checkForUpdates();
    ASSERT_TRUE(waitForCycles(3));
    EXPECT_TRUE(updater->dialog()->isOpen());
    EXPECT_EQ(updater->dialog()->status(), UpdateDialog::Status::failed);
    EXPECT_EQ(updater->dialog()->message(),
              u"Could not check for updates: The update feed answered HTTP 503."_s);
}

// Each failure ends the cycle without loading an appcast and gives exactly two critical lines with
// the same reason, "update aborted" and "finished update cycle with error".
TEST_F(UpdaterManagerTest, AFeedThatCannotBeReadGivesNoUpdateAndAnErrorLine)
{
    QByteArray tenThousandItems;
    for (int i = 0; i < 10'000; ++i)
        tenThousandItems += item("1." + QByteArray::number(i));
    // The answer limit is 4194304 = 4 × 1024 × 1024 bytes; 50 MB of trailing spaces pass it
    // whether or not the length is announced.
    const QByteArray fiftyMegabytes = feed(item("9.0")) + QByteArray(50 * 1024 * 1024, ' ');
    struct Row
    {
        const char *name;
        LocalHttpServer::Response response;
        QString error;
        // Short only where the deadline is what is tested: a loaded machine moves 4 MB slowly.
        std::chrono::milliseconds deadline = AppcastUpdater::feedDeadline;
    };
    // Used only in rows where the deadline is what ends the request.
    constexpr std::chrono::milliseconds shortDeadline{1500};
    // The trickling answer sends parts 50 ms apart, far below the 1.5 s deadline, yet times out,
    // so the deadline bounds the whole answer and not only the silence between parts.
    const Row rows[] = {
        {"50 MB", {.body = fiftyMegabytes}, u"The answer is larger than 4194304 bytes."_s},
        {"50 MB of unannounced length",
         {.body = fiftyMegabytes, .announceLength = false},
         u"The answer is larger than 4194304 bytes."_s},
        {"10,000 items", {.body = feed(tenThousandItems)}, u"The update feed has more than 1000 items."_s},
        {"invalid XML",
         {.body = "<rss><channel><item><sparkle:version>9.0"},
         u"The update feed is not valid XML"_s},
        {"an error page",
         {.status = 404, .body = "<html>Not Found</html>"},
         u"The update feed answered HTTP 404."_s},
        {"a redirect to plain http elsewhere",
         {.status = 302, .headers = {{"Location", "http://example.org/appcast.xml"}}},
         u"Refused to follow a redirect to http://example.org/appcast.xml."_s},
        {"no answer", {.body = feed(item("9.0")), .hang = true}, u"The request timed out."_s, shortDeadline},
        {"an answer that trickles in",
         {.body = feed(item("9.0")), .trickleIntervalMs = 50},
         u"The request timed out."_s,
         shortDeadline},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        clearLog();
        m_server.setResponse(feedPath, row.response);
        AppcastUpdater::Settings s = settings(u"1.0"_s);
        // Rows that do not set a deadline keep feedDeadline.
        s.feedLimits.deadline = row.deadline;
        auto updater = manager(s);
        updater->start();
        ASSERT_TRUE(waitForCycles(1));
        EXPECT_FALSE(updater->isUpdateAvailable());
        const QStringList errors = logLines(QtCriticalMsg);
        // Exactly two critical lines; on a mismatch all of them are printed.
        ASSERT_EQ(errors.size(), 2) << errors.join(u'\n').toStdString();
        EXPECT_TRUE(errors[0].startsWith(u"UpdaterManager: update aborted with error: "_s + row.error))
            << errors[0].toStdString();
        EXPECT_TRUE(errors[1].startsWith(u"UpdaterManager: finished update cycle with error: "_s + row.error))
            << errors[1].toStdString();
        EXPECT_TRUE(logLines().filter(u"finished loading appcast"_s).isEmpty());
    }
}

// Items whose version does not parse are each logged as critical and left out, and "Found 0
// item(s)" counts only readable ones; the cycle still ends successfully, with an error line saying
// no item could be read.
TEST_F(UpdaterManagerTest, VersionsThatAreNotNumbersGiveNoUpdate)
{
    serveFeed(feed(item("next") + item("2.0-beta")));
    auto updater = manager(u"1.0"_s);
    updater->start();
    ASSERT_TRUE(waitForCycles(1));
    EXPECT_FALSE(updater->isUpdateAvailable());
    EXPECT_EQ(
        logLines(QtCriticalMsg),
        (QStringList{u"Update feed: Item 1: the version \"next\" is not a number."_s,
                     u"Update feed: Item 2: the version \"2.0-beta\" is not a number."_s,
                     u"UpdaterManager: did not find valid update. Error: The update feed has no item with a "
                     u"version Tessivar can read."_s}));
    EXPECT_TRUE(logLines().contains(u"UpdaterManager: finished loading appcast. Found 0 item(s) in feed."_s));
    EXPECT_TRUE(logLines().contains(u"UpdaterManager: finished update cycle successfully"_s));

    // Beside a readable newer item, the unreadable ones are only left out.
    clearLog();
    // Beside one readable newer item the unreadable one is only skipped, and 1.5 is offered.
    serveFeed(feed(item("next") + item("1.5")));
    auto second = manager(u"1.0"_s);
    second->start();
    ASSERT_TRUE(waitForCycles(1));
    EXPECT_EQ(second->latestVersion(), u"1.5"_s);
}

// A 301 to another path on the same loopback server is followed, unlike the redirect to plain http
// elsewhere refused above.
TEST_F(UpdaterManagerTest, ARedirectWithinLoopbackIsFollowed)
{
    serveFeed(feed(item("3.0")));
    // The Location header holds only a path, so the redirect stays on the same server.
    m_server.setResponse(u"/old-feed.xml"_s, {.status = 301, .headers = {{"Location", feedPath.toUtf8()}}});
    AppcastUpdater::Settings s = settings(u"1.0"_s);
    s.feedUrl = m_server.url(u"/old-feed.xml"_s);
    auto updater = manager(s);
    updater->start();
    ASSERT_TRUE(waitForCycles(1));
    EXPECT_EQ(updater->latestVersion(), u"3.0"_s);
}

// Nobody listens on the address: the cycle still ends, no banner shows, and one critical line
// reports the refused connection.
TEST_F(UpdaterManagerTest, AServiceThatIsNotThereGivesNoUpdate)
{
    AppcastUpdater::Settings s = settings(u"1.0"_s);
    {
        LocalHttpServer gone; // listens on a free port, then closes it
        s.feedUrl = gone.url(feedPath);
    }
    auto updater = manager(s);
    updater->start();
    ASSERT_TRUE(waitForCycles(1));
    EXPECT_FALSE(updater->isUpdateAvailable());
    EXPECT_EQ(logLines(QtCriticalMsg).filter(u"update aborted with error: Connection refused"_s).size(), 1)
        << logLines(QtCriticalMsg).join(u'\n').toStdString();
}

} // namespace
