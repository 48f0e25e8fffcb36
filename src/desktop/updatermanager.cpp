// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "desktop/updatermanager.h"

#include "desktop/webaddress.h"
#include "platform/buildsettings.h"
#include "platform/logging.h"

using namespace Qt::StringLiterals;

AppcastUpdater::Settings UpdaterManager::buildSettings()
{
    AppcastUpdater::Settings settings;
    settings.feedUrl = WebAddress::fromSetting(BuildSettings::updateFeedUrl());
    // A version string that does not parse falls back to a default-constructed AppVersion.
    settings.currentVersion = AppVersion::parse(BuildSettings::appVersion()).value_or(AppVersion());
    return settings;
}

UpdaterManager::UpdaterManager(QNetworkAccessManager *network, UrlOpener *opener,
                               AppcastUpdater::Settings settings, QObject *parent)
    : UpdaterManager(
          [network, settings](UpdaterDelegate *delegate,
                              UpdaterUserDriver *driver) -> std::unique_ptr<Updater> {
              // The lambda holds copies of network and settings; no updater exists until start
              // calls the factory.
              return std::make_unique<AppcastUpdater>(network, settings, delegate, driver);
          },
          settings.feedUrl, opener, parent)
{}

UpdaterManager::UpdaterManager(UpdaterFactory factory, QUrl feedUrl, UrlOpener *opener, QObject *parent)
    : QObject(parent), m_feedUrl(std::move(feedUrl)), m_factory(std::move(factory)), m_dialog(opener)
{
    qCInfo(lcApp, "UpdaterManager: initialized");
}

UpdaterManager::~UpdaterManager()
{
    // The updater is destroyed before the log line and the other members, while the dialog and
    // this delegate it reports to still exist.
    m_updater.reset();
    qCInfo(lcApp, "UpdaterManager: deinitialized");
}

QVariant UpdaterManager::latestVersionVariant() const
{
    // A null QVariant until didFindValidUpdate has stored a version.
    return m_latestVersion ? QVariant(*m_latestVersion) : QVariant();
}

QString UpdaterManager::bannerText() const
{
    // For example, version "2.1" gives "New Update Available (2.1)".
    return m_latestVersion ? u"New Update Available ("_s + *m_latestVersion + u")"_s : QString();
}

void UpdaterManager::start()
{
    if (m_started)
        return;
    // Set before the feed checks, so a build whose feed is rejected does not retry on later calls.
    m_started = true;
    const QUrl &feed = m_feedUrl;
    // No updater is made here, so hasUpdater stays false and checkForUpdates does nothing.
    if (feed.isEmpty()) {
        qCInfo(lcApp, "UpdaterManager: updates are not configured (this build has no update feed)");
        return;
    }
    // mayFetch accepts https with a host, or http to a literal loopback address; anything else
    // turns updates off.
    if (!WebAddress::mayFetch(feed)) {
        qCCritical(lcApp, "UpdaterManager: updates are off: the update feed %s is not an https address",
                   qUtf8Printable(feed.toString(QUrl::FullyEncoded | QUrl::RemoveUserInfo)));
        return;
    }
    qCInfo(lcApp, "UpdaterManager: starting updater controller...");
    UpdaterDelegate *delegate = this; // a private base, reachable from here only
    // The dialog is passed as the user driver, so the player's checks show their outcome in
    // m_dialog.
    m_updater = m_factory(delegate, &m_dialog);
    qCInfo(lcApp, "UpdaterManager: updater controller started successfully");
    qCInfo(lcApp, "UpdaterManager: triggering probing update check...");
    // The quiet check reports only to the delegate methods below, never to the dialog.
    m_updater->checkForUpdateInformation();
}

void UpdaterManager::checkForUpdates()
{
    qCInfo(lcApp, "UpdaterManager: manual check for updates triggered");
    // Null before start or when the feed was empty or rejected.
    if (m_updater)
        m_updater->checkForUpdates();
}

void UpdaterManager::didFinishLoading(const Appcast &appcast)
{
    qCInfo(lcApp, "UpdaterManager: finished loading appcast. Found %ld item(s) in feed.",
           long(appcast.items.size()));
    for (const AppcastItem &item : appcast.items) {
        // An invalid file address is logged as an empty string.
        const QString url = item.fileURL.isValid() ? item.fileURL.toString(QUrl::FullyEncoded) : QString();
        qCInfo(lcApp, " - Feed Item: version=%s (%s), url=%s", qUtf8Printable(item.versionString),
               qUtf8Printable(item.displayVersionString), qUtf8Printable(url));
    }
}

void UpdaterManager::didFindValidUpdate(const AppcastItem &item)
{
    qCInfo(lcApp, "UpdaterManager: found valid update! version=%s (%s)", qUtf8Printable(item.versionString),
           qUtf8Printable(item.displayVersionString));
    // State changes run on this object's (the main) thread: at once from there, posted from any other.
    QMetaObject::invokeMethod(this, [this, version = item.displayVersionString] {
        // latestVersionChanged fires only for a different version; bannerText uses the same
        // signal.
        if (m_latestVersion != version) {
            m_latestVersion = version;
            Q_EMIT latestVersionChanged();
        }
        // setUpdateAvailable emits only on a change, so repeated finds do not signal again.
        setUpdateAvailable(true);
    });
}

void UpdaterManager::didNotFindUpdate()
{
    qCInfo(lcApp, "UpdaterManager: did not find valid update (no error details provided)");
    // m_latestVersion is not cleared here, so bannerText and latestVersion keep the last version
    // found.
    QMetaObject::invokeMethod(this, [this] { setUpdateAvailable(false); });
}

void UpdaterManager::didNotFindUpdate(const QString &error)
{
    // Only logs: isUpdateAvailable keeps its earlier value.
    qCCritical(lcApp, "UpdaterManager: did not find valid update. Error: %s", qUtf8Printable(error));
}

void UpdaterManager::didAbortWithError(const QString &error)
{
    // Only logs; the cycle's end still follows in didFinishUpdateCycle.
    qCCritical(lcApp, "UpdaterManager: update aborted with error: %s", qUtf8Printable(error));
}

void UpdaterManager::didFinishUpdateCycle(const std::optional<QString> &error)
{
    // An error is present only for an aborted cycle.
    if (error)
        qCCritical(lcApp, "UpdaterManager: finished update cycle with error: %s", qUtf8Printable(*error));
    else
        qCInfo(lcApp, "UpdaterManager: finished update cycle successfully");
}

void UpdaterManager::setUpdateAvailable(bool available)
{
    // Returns early so isUpdateAvailableChanged is emitted only when the value flips.
    if (m_isUpdateAvailable == available)
        return;
    m_isUpdateAvailable = available;
    Q_EMIT isUpdateAvailableChanged();
}
