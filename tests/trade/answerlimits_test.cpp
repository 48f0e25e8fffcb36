// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// What the client refuses to take from the trade service, whatever it answers: bodies past
// the size cap, redirects to another host or down to plain http, and TLS it cannot trust.
#include "runtask.h"
#include "trade/apierror.h"
#include "trade/poetradeapi.h"
#include "trade/tradehttp.h"
#include "tradeclienttest.h"

#include <QJsonDocument>
#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class AnswerLimitsTest : public TradeClientTest
{
protected:
    // fastRetries is passed here so that the faulted calls end quickly.
    PoETradeAPI api{&network(), fastRetries};

    // The leagues call with one fault on its first request.
    TimedOutcome<QList<RemoteLeague>> leaguesWithFault(const QJsonObject &fault)
    {
        // failOn is keyed by the request's count as text. "1" faults only the first leagues
        // request, so a second one (a followed redirect) is answered normally.
        service().setScript({{u"leagues"_s, QJsonObject{{u"failOn"_s, QJsonObject{{u"1"_s, fault}}}}}});
        // An empty token: the call is never cancelled.
        return runTask(api.fetchLeagues({}));
    }
    // The port is taken as text so it can be spliced into expected URLs and messages.
    QString portOf(const QString &url) { return QString::number(QUrl(url).port()); }
};

TEST_F(AnswerLimitsTest, AnAnswerPastTheCapFailsWithAClearErrorWhetherAnnouncedOrNot)
{
    // Both a body whose length is announced in advance and one whose length only shows as it is
    // read must end in the same answerTooLarge error.
    for (const bool announced : {true, false}) {
        // 1024 bytes past the cap. omitLength drops the announced length when announced is false.
        const auto outcome =
            leaguesWithFault({{u"padTo"_s, TradeHttp::maxAnswerBytes + 1024}, {u"omitLength"_s, !announced}});
        const auto error = outcome.errorAs<APIError>();
        ASSERT_TRUE(error.has_value()) << announced << ": " << outcome.errorText().toStdString();
        EXPECT_EQ(error->kind(), APIError::Kind::answerTooLarge);
        // The message spells out 32 MB, so it has to change along with TradeHttp::maxAnswerBytes.
        EXPECT_EQ(error->description(), u"The trade site's answer is larger than 32 MB, so it was not read.");
    }
}

TEST_F(AnswerLimitsTest, AnAnswerJustUnderTheCapIsRead)
{
    // 1024 bytes under the cap and unannounced. It must still be read, so the limit is not reached
    // early near its edge.
    const auto outcome =
        leaguesWithFault({{u"padTo"_s, TradeHttp::maxAnswerBytes - 1024}, {u"omitLength"_s, true}});
    ASSERT_TRUE(outcome.value.has_value()) << outcome.errorText().toStdString();
    // The padding does not disturb the decoded leagues: Standard still comes first.
    EXPECT_EQ(outcome.value->first().id, u"Standard");
}

TEST_F(AnswerLimitsTest, ARedirectOnTheSameHostIsFollowed)
{
    // Same host, with only an extra query item. That second request carries no fault.
    const auto outcome = leaguesWithFault({{u"redirectTo"_s, u"/api/leagues?type=main&realm=pc&step=2"_s}});
    ASSERT_TRUE(outcome.value.has_value()) << outcome.errorText().toStdString();
    // Two requests: the original and the followed redirect. The whole request log is printed on
    // failure to show what arrived.
    EXPECT_EQ(service().requests().size(), 2) << QJsonDocument(service().requests()).toJson().toStdString();
}

TEST_F(AnswerLimitsTest, ARedirectToAnotherHostIsNotFollowed)
{
    // localhost reaches the same stand-in, but it is not the host the request was made to.
    const QString elsewhere = u"http://localhost:"_s + portOf(service().apiBaseUrl());
    const auto outcome =
        leaguesWithFault({{u"redirectTo"_s, QString(elsewhere + u"/api/leagues?type=main&realm=pc"_s)}});
    const auto error = outcome.errorAs<NetworkError>();
    ASSERT_TRUE(error.has_value()) << outcome.errorText().toStdString();
    EXPECT_EQ(error->description(),
              u"The trade service redirected the request to %1, which is not followed."_s.arg(elsewhere));
    // Only the first request arrived: the client stopped before sending another.
    EXPECT_EQ(service().requests().size(), 1);
}

