// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/localhttpserver.h"
#include "common/printers.h"
#include "common/waituntil.h"
#include "desktop/donationservice.h"
#include "platform/urlopener.h"
#include "requestsinflight.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Upper bound for each wait; the waits end as soon as their condition holds, so this length
// matters only when a test fails.
constexpr int waitMs = 20'000;
const QString donatePath = u"/donate"_s;
// The page opened whenever the service's answer cannot be used; it is https, which the service
// needs to count as available.
const QUrl defaultPage(u"https://example.org/about-the-maker"_s);

// Each test gets its own local HTTP server, network manager and RecordingUrlOpener, whose opened()
// list the tests read to see which pages went to the browser.
class DonationServiceTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_server.isListening()); }

    DonationService::Settings settings()
    {
        DonationService::Settings s;
        s.endpoint = m_server.url(donatePath);
        s.defaultPage = defaultPage;
        return s;
    }
    /** Clicks the button and waits for the browser to be handed a page; empty when none was. */
    QUrl click(DonationService &service)
    {
        // The spy is made before the click so that a signal emitted inside openDonateLink itself
        // is caught too.
        QSignalSpy opened(&service, &DonationService::donateLinkOpened);
        service.openDonateLink();
        // On timeout this returns an empty URL, which no row expects, so a missing signal shows as
        // a mismatch.
        if (!QTest::qWaitFor([&] { return !opened.isEmpty(); }, waitMs))
            return {};
        // The first emission's first argument: the page the service reported opening.
        return opened.first().first().toUrl();
    }

    LocalHttpServer m_server;
    QNetworkAccessManager m_network;
    RecordingUrlOpener m_opener;
};

