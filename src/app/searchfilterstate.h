// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "item/minrollcalculator.h"
#include "trade/searchoptions.h"

#include <QObject>
#include <QVariant>

#include <optional>

/**
 * The search options the player edits: seller and listing choices, and the item property
 * filters with their bounds and percentage sliders. The modifier panel binds to these
 * properties; a search reads them all at once through toSearchOptions(). Optional bounds
 * are QVariant properties for the views (null when absent) beside typed C++ accessors.
 */
class SearchFilterState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool searchOffline READ searchOffline WRITE setSearchOffline NOTIFY searchOfflineChanged)
    Q_PROPERTY(bool searchMerchantOnly READ searchMerchantOnly WRITE setSearchMerchantOnly NOTIFY
                   searchMerchantOnlyChanged)
    Q_PROPERTY(bool useItemLevel READ useItemLevel WRITE setUseItemLevel NOTIFY useItemLevelChanged)
    Q_PROPERTY(bool useQuality READ useQuality WRITE setUseQuality NOTIFY useQualityChanged)
    Q_PROPERTY(bool useCorrupted READ useCorrupted WRITE setUseCorrupted NOTIFY useCorruptedChanged)
    Q_PROPERTY(bool useSockets READ useSockets WRITE setUseSockets NOTIFY useSocketsChanged)
    Q_PROPERTY(
        bool useWhiteSockets READ useWhiteSockets WRITE setUseWhiteSockets NOTIFY useWhiteSocketsChanged)
    Q_PROPERTY(bool useMapTier READ useMapTier WRITE setUseMapTier NOTIFY useMapTierChanged)
    Q_PROPERTY(bool useMapQuantity READ useMapQuantity WRITE setUseMapQuantity NOTIFY useMapQuantityChanged)
    Q_PROPERTY(bool useMapRarity READ useMapRarity WRITE setUseMapRarity NOTIFY useMapRarityChanged)
    Q_PROPERTY(bool useMapPackSize READ useMapPackSize WRITE setUseMapPackSize NOTIFY useMapPackSizeChanged)
    Q_PROPERTY(QVariant itemLevelMin READ itemLevelMinVariant WRITE setItemLevelMinVariant NOTIFY
                   itemLevelMinChanged)
    Q_PROPERTY(QVariant itemLevelMax READ itemLevelMaxVariant WRITE setItemLevelMaxVariant NOTIFY
                   itemLevelMaxChanged)
    Q_PROPERTY(QVariant qualityMin READ qualityMinVariant WRITE setQualityMinVariant NOTIFY qualityMinChanged)
    Q_PROPERTY(QVariant qualityMax READ qualityMaxVariant WRITE setQualityMaxVariant NOTIFY qualityMaxChanged)
    Q_PROPERTY(QVariant mapTierMin READ mapTierMinVariant WRITE setMapTierMinVariant NOTIFY mapTierMinChanged)
    Q_PROPERTY(QVariant mapTierMax READ mapTierMaxVariant WRITE setMapTierMaxVariant NOTIFY mapTierMaxChanged)
    Q_PROPERTY(QVariant mapQuantityMin READ mapQuantityMinVariant WRITE setMapQuantityMinVariant NOTIFY
                   mapQuantityMinChanged)
    Q_PROPERTY(QVariant mapQuantityMax READ mapQuantityMaxVariant WRITE setMapQuantityMaxVariant NOTIFY
                   mapQuantityMaxChanged)
    Q_PROPERTY(QVariant mapRarityMin READ mapRarityMinVariant WRITE setMapRarityMinVariant NOTIFY
                   mapRarityMinChanged)
    Q_PROPERTY(QVariant mapRarityMax READ mapRarityMaxVariant WRITE setMapRarityMaxVariant NOTIFY
                   mapRarityMaxChanged)
    Q_PROPERTY(QVariant mapPackSizeMin READ mapPackSizeMinVariant WRITE setMapPackSizeMinVariant NOTIFY
                   mapPackSizeMinChanged)
    Q_PROPERTY(QVariant mapPackSizeMax READ mapPackSizeMaxVariant WRITE setMapPackSizeMaxVariant NOTIFY
                   mapPackSizeMaxChanged)
    Q_PROPERTY(double itemLevelPercentage READ itemLevelPercentage WRITE setItemLevelPercentage NOTIFY
                   itemLevelPercentageChanged)
    Q_PROPERTY(double qualityPercentage READ qualityPercentage WRITE setQualityPercentage NOTIFY
                   qualityPercentageChanged)
    Q_PROPERTY(double mapQuantityPercentage READ mapQuantityPercentage WRITE setMapQuantityPercentage NOTIFY
                   mapQuantityPercentageChanged)
    Q_PROPERTY(double mapRarityPercentage READ mapRarityPercentage WRITE setMapRarityPercentage NOTIFY
                   mapRarityPercentageChanged)
    Q_PROPERTY(double mapPackSizePercentage READ mapPackSizePercentage WRITE setMapPackSizePercentage NOTIFY
                   mapPackSizePercentageChanged)
    Q_PROPERTY(QString selectedListedTime READ selectedListedTimeLabel WRITE setSelectedListedTimeLabel NOTIFY
                   selectedListedTimeChanged)
    Q_PROPERTY(QString selectedCurrency READ selectedCurrencyLabel WRITE setSelectedCurrencyLabel NOTIFY
                   selectedCurrencyChanged)
    Q_PROPERTY(QStringList listedTimeLabels READ listedTimeLabels CONSTANT)
    Q_PROPERTY(QStringList currencyLabels READ currencyLabels CONSTANT)

