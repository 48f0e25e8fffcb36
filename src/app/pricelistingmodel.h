// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/tradefetchresult.h"

#include <QAbstractListModel>

/** The listings of the last search, one row each, for the price table. */
class PriceListingModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role
    {
        ListingIdRole = Qt::UserRole + 1,
        PriceAmountRole,   // number, or null without a price
        PriceCurrencyRole, // trade tag ("chaos", "divine", ...), empty without a price
        SellerRole,        // the character's name, else the account's
        AccountNameRole,
        OnlineStatusRole, // "online", "afk", "offline", ...
        IndexedRole,      // listing time as the trade service wrote it
        AgeRole,          // "3 days ago", "just now"
        ItemLevelRole,
        StockRole, // number, or null for single items
        ItemNameRole,
        ItemBaseTypeRole,
        PriceTextRole, // the amount with one decimal ("3.0"), empty without a price
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<TradeFetchResult::ItemListing> &listings() const { return m_listings; }
    void setListings(QList<TradeFetchResult::ItemListing> listings);

private:
    QList<TradeFetchResult::ItemListing> m_listings;
};
