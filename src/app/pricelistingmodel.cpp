// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/pricelistingmodel.h"

#include "app/listingtext.h"
#include "trade/listingage.h"

using namespace Qt::StringLiterals;

int PriceListingModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_listings.size());
}

QVariant PriceListingModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Rows follow the order of the list given to setListings().
    const TradeFetchResult::ItemListing &l = m_listings.at(index.row());
    const auto &account = l.listing.account;
    switch (role) {
    case ListingIdRole:
        return l.id;
    case PriceAmountRole:
        // This is null rather than 0 without a price, so the table can tell a missing price from a
        // zero one.
        return l.listing.price ? QVariant(l.listing.price->amount) : QVariant();
    case PriceCurrencyRole:
        return l.listing.price ? l.listing.price->currency : QString();
    // The display role reads as the seller, the character name first and the account name
    // otherwise.
    case Qt::DisplayRole:
    case SellerRole:
        return ListingText::sellerName(account);
    case AccountNameRole:
        return account.name;
    case OnlineStatusRole:
        return ListingText::sellerStatus(account.online);
    case IndexedRole:
        return l.listing.indexed;
    case AgeRole:
        // The age is worked out from the indexed time on each read, not stored, so it is only as
        // fresh as the last data() call for the row.
        return ListingAge::relativeTimeString(l.listing.indexed);
    case ItemLevelRole:
        return l.item.ilvl;
    case StockRole:
        // Null for a listing without a stock count, so a single item shows no stock.
        return l.listing.stock ? QVariant(*l.listing.stock) : QVariant();
    case ItemNameRole:
        return l.item.name;
    case ItemBaseTypeRole:
        return l.item.baseType;
    case PriceTextRole:
        // This gives only the amount; the currency comes separately through PriceCurrencyRole.
        return ListingText::amount(l.listing.price);
    }
    return {};
}

QHash<int, QByteArray> PriceListingModel::roleNames() const
{
    return {
        {ListingIdRole, "listingId"},
        {PriceAmountRole, "priceAmount"},
        {PriceCurrencyRole, "priceCurrency"},
        {SellerRole, "seller"},
        {AccountNameRole, "accountName"},
        {OnlineStatusRole, "onlineStatus"},
        {IndexedRole, "indexed"},
        {AgeRole, "age"},
        {ItemLevelRole, "itemLevel"},
        {StockRole, "stock"},
        {ItemNameRole, "itemName"},
        {ItemBaseTypeRole, "itemBaseType"},
        {PriceTextRole, "priceText"},
    };
}

void PriceListingModel::setListings(QList<TradeFetchResult::ItemListing> listings)
{
    // An equal list skips the reset, which leaves views untouched when a search returns the same
    // listings again.
    if (listings == m_listings)
        return;
    beginResetModel();
    m_listings = std::move(listings);
    endResetModel();
}
