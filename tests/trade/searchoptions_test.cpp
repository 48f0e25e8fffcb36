// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/error.h"
#include "trade/initialsearchoptions.h"
#include "trade/searchoptions.h"
#include "tradetesthelpers.h"

using namespace Qt::StringLiterals;
using namespace TradeTest;

namespace {

// Checks the trade search options on three levels: the picker enums' labels and the values sent to
// the service, the JSON encoding and decoding of SearchOptions, and initialSearchOptions, which
// turns an item set-up result into the options of the first search. Labels and service values are
// compared as whole ordered lists, so adding, removing or reordering an option breaks these tests.
// The encoding is compared byte for byte, pinning key order and which keys are left out, and
// decoding is checked against that same output and against error messages that name the offending
// key.
TEST(ListedTimeOption, LabelsAndServiceValuesInPickerOrder)
{
    QStringList labels;
    QStringList api;
    for (ListedTimeOption option : allListedTimeOptions()) {
        labels.append(rawValue(option));
        // apiValue gives nothing for Any Time, which is recorded as a dash so the label list and
        // the value list stay aligned position by position.
        api.append(apiValue(option).value_or(u"-"_s));
    }
    EXPECT_EQ(labels, (QStringList{u"Any Time"_s, u"1 Day Ago"_s, u"3 Days Ago"_s, u"1 Week Ago"_s,
                                   u"2 Weeks Ago"_s, u"1 Month Ago"_s, u"2 Months Ago"_s}));
    EXPECT_EQ(api, (QStringList{u"-"_s, u"1day"_s, u"3days"_s, u"1week"_s, u"2weeks"_s, u"1month"_s,
                                u"2months"_s}));
    EXPECT_EQ(apiValue(ListedTimeOption::anyTime), std::nullopt);
}

TEST(CurrencyOption, LabelsAndServiceValuesInPickerOrder)
{
    QStringList labels;
    for (CurrencyOption option : allCurrencyOptions())
        labels.append(rawValue(option));
    EXPECT_EQ(labels, (QStringList{u"Any Currency"_s, u"Chaos Orb"_s, u"Divine Orb"_s, u"Both Orbs"_s}));
    EXPECT_EQ(apiValue(CurrencyOption::any), std::nullopt);
    EXPECT_EQ(apiValue(CurrencyOption::chaos), u"chaos"_s);
    EXPECT_EQ(apiValue(CurrencyOption::divine), u"divine"_s);
    // One combined value, not two.
    EXPECT_EQ(apiValue(CurrencyOption::both), u"chaos_divine"_s);
}

TEST(PickerOptions, LabelsMatchExactly)
{
    for (ListedTimeOption option : allListedTimeOptions())
        EXPECT_EQ(listedTimeOptionFromRaw(rawValue(option)), option);
    for (CurrencyOption option : allCurrencyOptions())
        EXPECT_EQ(currencyOptionFromRaw(rawValue(option)), option);
    // Lookup by label is exact: a different case, the service value, a trailing space and the
    // empty string all give no option.
    EXPECT_EQ(listedTimeOptionFromRaw(u"1 day ago"), std::nullopt);
    EXPECT_EQ(listedTimeOptionFromRaw(u"1day"), std::nullopt); // the service value is not a label
    EXPECT_EQ(currencyOptionFromRaw(u"Chaos Orb "), std::nullopt);
    EXPECT_EQ(currencyOptionFromRaw(u""), std::nullopt);
}

// Sets a few optional fields and a non-default quality percentage and leaves the rest unset, so
// its encoding shows both written and omitted optional keys.
SearchOptions sampleOptions()
{
    SearchOptions o;
    o.offline = true;
    o.listedTime = u"3days"_s;
    o.useItemLevel = true;
    o.itemLevelMin = 68;
    o.qualityPercentage = 0.5;
    o.useMapTier = true;
    o.mapTierMin = 14;
    o.mapTierMax = 16;
    o.mapPackSizeMax = 40;
    return o;
}

TEST(SearchOptions, EncodesFieldsInOrderLeavingAbsentOnesOut)
{
    // Unset optionals such as currency, itemLevelMax and mapPackSizeMin are left out instead of
    // written as null, while every Boolean and every percentage is written, the untouched
    // percentages at 0.8.
    EXPECT_EQ(
        toJson(sampleOptions()),
        QByteArray(
            R"({"offline":true,"merchantOnly":false,"listedTime":"3days","useItemLevel":true,)"
            R"("itemLevelMin":68,"useQuality":false,"useGemLevel":false,"useCorrupted":false,"useSockets":false,)"
            R"("useWhiteSockets":false,"useMapTier":true,"mapTierMin":14,"mapTierMax":16,)"
            R"("searchByItemClass":false,"usePhysicalDps":false,"useElementalDps":false,"useTotalDps":false,)"
            R"("useAttacksPerSecond":false,"useCriticalChance":false,"useArmour":false,"useEvasion":false,)"
            R"("useEnergyShield":false,"useWard":false,"useBlock":false,)"
            R"("itemLevelPercentage":0.8,"qualityPercentage":0.5,"useMapQuantity":false,"mapQuantityPercentage":0.8,)"
            R"("useMapRarity":false,"mapRarityPercentage":0.8,"useMapPackSize":false,)"
            R"("mapPackSizeMax":40,"mapPackSizePercentage":0.8,"physicalDpsPercentage":0.8,)"
            R"("elementalDpsPercentage":0.8,"totalDpsPercentage":0.8,"attacksPerSecondPercentage":0.8,)"
            R"("criticalChancePercentage":0.8,"armourPercentage":0.8,"evasionPercentage":0.8,)"
            R"("energyShieldPercentage":0.8,"wardPercentage":0.8,"blockPercentage":0.8})"));
}

TEST(SearchOptions, DecodesWhatItEncodes)
{
    const SearchOptions original = sampleOptions();
    // Decoding those exact bytes must restore every field, the unset optionals included.
    EXPECT_EQ(SearchOptions::fromJson(object(toJson(original))), original);
}

TEST(SearchOptions, NonOptionalKeysAreRequiredOptionalOnesNot)
{
    const QJsonObject full = object(toJson(sampleOptions()));

    // Two Booleans and a percentage, none of them optional; removing any one must fail with an
    // error that names it.
    for (const QString &key : {u"offline"_s, u"useMapPackSize"_s, u"itemLevelPercentage"_s}) {
        QJsonObject missing = full;
        missing.remove(key);
        EXPECT_EQ(decodingError([&] { SearchOptions::fromJson(missing); }),
                  u"Key \"%1\" not found at the top level"_s.arg(key));
    }

    // Optional keys decode to no value both when the key is missing and when it is explicitly
    // null.
    QJsonObject withoutListedTime = full;
    withoutListedTime.remove(u"listedTime"_s);
    EXPECT_EQ(SearchOptions::fromJson(withoutListedTime).listedTime, std::nullopt);

    QJsonObject nullCurrency = full;
    nullCurrency.insert(u"currency"_s, QJsonValue::Null);
    EXPECT_EQ(SearchOptions::fromJson(nullCurrency).currency, std::nullopt);

    QJsonObject wrongType = full;
    wrongType.insert(u"offline"_s, u"yes"_s);
    // A present key of the wrong type fails too, with its path in the message.
    EXPECT_EQ(decodingError([&] { SearchOptions::fromJson(wrongType); }), u"Expected a Boolean at offline"_s);
}

// The first search of an item: the set-up's decisions plus the per-item defaults.

ItemSetupUseCase::SetupResult mapSetup(std::optional<qint64> quantity, std::optional<qint64> rarity,
                                       std::optional<qint64> packSize)
{
    // A tier 16 map whose quantity, rarity and pack size may each be absent; the tier and
    // corrupted choices come from the set-up itself.
    ItemSetupUseCase::SetupResult setup;
    setup.item.name = u"Strand Map"_s;
    setup.item.category = u"Map"_s;
    setup.item.mapInfo = MapInfo{};
    setup.item.mapInfo->tier = 16;
    setup.item.mapInfo->itemQuantity = quantity;
    setup.item.mapInfo->itemRarity = rarity;
    setup.item.mapInfo->packSize = packSize;
    setup.useMapTier = true;
    setup.mapTierMin = 16;
    setup.useCorrupted = true;
    return setup;
}

TEST(InitialSearchOptions, MapValuesAreSearchedFromEightyPercentRoundedHalfAwayFromZero)
{
    // Quantity 100 and pack size 25 become minimums of 80 and 20 and turn those filters on; rarity
    // is absent, so its filter stays off with no minimum, and no maximum is set for any of them.
    const SearchOptions o = initialSearchOptions(mapSetup(100, std::nullopt, 25));
    EXPECT_TRUE(o.useMapQuantity);
    EXPECT_EQ(o.mapQuantityMin, 80);
    EXPECT_FALSE(o.useMapRarity);
    EXPECT_EQ(o.mapRarityMin, std::nullopt);
    EXPECT_TRUE(o.useMapPackSize);
    EXPECT_EQ(o.mapPackSizeMin, 20);
    EXPECT_EQ(o.mapQuantityMax, std::nullopt);
    EXPECT_EQ(o.mapPackSizeMax, std::nullopt);

    // Quantity 13 and rarity 31 fall below and above the half after scaling, giving 10 and 25; a
    // pack size of 0 stays 0.
    EXPECT_EQ(initialSearchOptions(mapSetup(13, 31, 0)).mapQuantityMin, 10); // 10.4
    EXPECT_EQ(initialSearchOptions(mapSetup(13, 31, 0)).mapRarityMin, 25);   // 24.8
    EXPECT_EQ(initialSearchOptions(mapSetup(13, 31, 0)).mapPackSizeMin, 0);
    EXPECT_TRUE(initialSearchOptions(mapSetup(13, 31, 0)).useMapPackSize); // present, even at 0
}

TEST(InitialSearchOptions, CopiesTheSetUpAndStartsFromTheDefaults)
{
    // A non-map item, so no map information reaches the options and the map filters keep their
    // start values.
    ItemSetupUseCase::SetupResult setup;
    setup.item.name = u"Doom Spiral"_s;
    setup.useItemLevel = true;
    setup.itemLevelMin = 69;
    setup.useQuality = true;
    setup.qualityMin = 16;
    setup.useCorrupted = true;
    setup.useSockets = true;
    setup.useWhiteSockets = true;
    setup.mapTierMin = 3; // carried even when the tier is not searched
    setup.shouldAutoSearch = true;

    SearchOptions expected;
    expected.useItemLevel = true;
    expected.itemLevelMin = 69;
    expected.useQuality = true;
    expected.qualityMin = 16;
    expected.useCorrupted = true;
    expected.useSockets = true;
    expected.useWhiteSockets = true;
    expected.mapTierMin = 3;
    // Everything else at the start values: online, every listing, any age and currency,
    // no map values (no map information), percentages 0.8.
    EXPECT_EQ(initialSearchOptions(setup), expected);
    EXPECT_EQ(toJson(initialSearchOptions(setup)), toJson(expected));

    const SearchOptions map = initialSearchOptions(mapSetup(100, 50, 20));
    // For a map the tier choice is copied as it stands: minimum 16, no maximum, and item level
    // stays off because the set-up leaves it off.
    EXPECT_TRUE(map.useMapTier);
    EXPECT_EQ(map.mapTierMin, 16);
    EXPECT_EQ(map.mapTierMax, std::nullopt);
    EXPECT_FALSE(map.useItemLevel);
}

} // namespace
