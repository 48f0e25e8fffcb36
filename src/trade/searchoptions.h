// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

class JsonWriter;

/**
 * The player's choices that shape a trade search beyond the item's own modifiers. The view
 * model assembles one value when a search starts; the query builder and the repository read
 * it. The builder reads none of the percentages and none of the three map maximums: the
 * percentages reach the search only through the minimums they produced.
 */
struct SearchOptions
{
    bool offline = false;
    bool merchantOnly = false;
    std::optional<QString> listedTime; // apiValue of a ListedTimeOption; absent = any age
    std::optional<QString> currency;   // apiValue of a CurrencyOption; absent = any currency
    bool useItemLevel = false;
    std::optional<qint64> itemLevelMin;
    std::optional<qint64> itemLevelMax;
    double itemLevelPercentage = 0.8;
    bool useQuality = false;
    std::optional<qint64> qualityMin;
    std::optional<qint64> qualityMax;
    double qualityPercentage = 0.8;
    bool useCorrupted = false;
    bool useSockets = false;
    bool useWhiteSockets = false;
    bool useMapTier = false;
    std::optional<qint64> mapTierMin;
    std::optional<qint64> mapTierMax;
    bool useMapQuantity = false;
    std::optional<qint64> mapQuantityMin;
    std::optional<qint64> mapQuantityMax; // carried, not searched
    double mapQuantityPercentage = 0.8;
    bool useMapRarity = false;
    std::optional<qint64> mapRarityMin;
    std::optional<qint64> mapRarityMax; // carried, not searched
    double mapRarityPercentage = 0.8;
    bool useMapPackSize = false;
    std::optional<qint64> mapPackSizeMin;
    std::optional<qint64> mapPackSizeMax; // carried, not searched
    double mapPackSizePercentage = 0.8;

    bool operator==(const SearchOptions &) const = default;

    /**
     * Keys are the field names. Every non-optional key is required (DecodingError naming the
     * key otherwise); an optional key may be missing or null.
     */
    static SearchOptions fromJson(const QJsonObject &o, const QString &path = {});
};

void writeJson(JsonWriter &w, const SearchOptions &options);
QByteArray toJson(const SearchOptions &options);

/** The listing-age picker's choices; the raw value is the label shown to the player. */
enum class ListedTimeOption
{
    anyTime,
    day1,
    days3,
    week1,
    weeks2,
    month1,
    months2
};
/** The price-currency picker's choices. */
enum class CurrencyOption
{
    any,
    chaos,
    divine,
    both
};

QString rawValue(ListedTimeOption option);
QString rawValue(CurrencyOption option);
/** The value the trade service expects; none for "Any Time" and "Any Currency". */
std::optional<QString> apiValue(ListedTimeOption option);
std::optional<QString> apiValue(CurrencyOption option);
/** Every case in picker order. */
const QList<ListedTimeOption> &allListedTimeOptions();
const QList<CurrencyOption> &allCurrencyOptions();
/** Case from its exact label; nullopt for any other text (labels are case-sensitive). */
std::optional<ListedTimeOption> listedTimeOptionFromRaw(QStringView raw);
std::optional<CurrencyOption> currencyOptionFromRaw(QStringView raw);
