// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "desktop/appcastupdater.h"

#include "platform/logging.h"

#include <QNetworkAccessManager>
#include <QPointer>

using namespace Qt::StringLiterals;

AppcastUpdater::AppcastUpdater(QNetworkAccessManager *network, Settings settings, UpdaterDelegate *delegate,
                               UpdaterUserDriver *userDriver, QObject *parent)
    : QObject(parent), m_network(network), m_settings(std::move(settings)), m_delegate(delegate),
      m_userDriver(userDriver)
{
    // The timer repeats every checkInterval, so the first quiet check comes one interval after
    // construction, not at once.
    m_schedule.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_schedule, &QTimer::timeout, this, &AppcastUpdater::checkForUpdateInformation);
    m_schedule.start(m_settings.checkInterval);
}

AppcastUpdater::~AppcastUpdater()
{
    // This cancels the signal passed to WebFetch::get, so a pending fetch ends. check() then
    // resumes, finds self null and reports nothing.
    m_goingAway.cancel();
}

void AppcastUpdater::checkForUpdateInformation()
{
    // A quiet check is dropped while one is running, and it leaves m_showOutcome untouched.
    if (!m_checking)
        startCheck();
}

void AppcastUpdater::checkForUpdates()
{
    // If a check is already running, no second one starts. The flag makes that running check show
    // its outcome in the dialog.
    m_showOutcome = true;
    m_userDriver->showCheckingForUpdates();
    if (!m_checking)
        startCheck();
}

std::optional<AppcastItem> AppcastUpdater::newestUpdate(const Appcast &appcast, const AppVersion &current)
{
    // Only versions strictly above the current one count, and on a tie the earlier item stays. For
    // example, with current 1.9 and items 1.10, 1.10.0 and 1.2, the first item is chosen.
    const AppcastItem *newest = nullptr;
    for (const AppcastItem &item : appcast.items) {
        if (item.version > current && (!newest || item.version > newest->version))
            newest = &item;
    }
    return newest ? std::optional(*newest) : std::nullopt;
}

void AppcastUpdater::startCheck()
{
    // The task runs detached, with an empty continuation tied to this object's lifetime.
    QCoro::connect(check(), this, [] {});
}

QCoro::Task<> AppcastUpdater::check()
{
    m_checking = true;
    // The guard is taken before the co_await because the updater may be destroyed while suspended.
    // No member may be touched after resuming unless self is still set.
    const QPointer<AppcastUpdater> self(this);
    const WebAnswer answer =
        co_await WebFetch::get(m_network, m_settings.feedUrl, m_settings.feedLimits, &m_goingAway);
    if (!self)
        co_return; // gone during the check
    // m_checking is cleared before onFeed, so a delegate or dialog callback can start the next
    // check.
    m_checking = false;
    onFeed(answer);
}

void AppcastUpdater::onFeed(const WebAnswer &answer)
{
    // The flag is consumed once per check, so the next quiet check stays quiet.
    const bool showOutcome = std::exchange(m_showOutcome, false);

    if (!answer.hasAnswer())
        return abortCycle(answer.error, showOutcome);
    if (answer.statusCode != 200)
        return abortCycle(u"The update feed answered HTTP %1."_s.arg(answer.statusCode), showOutcome);
    const AppcastReadResult read = AppcastReader::read(answer.body);
    for (const QString &skipped : read.skippedItems)
        qCCritical(lcApp, "Update feed: %s", qUtf8Printable(skipped));
    if (!read.appcast)
        return abortCycle(read.error, showOutcome);

    m_delegate->didFinishLoading(*read.appcast);
    if (const std::optional<AppcastItem> update = newestUpdate(*read.appcast, m_settings.currentVersion)) {
        m_delegate->didFindValidUpdate(*update);
        if (showOutcome)
            m_userDriver->showUpdateFound(*update);
    } else if (read.appcast->items.isEmpty() && !read.skippedItems.isEmpty()) {
        const QString error = u"The update feed has no item with a version Tessivar can read."_s;
        m_delegate->didNotFindUpdate(error);
        if (showOutcome)
            m_userDriver->showUpdaterError(error);
    } else {
        m_delegate->didNotFindUpdate();
        if (showOutcome)
            m_userDriver->showUpToDate();
    }
    // Every path ends the cycle here or in abortCycle: nullopt on success, the error on failure.
    m_delegate->didFinishUpdateCycle(std::nullopt);
}

void AppcastUpdater::abortCycle(const QString &error, bool showOutcome)
{
    m_delegate->didAbortWithError(error);
    if (showOutcome)
        m_userDriver->showUpdaterError(error);
    m_delegate->didFinishUpdateCycle(error);
}
