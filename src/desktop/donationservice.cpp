// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "desktop/donationservice.h"

#include "desktop/webaddress.h"
#include "desktop/webfetch.h"
#include "platform/buildsettings.h"
#include "platform/logging.h"
#include "platform/urlopener.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPointer>

using namespace Qt::StringLiterals;

// Both addresses go through WebAddress::fromSetting, so empty or relative setting text becomes an
// empty QUrl. An empty endpoint makes openDonateLink open the default page directly, and an empty
// default page makes isAvailable false. The limits keep the values given in Settings.
DonationService::Settings DonationService::buildSettings()
{
    Settings settings;
    settings.endpoint = WebAddress::fromSetting(BuildSettings::donationUrl());
    settings.defaultPage = WebAddress::fromSetting(BuildSettings::donationPageUrl());
    return settings;
}

DonationService::DonationService(QNetworkAccessManager *network, UrlOpener *opener, Settings settings,
                                 QObject *parent)
    : QObject(parent), m_network(network), m_opener(opener), m_settings(std::move(settings))
{}

DonationService::~DonationService()
{
    // Cancelling tells the fetch awaited in askService to stop; the QPointer check after its
    // co_await keeps a late resumption from touching this object.
    m_goingAway.cancel();
}

bool DonationService::isAvailable() const
{
    return WebAddress::mayOpen(m_settings.defaultPage);
}

void DonationService::openDonateLink()
{
    // m_asking stays true from askService's start until its fetch returns, so a second click
    // during the request returns here.
    if (!isAvailable() || m_asking)
        return;
    if (m_settings.endpoint.isEmpty()) {
        open(m_settings.defaultPage);
        return;
    }
    // Starts the coroutine without waiting for it; the empty lambda is its continuation, so this
    // call returns while the request runs.
    QCoro::connect(askService(), this, [] {});
}

QCoro::Task<> DonationService::askService()
{
    m_asking = true;
    const QPointer<DonationService> self(this);
    const WebAnswer answer =
        co_await WebFetch::get(m_network, m_settings.endpoint, m_settings.limits, &m_goingAway);
    // The QPointer is null when the object was destroyed during the co_await; then nothing opens.
    if (!self)
        co_return; // gone during the request
    m_asking = false;
    if (!answer.hasAnswer())
        qCInfo(lcApp, "Donation service: %s; opening the default page", qUtf8Printable(answer.error));
    // Without an answer the body is expected to be empty, which target turns into the default
    // page.
    open(target(answer.body, m_settings.defaultPage));
}

QUrl DonationService::target(const QByteArray &body, const QUrl &defaultPage)
{
    // Invalid JSON or a non-object document gives an empty object, whose "donate_url" is undefined
    // rather than a string.
    const QJsonValue named = QJsonDocument::fromJson(body).object().value(u"donate_url");
    // The service decides what the browser opens, so only a secure web page: no other scheme.
    const QUrl url(named.toString(), QUrl::StrictMode);
    return named.isString() && WebAddress::mayOpen(url) ? url : defaultPage;
}

void DonationService::open(const QUrl &url)
{
    m_opener->open(url);
    Q_EMIT donateLinkOpened(url);
}
