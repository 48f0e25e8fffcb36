// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "item/propertyfilters.h"
#include "parsing/parseditem.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

class JsonWriter;

/**
 * The search filters beyond the seller and listing choices, in field order, written once:
 * the set-up's property filters (FLAG, BOUND, DECIMAL), the percentages of the sliders (SHARE), and
 * the map values' switches and bounds, whose maximums are carried but never searched (KEPT:
 * a new item leaves them as the player set them). Each takes (name, Name).
 */
#define TESSIVAR_SEARCH_FILTERS(FLAG, BOUND, DECIMAL, SHARE, KEPT)                                           \
    TESSIVAR_PROPERTY_FILTERS(FLAG, BOUND, DECIMAL)                                                          \
    SHARE(itemLevelPercentage, ItemLevelPercentage)                                                          \
    SHARE(qualityPercentage, QualityPercentage)                                                              \
    FLAG(useMapQuantity, UseMapQuantity)                                                                     \
    BOUND(mapQuantityMin, MapQuantityMin)                                                                    \
    KEPT(mapQuantityMax, MapQuantityMax)                                                                     \
    SHARE(mapQuantityPercentage, MapQuantityPercentage)                                                      \
    FLAG(useMapRarity, UseMapRarity)                                                                         \
    BOUND(mapRarityMin, MapRarityMin)                                                                        \
    KEPT(mapRarityMax, MapRarityMax)                                                                         \
    SHARE(mapRarityPercentage, MapRarityPercentage)                                                          \
    FLAG(useMapPackSize, UseMapPackSize)                                                                     \
    BOUND(mapPackSizeMin, MapPackSizeMin)                                                                    \
    KEPT(mapPackSizeMax, MapPackSizeMax)                                                                     \
    SHARE(mapPackSizePercentage, MapPackSizePercentage)                                                      \
    SHARE(physicalDpsPercentage, PhysicalDpsPercentage)                                                      \
    SHARE(elementalDpsPercentage, ElementalDpsPercentage)                                                    \
    SHARE(totalDpsPercentage, TotalDpsPercentage)                                                            \
    SHARE(attacksPerSecondPercentage, AttacksPerSecondPercentage)                                            \
    SHARE(criticalChancePercentage, CriticalChancePercentage)                                                \
    SHARE(armourPercentage, ArmourPercentage)                                                                \
    SHARE(evasionPercentage, EvasionPercentage)                                                              \
    SHARE(energyShieldPercentage, EnergyShieldPercentage)                                                    \
    SHARE(wardPercentage, WardPercentage)                                                                    \
    SHARE(blockPercentage, BlockPercentage)

#define TESSIVAR_DECLARE_SHARE(name, Name) double name = defaultMinRollPercentage;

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
    TESSIVAR_SEARCH_FILTERS(TESSIVAR_DECLARE_FLAG, TESSIVAR_DECLARE_BOUND, TESSIVAR_DECLARE_DECIMAL,
                            TESSIVAR_DECLARE_SHARE, TESSIVAR_DECLARE_BOUND)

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