// The named page is opened only when "donate_url" is an https string in a readable JSON object,
// whatever the HTTP status; any other type, scheme, shape, size, or no answer at all, opens the
// default page.
TEST_F(DonationServiceTest, OpensThePageTheServiceNamesOrElseTheDefaultPage)
{
    const QUrl named(u"https://example.org/donate/this-month"_s);
    struct Row
    {
        const char *name;
        LocalHttpServer::Response response;
        QUrl opened;
        // Each row keeps the service's own deadline except "no answer", which shortens it to 1.5 s
        // so the row does not wait out the full deadline.
        std::chrono::milliseconds deadline = DonationService::requestDeadline;
    };
    const Row rows[] = {
        {"a named page", {.body = R"j({"donate_url": "https://example.org/donate/this-month"})j"}, named},
        {"a named page with an error status",
         {.status = 500, .body = R"j({"donate_url": "https://example.org/donate/this-month"})j"},
         named},
        {"a named page with status 404",
         {.status = 404, .body = R"j({"donate_url":"https://example.org/donate/this-month","x":1})j"},
         named},
        {"a number", {.body = R"j({"donate_url": 42})j"}, defaultPage},
        {"null", {.body = R"j({"donate_url": null})j"}, defaultPage},
        {"an object", {.body = R"j({"donate_url": {"href": "https://example.org/x"}})j"}, defaultPage},
        {"no such member", {.body = R"j({"url": "https://example.org/x"})j"}, defaultPage},
        {"not an address", {.body = R"j({"donate_url": "not a url at all"})j"}, defaultPage},
        {"an empty text", {.body = R"j({"donate_url": ""})j"}, defaultPage},
        {"plain http", {.body = R"j({"donate_url": "http://example.org/donate"})j"}, defaultPage},
        {"a script", {.body = R"j({"donate_url": "javascript:alert(1)"})j"}, defaultPage},
        {"a local file", {.body = R"j({"donate_url": "file:///home/player/.ssh/id_rsa"})j"}, defaultPage},
        {"another scheme", {.body = R"j({"donate_url": "steam://run/238960"})j"}, defaultPage},
        {"a list", {.body = R"j(["https://example.org/x"])j"}, defaultPage},
        {"invalid JSON", {.body = R"j({"donate_url": "https://example.org/x")j"}, defaultPage},
        {"an empty body", {.body = ""}, defaultPage},
        {"an HTML error page", {.status = 502, .body = "<html>Bad Gateway</html>"}, defaultPage},
        {"too large an answer",
         {.body = R"j({"donate_url": "https://example.org/x", "pad": ")j" + QByteArray(100'000, 'p') + "\"}"},
         defaultPage},
        {"no answer",
         {.body = R"j({"donate_url": "https://example.org/x"})j", .hang = true},
         defaultPage,
         std::chrono::milliseconds(1500)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        m_server.setResponse(donatePath, row.response);
        DonationService::Settings s = settings();
        s.limits.deadline = row.deadline;
        // A new service per row keeps one row's request out of the next; the opener is shared, so
        // counts are taken relative to before.
        DonationService service(&m_network, &m_opener, s);
        EXPECT_TRUE(service.isAvailable());
        const qsizetype before = m_opener.opened().size();
        EXPECT_EQ(click(service), row.opened);
        // Exactly one page opens per click, and it is the page the signal reported.
        ASSERT_EQ(m_opener.opened().size(), before + 1);
        EXPECT_EQ(m_opener.opened().last(), row.opened);
    }
}

// Neither a closed port nor an http endpoint yields an answer, and both clicks fall back to the
// default page.
TEST_F(DonationServiceTest, AServiceThatIsNotThereOpensTheDefaultPage)
{
    DonationService::Settings s = settings();
    {
        // The server closes at the end of this block, leaving an address nobody listens on, so the
        // request is refused.
        LocalHttpServer gone;
        s.endpoint = gone.url(donatePath);
    }
    DonationService service(&m_network, &m_opener, s);
    EXPECT_EQ(click(service), defaultPage);

    s.endpoint = QUrl(u"http://example.org/donate"_s); // never fetched: not https
    DonationService insecure(&m_network, &m_opener, s);
    EXPECT_EQ(click(insecure), defaultPage);
}

// With no endpoint there is nothing to ask, so the default page is opened within openDonateLink
// and is checked with no wait.
TEST_F(DonationServiceTest, WithoutAnEndpointTheDefaultPageOpensAtOnce)
{
    DonationService::Settings s = settings();
    s.endpoint = QUrl();
    DonationService service(&m_network, &m_opener, s);
    service.openDonateLink();
    EXPECT_EQ(m_opener.opened(), QList<QUrl>{defaultPage});
}

// For an empty, http or file default page the service reports itself unavailable and a click
// neither sends a request nor opens a page.
TEST_F(DonationServiceTest, WithoutAnHttpsDefaultPageTheButtonIsHiddenAndDoesNothing)
{
    for (const QUrl &page : {QUrl(), QUrl(u"http://example.org/about"_s), QUrl(u"file:///tmp/page.html"_s)}) {
        SCOPED_TRACE(page.toString().toStdString());
        DonationService::Settings s = settings();
        s.defaultPage = page;
        DonationService service(&m_network, &m_opener, s);
        EXPECT_FALSE(service.isAvailable());
        service.openDonateLink();
        // Lets any request the click might have sent finish, so the server's count below is final.
        ASSERT_TRUE(waitUntil([&] { return !hasRequestsInFlight(m_network); }));
    }
    EXPECT_EQ(m_server.requestCount(donatePath), 0);
    EXPECT_TRUE(m_opener.opened().isEmpty());
}

// A second click while the first request is pending sends no second request and opens no second
// page; once it has finished, a click asks the service again.
TEST_F(DonationServiceTest, ADoubleClickAsksOnce)
{
    m_server.setResponse(donatePath, {.body = R"j({"donate_url": "https://example.org/donate"})j"});
    DonationService service(&m_network, &m_opener, settings());
    QSignalSpy opened(&service, &DonationService::donateLinkOpened);
    service.openDonateLink();
    service.openDonateLink(); // a double click
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, waitMs));
    ASSERT_TRUE(waitUntil([&] { return !hasRequestsInFlight(m_network); }));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(m_server.requestCount(donatePath), 1);

    service.openDonateLink(); // the next click asks again
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() == 2; }, waitMs));
    EXPECT_EQ(m_server.requestCount(donatePath), 2);
}

// With the server holding the request and a one-minute deadline, only destroying the service can
// end the request, and then nothing may open.
TEST_F(DonationServiceTest, GoingAwayDuringTheRequestOpensNothing)
{
    m_server.setResponse(donatePath, {.body = R"j({"donate_url": "https://example.org/x"})j", .hang = true});
    DonationService::Settings s = settings();
    s.limits.deadline = std::chrono::minutes(1); // past the wait below: only going away ends the request
    auto service = std::make_unique<DonationService>(&m_network, &m_opener, s);
    service->openDonateLink();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_server.requestCount(donatePath) == 1; }, waitMs));
    // The spy is made after the request reached the server, so it counts only the finish caused by
    // the reset.
    QSignalSpy finished(&m_network, &QNetworkAccessManager::finished);
    service.reset();
    ASSERT_TRUE(waitUntil([&] { return finished.size() == 1; })) << "the request ends with the service";
    EXPECT_TRUE(m_opener.opened().isEmpty());
}

// buildSettings takes both addresses from these environment variables; the old values are put back
// before any expectation so a failure cannot leave them changed.
TEST_F(DonationServiceTest, TheBuildsAddressesComeFromTheEnvironmentInTests)
{
    const QByteArray endpoint = qgetenv("TESSIVAR_DONATION_URL");
    const QByteArray page = qgetenv("TESSIVAR_DONATION_PAGE_URL");
    qputenv("TESSIVAR_DONATION_URL", m_server.url(donatePath).toEncoded());
    qputenv("TESSIVAR_DONATION_PAGE_URL", defaultPage.toEncoded());
    const DonationService::Settings fromBuild = DonationService::buildSettings();
    for (const auto &[name, previous] :
         {std::pair("TESSIVAR_DONATION_URL", endpoint), std::pair("TESSIVAR_DONATION_PAGE_URL", page)}) {
        // qgetenv gives a null array for an unset variable, so only a variable that was unset
        // before is unset again; one that was set, even to empty, gets its value back.
        if (previous.isNull())
            qunsetenv(name);
        else
            qputenv(name, previous);
    }
    EXPECT_EQ(fromBuild.endpoint, m_server.url(donatePath));
    EXPECT_EQ(fromBuild.defaultPage, defaultPage);
}

} // namespace
