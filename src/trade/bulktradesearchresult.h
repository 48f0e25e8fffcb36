// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/tradefetchresult.h"

#include <QMap>

/*
 * The bulk exchange's answer. Strict throughout: a missing key or a wrong type fails the
 * whole answer with a DecodingError naming the key and its path.
 */

/** What the buyer pays. */
struct BulkOfferExchange
{
    QString currency;
    double amount = 0;
    bool operator==(const BulkOfferExchange &) const = default;
    static BulkOfferExchange fromJson(const QJsonObject &o, const QString &path = {});
};

/** What the buyer gets. */
struct BulkOfferItem
{
    double amount = 0;
    qint64 stock = 0;
    bool operator==(const BulkOfferItem &) const = default;
    static BulkOfferItem fromJson(const QJsonObject &o, const QString &path = {});
};

struct BulkOffer
{
    BulkOfferExchange exchange;
    BulkOfferItem item;
    bool operator==(const BulkOffer &) const = default;
    static BulkOffer fromJson(const QJsonObject &o, const QString &path = {});
};

struct BulkListingDetails
{
    QString indexed;
    QList<BulkOffer> offers;
    TradeFetchResult::ItemListing::AccountDetails account;
    bool operator==(const BulkListingDetails &) const = default;
    static BulkListingDetails fromJson(const QJsonObject &o, const QString &path = {});
};

struct BulkTradeListing
{
    QString id;
    BulkListingDetails listing;
    bool operator==(const BulkTradeListing &) const = default;
    static BulkTradeListing fromJson(const QJsonObject &o, const QString &path = {});
};

struct BulkTradeSearchResult
{
    QString id; // query id
    /** Listings by listing id. JSON objects have no order; this map is ordered by id. */
    QMap<QString, BulkTradeListing> result;
    qint64 total = 0;

    bool operator==(const BulkTradeSearchResult &) const = default;
    static BulkTradeSearchResult fromJson(const QJsonObject &o, const QString &path = {});
    /** Parses and decodes an answer body; throws DecodingError. */
    static BulkTradeSearchResult decode(QByteArrayView json);
};

void writeJson(JsonWriter &w, const BulkOfferExchange &v);
void writeJson(JsonWriter &w, const BulkOfferItem &v);
void writeJson(JsonWriter &w, const BulkOffer &v);
void writeJson(JsonWriter &w, const BulkListingDetails &v);
void writeJson(JsonWriter &w, const BulkTradeListing &v);
void writeJson(JsonWriter &w, const BulkTradeSearchResult &v);
QByteArray toJson(const BulkTradeSearchResult &v);