public:
    static constexpr double defaultPercentage = MinRollCalculator::defaultPercentage;

    using QObject::QObject;

    bool searchOffline() const { return m_searchOffline; }
    void setSearchOffline(bool value)
    {
        assign(m_searchOffline, value, &SearchFilterState::searchOfflineChanged);
    }
    bool searchMerchantOnly() const { return m_searchMerchantOnly; }
    void setSearchMerchantOnly(bool value)
    {
        assign(m_searchMerchantOnly, value, &SearchFilterState::searchMerchantOnlyChanged);
    }
    bool useItemLevel() const { return m_useItemLevel; }
    void setUseItemLevel(bool value)
    {
        assign(m_useItemLevel, value, &SearchFilterState::useItemLevelChanged);
    }
    bool useQuality() const { return m_useQuality; }
    void setUseQuality(bool value) { assign(m_useQuality, value, &SearchFilterState::useQualityChanged); }
    bool useCorrupted() const { return m_useCorrupted; }
    void setUseCorrupted(bool value)
    {
        assign(m_useCorrupted, value, &SearchFilterState::useCorruptedChanged);
    }
    bool useSockets() const { return m_useSockets; }
    void setUseSockets(bool value) { assign(m_useSockets, value, &SearchFilterState::useSocketsChanged); }
    bool useWhiteSockets() const { return m_useWhiteSockets; }
    void setUseWhiteSockets(bool value)
    {
        assign(m_useWhiteSockets, value, &SearchFilterState::useWhiteSocketsChanged);
    }
    bool useMapTier() const { return m_useMapTier; }
    void setUseMapTier(bool value) { assign(m_useMapTier, value, &SearchFilterState::useMapTierChanged); }
    bool useMapQuantity() const { return m_useMapQuantity; }
    void setUseMapQuantity(bool value)
    {
        assign(m_useMapQuantity, value, &SearchFilterState::useMapQuantityChanged);
    }
    bool useMapRarity() const { return m_useMapRarity; }
    void setUseMapRarity(bool value)
    {
        assign(m_useMapRarity, value, &SearchFilterState::useMapRarityChanged);
    }
    bool useMapPackSize() const { return m_useMapPackSize; }
    void setUseMapPackSize(bool value)
    {
        assign(m_useMapPackSize, value, &SearchFilterState::useMapPackSizeChanged);
    }
    std::optional<qint64> itemLevelMin() const { return m_itemLevelMin; }
    void setItemLevelMin(std::optional<qint64> value)
    {
        assign(m_itemLevelMin, value, &SearchFilterState::itemLevelMinChanged);
    }
    QVariant itemLevelMinVariant() const { return toVariant(m_itemLevelMin); }
    void setItemLevelMinVariant(const QVariant &value) { setItemLevelMin(integerFromVariant(value)); }
    std::optional<qint64> itemLevelMax() const { return m_itemLevelMax; }
    void setItemLevelMax(std::optional<qint64> value)
    {
        assign(m_itemLevelMax, value, &SearchFilterState::itemLevelMaxChanged);
    }
    QVariant itemLevelMaxVariant() const { return toVariant(m_itemLevelMax); }
    void setItemLevelMaxVariant(const QVariant &value) { setItemLevelMax(integerFromVariant(value)); }
    std::optional<qint64> qualityMin() const { return m_qualityMin; }
    void setQualityMin(std::optional<qint64> value)
    {
        assign(m_qualityMin, value, &SearchFilterState::qualityMinChanged);
    }
    QVariant qualityMinVariant() const { return toVariant(m_qualityMin); }
    void setQualityMinVariant(const QVariant &value) { setQualityMin(integerFromVariant(value)); }
    std::optional<qint64> qualityMax() const { return m_qualityMax; }
    void setQualityMax(std::optional<qint64> value)
    {
        assign(m_qualityMax, value, &SearchFilterState::qualityMaxChanged);
    }
    QVariant qualityMaxVariant() const { return toVariant(m_qualityMax); }
    void setQualityMaxVariant(const QVariant &value) { setQualityMax(integerFromVariant(value)); }
    std::optional<qint64> mapTierMin() const { return m_mapTierMin; }
    void setMapTierMin(std::optional<qint64> value)
    {
        assign(m_mapTierMin, value, &SearchFilterState::mapTierMinChanged);
    }
    QVariant mapTierMinVariant() const { return toVariant(m_mapTierMin); }
    void setMapTierMinVariant(const QVariant &value) { setMapTierMin(integerFromVariant(value)); }
    std::optional<qint64> mapTierMax() const { return m_mapTierMax; }
    void setMapTierMax(std::optional<qint64> value)
    {
        assign(m_mapTierMax, value, &SearchFilterState::mapTierMaxChanged);
    }
    QVariant mapTierMaxVariant() const { return toVariant(m_mapTierMax); }
    void setMapTierMaxVariant(const QVariant &value) { setMapTierMax(integerFromVariant(value)); }
    std::optional<qint64> mapQuantityMin() const { return m_mapQuantityMin; }
    void setMapQuantityMin(std::optional<qint64> value)
    {
        assign(m_mapQuantityMin, value, &SearchFilterState::mapQuantityMinChanged);
    }
    QVariant mapQuantityMinVariant() const { return toVariant(m_mapQuantityMin); }
    void setMapQuantityMinVariant(const QVariant &value) { setMapQuantityMin(integerFromVariant(value)); }
    std::optional<qint64> mapQuantityMax() const { return m_mapQuantityMax; }
    void setMapQuantityMax(std::optional<qint64> value)
    {
        assign(m_mapQuantityMax, value, &SearchFilterState::mapQuantityMaxChanged);
    }
    QVariant mapQuantityMaxVariant() const { return toVariant(m_mapQuantityMax); }
    void setMapQuantityMaxVariant(const QVariant &value) { setMapQuantityMax(integerFromVariant(value)); }
    std::optional<qint64> mapRarityMin() const { return m_mapRarityMin; }
    void setMapRarityMin(std::optional<qint64> value)
    {
        assign(m_mapRarityMin, value, &SearchFilterState::mapRarityMinChanged);
    }
    QVariant mapRarityMinVariant() const { return toVariant(m_mapRarityMin); }
    void setMapRarityMinVariant(const QVariant &value) { setMapRarityMin(integerFromVariant(value)); }
    std::optional<qint64> mapRarityMax() const { return m_mapRarityMax; }
    void setMapRarityMax(std::optional<qint64> value)
    {
        assign(m_mapRarityMax, value, &SearchFilterState::mapRarityMaxChanged);
    }
    QVariant mapRarityMaxVariant() const { return toVariant(m_mapRarityMax); }
    void setMapRarityMaxVariant(const QVariant &value) { setMapRarityMax(integerFromVariant(value)); }
    std::optional<qint64> mapPackSizeMin() const { return m_mapPackSizeMin; }
    void setMapPackSizeMin(std::optional<qint64> value)
    {
        assign(m_mapPackSizeMin, value, &SearchFilterState::mapPackSizeMinChanged);
    }
    QVariant mapPackSizeMinVariant() const { return toVariant(m_mapPackSizeMin); }
    void setMapPackSizeMinVariant(const QVariant &value) { setMapPackSizeMin(integerFromVariant(value)); }
    std::optional<qint64> mapPackSizeMax() const { return m_mapPackSizeMax; }
    void setMapPackSizeMax(std::optional<qint64> value)
    {
        assign(m_mapPackSizeMax, value, &SearchFilterState::mapPackSizeMaxChanged);
    }
    QVariant mapPackSizeMaxVariant() const { return toVariant(m_mapPackSizeMax); }
    void setMapPackSizeMaxVariant(const QVariant &value) { setMapPackSizeMax(integerFromVariant(value)); }
    double itemLevelPercentage() const { return m_itemLevelPercentage; }
    void setItemLevelPercentage(double value)
    {
        assign(m_itemLevelPercentage, value, &SearchFilterState::itemLevelPercentageChanged);
    }
    double qualityPercentage() const { return m_qualityPercentage; }
    void setQualityPercentage(double value)
    {
        assign(m_qualityPercentage, value, &SearchFilterState::qualityPercentageChanged);
    }
    double mapQuantityPercentage() const { return m_mapQuantityPercentage; }
    void setMapQuantityPercentage(double value)
    {
        assign(m_mapQuantityPercentage, value, &SearchFilterState::mapQuantityPercentageChanged);
    }
    double mapRarityPercentage() const { return m_mapRarityPercentage; }
    void setMapRarityPercentage(double value)
    {
        assign(m_mapRarityPercentage, value, &SearchFilterState::mapRarityPercentageChanged);
    }
    double mapPackSizePercentage() const { return m_mapPackSizePercentage; }
    void setMapPackSizePercentage(double value)
    {
        assign(m_mapPackSizePercentage, value, &SearchFilterState::mapPackSizePercentageChanged);
    }

    ListedTimeOption selectedListedTime() const { return m_selectedListedTime; }
    void setSelectedListedTime(ListedTimeOption value)
    {
        assign(m_selectedListedTime, value, &SearchFilterState::selectedListedTimeChanged);
    }
    CurrencyOption selectedCurrency() const { return m_selectedCurrency; }
    void setSelectedCurrency(CurrencyOption value)
    {
        assign(m_selectedCurrency, value, &SearchFilterState::selectedCurrencyChanged);
    }
    QString selectedListedTimeLabel() const { return rawValue(m_selectedListedTime); }
    void setSelectedListedTimeLabel(const QString &label);
    QString selectedCurrencyLabel() const { return rawValue(m_selectedCurrency); }
    void setSelectedCurrencyLabel(const QString &label);
    static QStringList listedTimeLabels();
    static QStringList currencyLabels();

    /**
     * The options of a search made now: every field from the property of the same name,
     * listing age and currency as the trade service's values, item level and quality
     * percentages always 0.8 (they act only through the minimums they produced).
     */
    SearchOptions toSearchOptions() const;

    /**
     * Adopts a new item's defaults: the item property filters with their bounds and the
     * percentages. The seller and listing choices and the three map maximums stay as the
     * player left them.
     */
    void applyItemDefaults(const SearchOptions &defaults);

