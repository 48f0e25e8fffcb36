// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "platform/cancelsignal.h"
#include "platform/httpfetch.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class UrlOpener;

/**
 * The donate button's action: asks the donation service which page to open and opens it in
 * the browser. The service answers a GET with {"donate_url": "https://..."}; whatever else
 * it answers (or when it cannot be reached) the build's default page opens instead. The
 * button is only shown when the build names a default page.
 */
class DonationService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAvailable READ isAvailable CONSTANT)

public:
    static constexpr qint64 maxAnswerBytes = 64 * 1024;
    // The player is waiting for a browser tab: give up on the service long before the usual minute.
    static constexpr std::chrono::milliseconds requestDeadline{10'000};

    struct Settings
    {
        /** The service; empty: the default page opens at once. */
        QUrl endpoint;
        /** Must be https, or the button is not shown. */
        QUrl defaultPage;
        HttpFetch::Limits limits{maxAnswerBytes, requestDeadline};
    };

    /** The addresses of this build (BuildSettings). */
    static Settings buildSettings();

    /** The manager and the opener must outlive this object. */
    DonationService(QNetworkAccessManager *network, UrlOpener *opener, Settings settings = buildSettings(),
                    QObject *parent = nullptr);
    /** Stops a request still running; nothing opens then. */
    ~DonationService() override;

    /** Whether the donate button is shown: the build names an https default page. */
    bool isAvailable() const;

    /**
     * Asks the service and opens the page it names. Does nothing when unavailable, or while
     * an earlier request still runs (a double click opens one tab). The HTTP status is not
     * examined: only the body decides.
     */
    Q_INVOKABLE void openDonateLink();

    /** The body's "donate_url" when it is an https address, else the default page. */
    static QUrl target(const QByteArray &body, const QUrl &defaultPage);

Q_SIGNALS:
    /** The browser was handed this page. */
    void donateLinkOpened(const QUrl &url);

private:
    [[nodiscard]] QCoro::Task<> askService();
    void open(const QUrl &url);

    QNetworkAccessManager *m_network;
    UrlOpener *m_opener;
    Settings m_settings;
    CancelSignal m_goingAway;
    bool m_asking = false;
};
