// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "desktop/appcastupdater.h"
#include "desktop/updatedialog.h"
#include "desktop/updater.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class UrlOpener;

/**
 * Asks the updater quietly whether a newer Tessivar exists and publishes the answer for the
 * waiting screen's banner, whose action opens the updater's dialog. The updater is created
 * on the first start(); a build without an update feed starts none. Main thread only.
 */
class UpdaterManager : public QObject, private UpdaterDelegate
{
    Q_OBJECT
    Q_PROPERTY(bool isUpdateAvailable READ isUpdateAvailable NOTIFY isUpdateAvailableChanged)
    /** The display version of the newest update found; null until one is found. */
    Q_PROPERTY(QVariant latestVersion READ latestVersionVariant NOTIFY latestVersionChanged)
    /** "New Update Available (<version>)"; empty until an update is found. */
    Q_PROPERTY(QString bannerText READ bannerText NOTIFY latestVersionChanged)
    Q_PROPERTY(UpdateDialog *dialog READ dialog CONSTANT)

public:
    /** Makes the updater that reports to the delegate and shows its dialog through the driver. */
    using UpdaterFactory = std::function<std::unique_ptr<Updater>(UpdaterDelegate *, UpdaterUserDriver *)>;

    /** The feed address and version of this build (BuildSettings), a daily check, the usual bounds. */
    static AppcastUpdater::Settings buildSettings();

    /** The manager and the opener must outlive this object. */
    UpdaterManager(QNetworkAccessManager *network, UrlOpener *opener,
                   AppcastUpdater::Settings settings = buildSettings(), QObject *parent = nullptr);
    /**
     * With an updater of another kind (the screenshots' staged one). The feed address decides
     * as above whether start() makes it.
     */
    UpdaterManager(UpdaterFactory factory, QUrl feedUrl, UrlOpener *opener, QObject *parent = nullptr);
    ~UpdaterManager() override;

    bool isUpdateAvailable() const { return m_isUpdateAvailable; }
    const std::optional<QString> &latestVersion() const { return m_latestVersion; }
    QVariant latestVersionVariant() const;
    QString bannerText() const;
    UpdateDialog *dialog() { return &m_dialog; }
    /** Whether start() created the updater. */
    bool hasUpdater() const { return m_updater != nullptr; }

    /** Creates the updater and sends the quiet probe; later calls do nothing. */
    Q_INVOKABLE void start();
    /** The banner's action: the updater's own check, with its dialog. Before start() it does nothing. */
    Q_INVOKABLE void checkForUpdates();

Q_SIGNALS:
    void isUpdateAvailableChanged();
    void latestVersionChanged();

private:
    void didFinishLoading(const Appcast &appcast) override;
    void didFindValidUpdate(const AppcastItem &item) override;
    void didNotFindUpdate() override;
    void didNotFindUpdate(const QString &error) override;
    void didAbortWithError(const QString &error) override;
    void didFinishUpdateCycle(const std::optional<QString> &error) override;

    void setUpdateAvailable(bool available);

    QUrl m_feedUrl;
    UpdaterFactory m_factory;
    bool m_isUpdateAvailable = false;
    std::optional<QString> m_latestVersion;
    bool m_started = false;
    UpdateDialog m_dialog;
    // Last, so that it goes first: it reports to the dialog and to this object.
    std::unique_ptr<Updater> m_updater;
};
