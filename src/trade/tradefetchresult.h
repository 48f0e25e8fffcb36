// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

class JsonWriter;

/*
 * The fetch endpoint's answer with full listings. Decoding is strict (a missing required key
 * or a wrong type fails the whole answer with a DecodingError naming the key and its path)
 * except where the service's data is known to vary: the modifier lists, the online status,
 * the corrupted flag and the properties, which fall back as documented below.
 */

/** One value of a property line: the service sends whole numbers or texts. */
struct TradeItemPropertyValue
{
    std::variant<qint64, QString> value;

    bool operator==(const TradeItemPropertyValue &) const = default;
    /** An integer first, then a string; anything else throws "Wrong type for TradeItemPropertyValue". */
    static TradeItemPropertyValue fromJson(const QJsonValue &v);
};

struct TradeItemProperty
{
    QString name;
    std::optional<qint64> type;
    std::optional<QList<QList<TradeItemPropertyValue>>> values;

    bool operator==(const TradeItemProperty &) const = default;
    static TradeItemProperty fromJson(const QJsonObject &o, const QString &path = {});
};

/** A modifier sent as an object: "description", else "text", else empty. Never fails. */
struct TradeResponseMod
{
    QString text;
    static TradeResponseMod fromJson(const QJsonObject &o);
};

struct TradeFetchResult
{
    /** One listing: the listing type of the whole application. */
    struct ItemListing
    {
        struct PriceDetails
        {
            double amount = 0;
            QString currency; // trade tag, "chaos" or "divine"
            bool operator==(const PriceDetails &) const = default;
            static PriceDetails fromJson(const QJsonObject &o, const QString &path = {});
        };

        struct OnlineStatus
        {
            std::optional<QString> status;
            bool operator==(const OnlineStatus &) const = default;
            /** true: "online"; false: no status; an object: its "status" string if it is one. */
            static OnlineStatus fromJson(const QJsonValue &v, const QString &path = {});
        };

        struct AccountDetails
        {
            QString name;
            std::optional<QString> lastCharacterName;
            std::optional<OnlineStatus> online; // missing or null: absent
            bool operator==(const AccountDetails &) const = default;
            static AccountDetails fromJson(const QJsonObject &o, const QString &path = {});
        };

        struct ListingDetails
        {
            QString indexed; // listing time as the service writes it
            std::optional<PriceDetails> price;
            AccountDetails account;
            std::optional<qint64> stock;
            bool operator==(const ListingDetails &) const = default;
            static ListingDetails fromJson(const QJsonObject &o, const QString &path = {});
        };

        struct ItemDetails
        {
            qint64 ilvl = 0;
            QString name; // empty for non-unique items
            QString baseType;
            std::optional<QStringList> explicitMods;
            std::optional<QStringList> implicitMods;
            std::optional<QStringList> fracturedMods;
            std::optional<QStringList> enchantMods;
            std::optional<QStringList> craftedMods;
            std::optional<bool> corrupted;                      // missing or not a Boolean: absent
            std::optional<QList<TradeItemProperty>> properties; // missing or any failure inside: absent
            bool operator==(const ItemDetails &) const = default;
            static ItemDetails fromJson(const QJsonObject &o, const QString &path = {});

            /**
             * A modifier list: absent when the key is missing or not an array; otherwise its
             * strings, and the TradeResponseMod text of its objects, in order; other elements
             * are skipped.
             */
            static std::optional<QStringList> decodeMods(const QJsonObject &o, QStringView key);
        };

        QString id; // also the listing's identity
        ListingDetails listing;
        ItemDetails item;

        bool operator==(const ItemListing &) const = default;
        static ItemListing fromJson(const QJsonObject &o, const QString &path = {});
    };

    QList<ItemListing> result;

    bool operator==(const TradeFetchResult &) const = default;
    static TradeFetchResult fromJson(const QJsonObject &o, const QString &path = {});
    /** Parses and decodes an answer body; throws DecodingError. */
    static TradeFetchResult decode(QByteArrayView json);
};

void writeJson(JsonWriter &w, const TradeItemPropertyValue &v);
void writeJson(JsonWriter &w, const TradeItemProperty &v);
void writeJson(JsonWriter &w, const TradeFetchResult::ItemListing::PriceDetails &v);
void writeJson(JsonWriter &w, const TradeFetchResult::ItemListing::OnlineStatus &v);
void writeJson(JsonWriter &w, const TradeFetchResult::ItemListing::AccountDetails &v);
void writeJson(JsonWriter &w, const TradeFetchResult::ItemListing::ListingDetails &v);
void writeJson(JsonWriter &w, const TradeFetchResult::ItemListing::ItemDetails &v);
void writeJson(JsonWriter &w, const TradeFetchResult::ItemListing &v);
void writeJson(JsonWriter &w, const TradeFetchResult &v);
QByteArray toJson(const TradeFetchResult::ItemListing &v);
QByteArray toJson(const TradeFetchResult &v);
