// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "desktop/appversion.h"
#include "desktop/updater.h"
#include "desktop/webfetch.h"
#include "platform/cancelsignal.h"
#include "platform/httpfetch.h"

#include <QCoroTask>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <optional>

class QNetworkAccessManager;

/**
 * The update framework of Tessivar: reads the appcast at the feed address and reports
 * through the delegate, and through the dialog when the player asked. It downloads and
 * installs nothing; the package manager does that. Besides the checks it is asked for, it
 * checks quietly once a check interval (a day) while it lives. One check runs at a time.
 */
class AppcastUpdater : public QObject, public Updater
{
    Q_OBJECT
public:
    static constexpr qint64 maxFeedBytes = 4 * 1024 * 1024;
    static constexpr std::chrono::milliseconds feedDeadline{60'000};
    static constexpr std::chrono::milliseconds defaultCheckInterval{24 * 60 * 60 * 1000};

    struct Settings
    {
        QUrl feedUrl;
        AppVersion currentVersion;
        std::chrono::milliseconds checkInterval = defaultCheckInterval;
        HttpFetch::Limits feedLimits{maxFeedBytes, feedDeadline};
    };

    /** Starts at once. The delegate and the dialog must outlive it. */
    AppcastUpdater(QNetworkAccessManager *network, Settings settings, UpdaterDelegate *delegate,
                   UpdaterUserDriver *userDriver, QObject *parent = nullptr);
    /** Stops a check still running; it reports nothing then. */
    ~AppcastUpdater() override;

    void checkForUpdateInformation() override;
    void checkForUpdates() override;

    /** The item with the highest version above the running one. */
    static std::optional<AppcastItem> newestUpdate(const Appcast &appcast, const AppVersion &current);

private:
    void startCheck();
    [[nodiscard]] QCoro::Task<> check();
    void onFeed(const WebAnswer &answer);
    void abortCycle(const QString &error, bool showOutcome);

    QNetworkAccessManager *m_network;
    Settings m_settings;
    UpdaterDelegate *m_delegate;
    UpdaterUserDriver *m_userDriver;
    QTimer m_schedule;
    CancelSignal m_goingAway;
    bool m_checking = false;
    // The player asked: the running check's outcome goes to the dialog too.
    bool m_showOutcome = false;
};
