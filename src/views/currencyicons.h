// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class PoEDatabase;

/**
 * The picture of a price's currency: the game data's item with that trade tag. QML shows
 * the picture with the item's name as help, or the currency id as text when the tag is not
 * in the data or its picture may not be loaded.
 */
class CurrencyIcons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /** Over the database the window program loaded (ViewServices). */
    explicit CurrencyIcons(QObject *parent = nullptr);
    explicit CurrencyIcons(const PoEDatabase *database, QObject *parent = nullptr);

    /** {"source": https address or empty, "name": the item's name} for a trade tag ("chaos"). */
    Q_INVOKABLE QVariantMap lookup(const QString &currencyId) const;

private:
    const PoEDatabase *m_database;
};
