// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "desktop/updater.h"

#include <QObject>
#include <QString>
#include <QUrl>

class UrlOpener;

/**
 * The updater's normal update dialog, as state for a view to show: a check that the player
 * started, then the new version with its release notes as plain text and its download
 * address, or "up to date", or why the check failed. Nothing is downloaded here: the
 * download action hands the address to the browser, and only an https address.
 */
class UpdateDialog : public QObject, public UpdaterUserDriver
{
    Q_OBJECT
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(Status status READ status NOTIFY changed)
    /** The dialog shows a new version. */
    Q_PROPERTY(bool hasUpdate READ hasUpdate NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString version READ version NOTIFY changed)
    Q_PROPERTY(QString releaseNotes READ releaseNotes NOTIFY changed)
    Q_PROPERTY(QUrl releaseNotesUrl READ releaseNotesUrl NOTIFY changed)
    Q_PROPERTY(bool canOpenReleaseNotes READ canOpenReleaseNotes NOTIFY changed)
    Q_PROPERTY(QUrl downloadUrl READ downloadUrl NOTIFY changed)
    Q_PROPERTY(bool canDownload READ canDownload NOTIFY changed)

public:
    enum class Status
    {
        checking,
        updateAvailable,
        upToDate,
        failed
    };
    Q_ENUM(Status)

    /** Release notes longer than this are cut. */
    static constexpr int maxReleaseNotesLength = 20'000;

    /** The opener must outlive the dialog. */
    explicit UpdateDialog(UrlOpener *opener, QObject *parent = nullptr);

    bool isOpen() const { return m_isOpen; }
    Status status() const { return m_status; }
    bool hasUpdate() const { return m_status == Status::updateAvailable; }
    QString message() const;
    QString version() const { return m_version; }
    QString releaseNotes() const { return m_releaseNotes; }
    /** The release notes' page, when the feed names an https one. */
    QUrl releaseNotesUrl() const { return m_releaseNotesUrl; }
    bool canOpenReleaseNotes() const { return !m_releaseNotesUrl.isEmpty(); }
    /** The download: the enclosure's address, else the release's page; empty unless https. */
    QUrl downloadUrl() const { return m_downloadUrl; }
    bool canDownload() const { return !m_downloadUrl.isEmpty(); }

    /** Opens the download address in the browser and closes the dialog; false when there is none. */
    Q_INVOKABLE bool download();
    /** Opens the release notes' page; false when there is none. */
    Q_INVOKABLE bool openReleaseNotes();
    Q_INVOKABLE void close();

    void showCheckingForUpdates() override;
    void showUpdateFound(const AppcastItem &item) override;
    void showUpToDate() override;
    void showUpdaterError(const QString &error) override;

    /** An item's description as plain text: HTML is rendered to text, the length is bounded. */
    static QString plainReleaseNotes(const QString &description);

Q_SIGNALS:
    void changed();

private:
    void show(Status status);

    UrlOpener *m_opener;
    bool m_isOpen = false;
    Status m_status = Status::checking;
    QString m_version;
    QString m_releaseNotes;
    QUrl m_releaseNotesUrl;
    QUrl m_downloadUrl;
    QString m_error;
};
