// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "views/currencyicons.h"

#include "data/poedatabase.h"
#include "views/iconaddress.h"
#include "views/viewservices.h"

using namespace Qt::StringLiterals;

// Uses the database held by ViewServices, so it needs no arguments when QML creates the singleton.
CurrencyIcons::CurrencyIcons(QObject *parent) : CurrencyIcons(ViewServices::get().database, parent) {}

CurrencyIcons::CurrencyIcons(const PoEDatabase *database, QObject *parent)
    : QObject(parent), m_database(database)
{}

QVariantMap CurrencyIcons::lookup(const QString &currencyId) const
{
    // Both keys are always present, so QML reads them unchecked; an empty source and name mean the
    // currency is unknown.
    QVariantMap result{{u"source"_s, QUrl()}, {u"name"_s, QString()}};
    if (!m_database || currencyId.isEmpty())
        return result;
    const std::optional<BaseType> entry = m_database->findItemByTradeTag(currencyId);
    if (!entry)
        return result;
    // A known item whose picture address is not loadable still gets its name, with source left
    // empty.
    if (const std::optional<QUrl> url = IconAddress::loadable(entry->icon))
        result[u"source"_s] = *url;
    result[u"name"_s] = entry->name;
    return result;
}
