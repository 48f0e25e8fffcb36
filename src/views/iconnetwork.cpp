// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "views/iconnetwork.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {
// Sends every request to an address no protocol serves, so it fails at once.
class OfflineNetworkAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &, QIODevice *data) override
    {
        return QNetworkAccessManager::createRequest(op, QNetworkRequest(QUrl(u"offline:"_s)), data);
    }
};

// A picture at one address never changes: the copy on disk is used whatever its age.
class CachingNetworkAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        QNetworkRequest cached(request);
        cached.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
        return QNetworkAccessManager::createRequest(op, cached, data);
    }
};
} // namespace

IconNetworkFactory::IconNetworkFactory(QString cacheDirectory, qint64 maximumCacheBytes)
    : m_cacheDirectory(std::move(cacheDirectory)), m_maximumCacheBytes(maximumCacheBytes)
{}

IconNetworkFactory IconNetworkFactory::offline()
{
    IconNetworkFactory factory;
    factory.m_offline = true;
    return factory;
}

QString IconNetworkFactory::defaultCacheDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/icons"_s;
}

QNetworkAccessManager *IconNetworkFactory::create(QObject *parent)
{
    if (m_offline)
        return new OfflineNetworkAccessManager(parent);
    auto *manager = new CachingNetworkAccessManager(parent);
    auto *cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(m_cacheDirectory);
    cache->setMaximumCacheSize(m_maximumCacheBytes);
    manager->setCache(cache);
    return manager;
}
