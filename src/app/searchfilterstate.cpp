// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/searchfilterstate.h"

#include <cmath>

void SearchFilterState::setSelectedListedTimeLabel(const QString &label)
{
    if (const auto option = listedTimeOptionFromRaw(label))
        setSelectedListedTime(*option);
}

void SearchFilterState::setSelectedCurrencyLabel(const QString &label)
{
    if (const auto option = currencyOptionFromRaw(label))
        setSelectedCurrency(*option);
}

QStringList SearchFilterState::listedTimeLabels()
{
    QStringList labels;
    for (ListedTimeOption option : allListedTimeOptions())
        labels.append(rawValue(option));
    return labels;
}

QStringList SearchFilterState::currencyLabels()
{
    QStringList labels;
    for (CurrencyOption option : allCurrencyOptions())
        labels.append(rawValue(option));
    return labels;
}

std::optional<qint64> SearchFilterState::integerFromVariant(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number) || std::fabs(number) > 9.0e15)
        return std::nullopt;
    return qint64(std::llround(number));
}

SearchOptions SearchFilterState::toSearchOptions() const
{
    SearchOptions o;
    o.offline = m_searchOffline;
    o.merchantOnly = m_searchMerchantOnly;
    o.listedTime = apiValue(m_selectedListedTime);
    o.currency = apiValue(m_selectedCurrency);
    o.useItemLevel = m_useItemLevel;
    o.itemLevelMin = m_itemLevelMin;
    o.itemLevelMax = m_itemLevelMax;
    o.itemLevelPercentage = defaultPercentage;
    o.useQuality = m_useQuality;
    o.qualityMin = m_qualityMin;
    o.qualityMax = m_qualityMax;
    o.qualityPercentage = defaultPercentage;
    o.useCorrupted = m_useCorrupted;
    o.useSockets = m_useSockets;
    o.useWhiteSockets = m_useWhiteSockets;
    o.useMapTier = m_useMapTier;
    o.mapTierMin = m_mapTierMin;
    o.mapTierMax = m_mapTierMax;
    o.useMapQuantity = m_useMapQuantity;
    o.mapQuantityMin = m_mapQuantityMin;
    o.mapQuantityMax = m_mapQuantityMax;
    o.mapQuantityPercentage = m_mapQuantityPercentage;
    o.useMapRarity = m_useMapRarity;
    o.mapRarityMin = m_mapRarityMin;
    o.mapRarityMax = m_mapRarityMax;
    o.mapRarityPercentage = m_mapRarityPercentage;
    o.useMapPackSize = m_useMapPackSize;
    o.mapPackSizeMin = m_mapPackSizeMin;
    o.mapPackSizeMax = m_mapPackSizeMax;
    o.mapPackSizePercentage = m_mapPackSizePercentage;
    return o;
}

void SearchFilterState::applyItemDefaults(const SearchOptions &d)
{
    setUseItemLevel(d.useItemLevel);
    setItemLevelMin(d.itemLevelMin);
    setItemLevelMax(d.itemLevelMax);
    setUseQuality(d.useQuality);
    setQualityMin(d.qualityMin);
    setQualityMax(d.qualityMax);
    setUseCorrupted(d.useCorrupted);
    setUseSockets(d.useSockets);
    setUseWhiteSockets(d.useWhiteSockets);
    setUseMapTier(d.useMapTier);
    setMapTierMin(d.mapTierMin);
    setMapTierMax(d.mapTierMax);
    setItemLevelPercentage(d.itemLevelPercentage);
    setQualityPercentage(d.qualityPercentage);
    setMapQuantityPercentage(d.mapQuantityPercentage);
    setMapRarityPercentage(d.mapRarityPercentage);
    setMapPackSizePercentage(d.mapPackSizePercentage);
    setUseMapQuantity(d.useMapQuantity);
    setMapQuantityMin(d.mapQuantityMin);
    setUseMapRarity(d.useMapRarity);
    setMapRarityMin(d.mapRarityMin);
    setUseMapPackSize(d.useMapPackSize);
    setMapPackSizeMin(d.mapPackSizeMin);
}