// A stand-in serving HTTPS with a certificate made for this run.
class TlsAnswerLimitsTest : public AnswerLimitsTest
{
protected:
    static void SetUpTestSuite()
    {
        AnswerLimitsTest::SetUpTestSuite();
        s_dir = std::make_unique<QTemporaryDir>();
        const QString cert = s_dir->filePath(u"cert.pem"_s);
        const QString key = s_dir->filePath(u"key.pem"_s);
        QProcess openssl;
        openssl.start(u"openssl"_s, {u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s,
                                     u"-days"_s, u"2"_s, u"-subj"_s, u"/CN=127.0.0.1"_s, u"-addext"_s,
                                     u"subjectAltName=IP:127.0.0.1"_s, u"-keyout"_s, key, u"-out"_s, cert});
        // openssl gets up to 60 s, since key generation can be slow on a busy machine.
        if (!openssl.waitForFinished(60'000) || openssl.exitCode() != 0) {
            ADD_FAILURE() << "openssl could not make a test certificate: "
                          << openssl.readAllStandardError().toStdString();
            return;
        }
        s_certificate = QSslCertificate::fromPath(cert);
        s_tls = std::make_unique<FakeTradeServiceProcess>(
            QStringList{u"--tls-cert"_s, cert, u"--tls-key"_s, key});
    }
    // The server is stopped before the directory holding its key and certificate is removed.
    static void TearDownTestSuite()
    {
        s_tls.reset();
        s_dir.reset();
        AnswerLimitsTest::TearDownTestSuite();
    }
    void SetUp() override
    {
        AnswerLimitsTest::SetUp();
        ASSERT_TRUE(s_tls && s_tls->isRunning());
        m_tlsUrl = std::make_unique<TradeApiUrlOverride>(s_tls->apiBaseUrl());
    }
    void TearDown() override
    {
        m_tlsUrl.reset();
        AnswerLimitsTest::TearDown();
    }

    static inline std::unique_ptr<QTemporaryDir> s_dir;
    static inline std::unique_ptr<FakeTradeServiceProcess> s_tls;
    static inline QList<QSslCertificate> s_certificate; // one
    std::unique_ptr<TradeApiUrlOverride> m_tlsUrl;
};

TEST_F(TlsAnswerLimitsTest, AnUntrustedCertificateFailsWithItsReason)
{
    // The default configuration does not trust the self-signed certificate, so the first request
    // already fails.
    const auto outcome = runTask(api.fetchLeagues({}));
    const auto error = outcome.errorAs<NetworkError>();
    ASSERT_TRUE(error.has_value()) << outcome.errorText().toStdString();
    EXPECT_TRUE(error->description().startsWith(u"The secure connection to the trade service failed: "))
        << error->description().toStdString();
    // The rest of the reason comes from the TLS layer. Only its mention of self-signed is checked,
    // in any case.
    EXPECT_TRUE(error->description().contains(u"self-signed"_s, Qt::CaseInsensitive))
        << error->description().toStdString();
}

TEST_F(TlsAnswerLimitsTest, ARedirectFromHttpsToHttpIsNotFollowed)
{
    // Trusted for this test only, so that the redirect is what stops the call.
    const QSslConfiguration previous = QSslConfiguration::defaultConfiguration();
    // The certificate is added to a copy of the default configuration, and `previous` stays
    // untouched for restoring.
    QSslConfiguration trusting = previous;
    trusting.addCaCertificates(s_certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);

    s_tls->setScript(
        {{u"leagues"_s,
          QJsonObject{{u"failOn"_s,
                       QJsonObject{{u"1"_s, QJsonObject{{u"redirectTo"_s, QString(service().apiBaseUrl() +
                                                                                  u"/leagues"_s)}}}}}}}});
    const auto redirected = runTask(api.fetchLeagues({}));
    const auto plain = runTask(api.fetchLeagues({})); // the second request is answered as usual
    // Restored before any assertion, so a failing ASSERT cannot return early and leave later tests
    // trusting the certificate.
    QSslConfiguration::setDefaultConfiguration(previous);

    const auto error = redirected.errorAs<NetworkError>();
    ASSERT_TRUE(error.has_value()) << redirected.errorText().toStdString();
    EXPECT_EQ(error->description(),
              u"The trade service redirected the request to http://127.0.0.1:%1, which is "
              u"not followed."_s.arg(portOf(service().apiBaseUrl())));
    EXPECT_TRUE(plain.value.has_value()) << plain.errorText().toStdString();
    EXPECT_TRUE(service().requests().isEmpty());
}

} // namespace
