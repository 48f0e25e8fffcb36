// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

/**
 * How the views fetch item and currency pictures: through a network manager with a disk
 * cache, so a picture seen once is not fetched again in this run or the next, and memory
 * does not grow with every item priced. Offline, every fetch fails at once and the
 * placeholders show (the screenshot mode uses that).
 */
class IconNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    static constexpr qint64 defaultCacheBytes = 50 * 1024 * 1024;

    explicit IconNetworkFactory(QString cacheDirectory, qint64 maximumCacheBytes = defaultCacheBytes);
    /** A factory whose managers never reach the network. */
    static IconNetworkFactory offline();

    /** "icons" in the user's cache folder. */
    static QString defaultCacheDirectory();

    /** May be called from the thread that loads pictures. */
    QNetworkAccessManager *create(QObject *parent) override;

private:
    IconNetworkFactory() = default;
    QString m_cacheDirectory;
    qint64 m_maximumCacheBytes = defaultCacheBytes;
    bool m_offline = false;
};
