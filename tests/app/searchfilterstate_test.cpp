// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The filter state as the window's QML sees it: every property by name and type, and the
// search options it stands for.
#include "app/searchfilterstate.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(SearchFilterState, OffersTheViewsTheirPropertiesByNameAndType)
{
    const QStringList expected{
        u"bool searchOffline"_s,
        u"bool searchMerchantOnly"_s,
        u"QString selectedListedTime"_s,
        u"QString selectedCurrency"_s,
        u"QStringList listedTimeLabels"_s,
        u"QStringList currencyLabels"_s,
        u"bool useItemLevel"_s,
        u"QVariant itemLevelMin"_s,
        u"QVariant itemLevelMax"_s,
        u"bool useQuality"_s,
        u"QVariant qualityMin"_s,
        u"QVariant qualityMax"_s,
        u"bool useGemLevel"_s,
        u"QVariant gemLevelMin"_s,
        u"QVariant gemLevelMax"_s,
        u"bool useCorrupted"_s,
        u"bool useSockets"_s,
        u"bool useWhiteSockets"_s,
        u"bool useMapTier"_s,
        u"QVariant mapTierMin"_s,
        u"QVariant mapTierMax"_s,
        u"bool searchByItemClass"_s,
        u"bool usePhysicalDps"_s,
        u"QVariant physicalDpsMin"_s,
        u"QVariant physicalDpsMax"_s,
        u"bool useElementalDps"_s,
        u"QVariant elementalDpsMin"_s,
        u"QVariant elementalDpsMax"_s,
        u"bool useTotalDps"_s,
        u"QVariant totalDpsMin"_s,
        u"QVariant totalDpsMax"_s,
        u"bool useAttacksPerSecond"_s,
        u"QVariant attacksPerSecondMin"_s,
        u"QVariant attacksPerSecondMax"_s,
        u"bool useCriticalChance"_s,
        u"QVariant criticalChanceMin"_s,
        u"QVariant criticalChanceMax"_s,
        u"bool useArmour"_s,
        u"QVariant armourMin"_s,
        u"QVariant armourMax"_s,
        u"bool useEvasion"_s,
        u"QVariant evasionMin"_s,
        u"QVariant evasionMax"_s,
        u"bool useEnergyShield"_s,
        u"QVariant energyShieldMin"_s,
        u"QVariant energyShieldMax"_s,
        u"bool useWard"_s,
        u"QVariant wardMin"_s,
        u"QVariant wardMax"_s,
        u"bool useBlock"_s,
        u"QVariant blockMin"_s,
        u"QVariant blockMax"_s,
        u"double itemLevelPercentage"_s,
        u"double qualityPercentage"_s,
        u"bool useMapQuantity"_s,
        u"QVariant mapQuantityMin"_s,
        u"QVariant mapQuantityMax"_s,
        u"double mapQuantityPercentage"_s,
        u"bool useMapRarity"_s,
        u"QVariant mapRarityMin"_s,
        u"QVariant mapRarityMax"_s,
        u"double mapRarityPercentage"_s,
        u"bool useMapPackSize"_s,
        u"QVariant mapPackSizeMin"_s,
        u"QVariant mapPackSizeMax"_s,
        u"double mapPackSizePercentage"_s,
        u"double physicalDpsPercentage"_s,
        u"double elementalDpsPercentage"_s,
        u"double totalDpsPercentage"_s,
        u"double attacksPerSecondPercentage"_s,
        u"double criticalChancePercentage"_s,
        u"double armourPercentage"_s,
        u"double evasionPercentage"_s,
        u"double energyShieldPercentage"_s,
        u"double wardPercentage"_s,
        u"double blockPercentage"_s,
    };
    const QMetaObject &meta = SearchFilterState::staticMetaObject;
    QStringList actual;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty p = meta.property(i);
        actual.append(QString::fromLatin1(p.typeName()) + u' ' + QString::fromLatin1(p.name()));
        const bool constant = p.name() == "listedTimeLabels"_ba || p.name() == "currencyLabels"_ba;
        EXPECT_EQ(p.isWritable(), !constant) << p.name();
        EXPECT_EQ(p.hasNotifySignal(), !constant) << p.name();
    }
    EXPECT_EQ(actual, expected);
}