Q_SIGNALS:
    void searchOfflineChanged();
    void searchMerchantOnlyChanged();
    void useItemLevelChanged();
    void useQualityChanged();
    void useCorruptedChanged();
    void useSocketsChanged();
    void useWhiteSocketsChanged();
    void useMapTierChanged();
    void useMapQuantityChanged();
    void useMapRarityChanged();
    void useMapPackSizeChanged();
    void itemLevelMinChanged();
    void itemLevelMaxChanged();
    void qualityMinChanged();
    void qualityMaxChanged();
    void mapTierMinChanged();
    void mapTierMaxChanged();
    void mapQuantityMinChanged();
    void mapQuantityMaxChanged();
    void mapRarityMinChanged();
    void mapRarityMaxChanged();
    void mapPackSizeMinChanged();
    void mapPackSizeMaxChanged();
    void itemLevelPercentageChanged();
    void qualityPercentageChanged();
    void mapQuantityPercentageChanged();
    void mapRarityPercentageChanged();
    void mapPackSizePercentageChanged();
    void selectedListedTimeChanged();
    void selectedCurrencyChanged();

private:
    template<typename T> void assign(T &member, const T &value, void (SearchFilterState::*changed)())
    {
        if (member == value)
            return;
        member = value;
        Q_EMIT(this->*changed)();
    }
    static QVariant toVariant(const std::optional<qint64> &value)
    {
        return value ? QVariant(*value) : QVariant();
    }
    /** A whole number from the views; null, undefined or anything that is not a number means absent. */
    static std::optional<qint64> integerFromVariant(const QVariant &value);

    bool m_searchOffline = false;
    bool m_searchMerchantOnly = false;
    bool m_useItemLevel = false;
    bool m_useQuality = false;
    bool m_useCorrupted = false;
    bool m_useSockets = false;
    bool m_useWhiteSockets = false;
    bool m_useMapTier = false;
    bool m_useMapQuantity = false;
    bool m_useMapRarity = false;
    bool m_useMapPackSize = false;
    std::optional<qint64> m_itemLevelMin;
    std::optional<qint64> m_itemLevelMax;
    std::optional<qint64> m_qualityMin;
    std::optional<qint64> m_qualityMax;
    std::optional<qint64> m_mapTierMin;
    std::optional<qint64> m_mapTierMax;
    std::optional<qint64> m_mapQuantityMin;
    std::optional<qint64> m_mapQuantityMax;
    std::optional<qint64> m_mapRarityMin;
    std::optional<qint64> m_mapRarityMax;
    std::optional<qint64> m_mapPackSizeMin;
    std::optional<qint64> m_mapPackSizeMax;
    double m_itemLevelPercentage = defaultPercentage;
    double m_qualityPercentage = defaultPercentage;
    double m_mapQuantityPercentage = defaultPercentage;
    double m_mapRarityPercentage = defaultPercentage;
    double m_mapPackSizePercentage = defaultPercentage;
    ListedTimeOption m_selectedListedTime = ListedTimeOption::anyTime;
    CurrencyOption m_selectedCurrency = CurrencyOption::any;
};