TEST(SearchFilterState, PropertiesReadAndWriteTheSearchOptions)
{
    SearchFilterState state;
    QSignalSpy minChanged(&state, &SearchFilterState::itemLevelMinChanged);
    // An unset minimum reads back as an invalid QVariant, which is what QML receives as null.
    EXPECT_FALSE(state.property("itemLevelMin").isValid()); // absent: null in QML
    // Writing 67.6 stores 68. A fractional number typed into a field is rounded to the nearest
    // whole value, not cut down to 67.
    EXPECT_TRUE(state.setProperty("itemLevelMin", 67.6));   // from a text field: rounded
    EXPECT_EQ(state.itemLevelMin(), 68);
    // The stored value is already 68, so writing it again emits no change signal and the spy still
    // counts the single signal from 67.6.
    EXPECT_TRUE(state.setProperty("itemLevelMin", 68));
    EXPECT_EQ(minChanged.count(), 1); // unchanged: no second signal
    // setProperty still returns true here. The text that is not a number does not keep the earlier
    // 68; it clears the minimum back to nullopt.
    EXPECT_TRUE(state.setProperty("itemLevelMin", u"not a number"_s));
    EXPECT_EQ(state.itemLevelMin(), std::nullopt);
    // A number that does not fit in a 64-bit integer is treated like text that is not a number:
    // the minimum is cleared rather than clamped.
    EXPECT_TRUE(state.setProperty("itemLevelMin", 1e300)); // beyond 64 bits
    EXPECT_EQ(state.itemLevelMin(), std::nullopt);

    EXPECT_TRUE(state.setProperty("searchOffline", true));
    EXPECT_TRUE(state.setProperty("selectedCurrency", u"Divine Orb"_s));
    // A label outside the offered list leaves the listed-time choice as it was, and that default
    // reads back as "Any Time".
    EXPECT_TRUE(state.setProperty("selectedListedTime", u"no such label"_s)); // ignored
    EXPECT_TRUE(state.setProperty("mapRarityPercentage", 0.5));
    EXPECT_TRUE(state.setProperty("itemLevelPercentage", 0.5));
    const SearchOptions options = state.toSearchOptions();
    EXPECT_TRUE(options.offline);
    // The display label "Divine Orb" written by QML comes out as the trade option "divine".
    EXPECT_EQ(options.currency, u"divine"_s);
    EXPECT_EQ(options.listedTime, std::nullopt);
    EXPECT_EQ(state.property("selectedListedTime").toString(), u"Any Time"_s);
    EXPECT_DOUBLE_EQ(options.mapRarityPercentage, 0.5);
    // The item-level percentage property accepted 0.5, but toSearchOptions still reports the
    // default. The map rarity percentage above, by contrast, passes its 0.5 straight through.
    EXPECT_DOUBLE_EQ(options.itemLevelPercentage, defaultMinRollPercentage); // acts through its minimum only
}

// applyItemDefaults replaces the item filters with those of the new item. It keeps the seller
// choices and the map quantity maximum the player set, even though the defaults carry merchantOnly
// false and mapQuantityMax 5.
TEST(SearchFilterState, ANewItemKeepsTheSellerChoicesAndTheMapMaximums)
{
    SearchFilterState state;
    state.setSearchMerchantOnly(true);
    state.setSelectedListedTime(ListedTimeOption::week1);
    state.setMapQuantityMax(120);
    state.setUseQuality(true);

    SearchOptions defaults;
    defaults.useItemLevel = true;
    defaults.itemLevelMin = 68;
    defaults.mapQuantityMax = 5;
    defaults.merchantOnly = false;
    state.applyItemDefaults(defaults);

    EXPECT_TRUE(state.useItemLevel());
    EXPECT_EQ(state.itemLevelMin(), 68);
    // The player's quality filter is switched off because the new item's defaults do not turn it
    // on. Item filters follow the item, not the previous choice.
    EXPECT_FALSE(state.useQuality());
    EXPECT_TRUE(state.searchMerchantOnly());
    EXPECT_EQ(state.selectedListedTime(), ListedTimeOption::week1);
    // 120 is the value the player set, not the 5 from the defaults.
    EXPECT_EQ(state.mapQuantityMax(), 120);
}

} // namespace
