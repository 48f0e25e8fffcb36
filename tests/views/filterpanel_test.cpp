// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The filter panel's rules in C++: which property rows an item has, what the fields accept,
// and the minimums the sliders give.
#include "viewfixture.h"

#include "common/printers.h"

#include "app/modifierlistmodel.h"
#include "app/sliderpercentage.h"
#include "common/testdatabase.h"
#include "views/decimalnumbervalidator.h"
#include "views/propertyfiltermodel.h"
#include "views/wholenumbervalidator.h"

#include <QAbstractItemModelTester>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Builds a view model over the fixture database, with scripted trade and league repositories, and
// attaches the property model to it. The tester is declared after the model, so it is destroyed
// first, and it aborts the test on any breach of the model contract.
class FilterPanelModels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The league repository is made here and owned by the view model. The trade repository
        // stays a member so tests can read the calls made to it.
        vm = std::make_unique<AppViewModel>(TestDatabase::fixture(), trade,
                                            std::make_shared<ScriptedLeagueRepository>(), &poller, &opener);
        // The model is attached only once the leagues have loaded, so it sees a view model that
        // has finished starting.
        ASSERT_TRUE(waitUntil([this] { return !vm->isLoadingLeagues(); }));
        properties.setViewModel(vm.get());
    }

    // Returns the label role of each row in row order. This is the order the panel shows them in.
    QStringList labels() const
    {
        QStringList found;
        for (int row = 0; row < properties.rowCount(); ++row)
            found.append(properties.index(row).data(PropertyFilterModel::LabelRole).toString());
        return found;
    }
    // Finds a row by its filter name and returns an invalid index when the item has no such row.
    // Reading a role from an invalid index gives an empty QVariant, so checks such as toBool() on
    // it read false.
    QModelIndex propertyRow(const QString &filter) const
    {
        for (int row = 0; row < properties.rowCount(); ++row) {
            if (properties.index(row).data(PropertyFilterModel::FilterRole).toString() == filter)
                return properties.index(row);
        }
        return {};
    }

    std::shared_ptr<ScriptedTradeRepository> trade = std::make_shared<ScriptedTradeRepository>();
    MockClipboardPoller poller;
    RecordingUrlOpener opener;
    std::unique_ptr<AppViewModel> vm;
    PropertyFilterModel properties;
    QAbstractItemModelTester tester{&properties, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// Builds a life stat whose roll has bounds 10 below and 10 above its value. Every call shares one
// trade id, so callers that need distinct rows change it.
ParsedStat rolled(double value, bool inverted = false)
{
    ParsedStat stat;
    stat.statRef = stat.text = u"+# to maximum Life"_s;
    stat.tradeId = {u"explicit.stat_life"_s};
    stat.roll =
        StatRoll{value, std::nullopt, std::nullopt, false, StatBounds{value - 10, value + 10}, inverted};
    return stat;
}

// The DPS labels are rounded to one decimal: 155 × 1.05 = 162.75 shows as 162.8, 57.5 × 1.05 =
// 60.375 as 60.4, and 212.5 × 1.05 = 223.125 as 223.1.
TEST_F(FilterPanelModels, WeaponsAndArmourShowWhatTheyDoAndARareItsBaseUnticked)
{
    ParsedItem axe = rareItem(u"Cataclysm Splitter"_s);
    axe.baseType = u"Karui Chopper"_s;
    axe.category = u"TwoHandedAxe"_s;
    axe.weaponPHYSICAL = 155;
    axe.weaponELEMENTAL = 57.5;
    axe.weaponAS = 1.05;
    axe.weaponCRIT = 5;
    vm->handleNewItem(axe);
    EXPECT_EQ(labels(), (QStringList{u"Base: Karui Chopper"_s, u"Item Level: 84"_s, u"Physical DPS: 162.8"_s,
                                     u"Elemental DPS: 60.4"_s, u"Total DPS: 223.1"_s,
                                     u"Attacks per Second: 1.05"_s, u"Critical Strike Chance: 5.00%"_s}));
    // The rare is searched by its class and its physical DPS, at the slider's share of it.
    const QModelIndex base = propertyRow(u"searchByItemClass"_s);
    // The base row's tick is the inverse of searchByItemClass. A rare starts unticked because it
    // is searched by its class.
    EXPECT_FALSE(base.data(PropertyFilterModel::CheckedRole).toBool());
    EXPECT_FALSE(base.data(PropertyFilterModel::ShowsFieldsRole).toBool());
    // Ticking the base row turns searching by class off.
    EXPECT_TRUE(properties.setData(base, true, PropertyFilterModel::CheckedRole));
    EXPECT_FALSE(vm->filters()->searchByItemClass());
    const QModelIndex physical = propertyRow(u"usePhysicalDps"_s);
    EXPECT_TRUE(physical.data(PropertyFilterModel::CheckedRole).toBool());
    // The starting minimum is 80% of the value: 162.75 × 0.8 = 130.2, shown as 130.
    EXPECT_EQ(physical.data(PropertyFilterModel::MinTextRole).toString(), u"130"_s);
    EXPECT_TRUE(properties.setData(physical, 0.5, PropertyFilterModel::PercentageRole));
    EXPECT_EQ(vm->filters()->physicalDpsMin(), 81); // 162.75 × 0.5
    EXPECT_FALSE(propertyRow(u"useElementalDps"_s).data(PropertyFilterModel::CheckedRole).toBool());

    ParsedItem boots = rareItem(u"Dusk Stride"_s);
    boots.baseType = u"Two-Toned Boots"_s;
    boots.category = u"Boots"_s;
    boots.armourAR = 250;
    boots.armourES = 54;
    vm->handleNewItem(boots);
    EXPECT_EQ(labels(), (QStringList{u"Base: Two-Toned Boots"_s, u"Item Level: 84"_s, u"Armour: 250"_s,
                                     u"Energy Shield: 54"_s}));
    EXPECT_TRUE(propertyRow(u"useArmour"_s).data(PropertyFilterModel::CheckedRole).toBool());
    // 54 × 0.8 = 43.2 gives an energy shield minimum of 43.
    EXPECT_EQ(propertyRow(u"useEnergyShield"_s).data(PropertyFilterModel::MinTextRole).toString(), u"43"_s);

    // A magic item keeps its base ticked, as every item did before.
    boots.rarity = ItemRarity::magic;
    vm->handleNewItem(boots);
    // The same boots as magic rather than rare keep the base row ticked, and armour starts off.
    EXPECT_TRUE(propertyRow(u"searchByItemClass"_s).data(PropertyFilterModel::CheckedRole).toBool());
    EXPECT_FALSE(propertyRow(u"useArmour"_s).data(PropertyFilterModel::CheckedRole).toBool());
}

TEST_F(FilterPanelModels, PropertyRowsAreThoseOfTheItemInTheirOrder)
{
    // Before any item arrives, the model has no rows.
    EXPECT_TRUE(labels().isEmpty()) << "no item, no rows";

    ParsedItem ring = rareItem();
    ring.itemLevel = 86;
    ring.quality = 20;
    ring.isCorrupted = true;
    ring.sockets = SocketsInfo{6, 0};
    vm->handleNewItem(ring);
    // The rows follow a fixed order, with corruption first and quality after item level.
    // SocketsInfo{6, 0} is shown as "6L".
    EXPECT_EQ(labels(),
              (QStringList{u"Corrupted"_s, u"Sockets: 6L"_s, u"Item Level: 86"_s, u"Quality: +20%"_s}));
    // The set-up leaves a corrupted item's corruption out of the search.
    EXPECT_FALSE(propertyRow(u"useCorrupted"_s).data(PropertyFilterModel::CheckedRole).toBool());

    ParsedItem gem = rareItem(u"Vaal Grace"_s);
    gem.rarity = ItemRarity::normal; // searched at once; the scripted search answers nothing
    gem.category = u"Gem"_s;
    gem.itemLevel = std::nullopt;
    gem.gemLevel = 20;
    gem.quality = 20;
    vm->handleNewItem(gem);
    // The search it starts ends on the event loop; left waiting, it would outlive the test.
    ASSERT_TRUE(waitUntil([this] { return !vm->isSearching(); }));
    EXPECT_EQ(labels(), (QStringList{u"Quality: +20%"_s, u"Gem Level: 20"_s}));
    const QModelIndex level = propertyRow(u"useGemLevel"_s);
    // Gem level has a maximum field and no slider, so its bounds are typed in rather than derived.
    EXPECT_TRUE(level.data(PropertyFilterModel::HasMaxRole).toBool());
    EXPECT_FALSE(level.data(PropertyFilterModel::HasSliderRole).toBool());

    ParsedItem map = rareItem(u"Ashen Sanctum"_s);
    map.category = u"Map"_s;
    map.itemLevel = std::nullopt;
    map.mapInfo = MapInfo{};
    map.mapInfo->tier = 16;
    map.mapInfo->itemQuantity = 92;
    map.mapInfo->packSize = 33;
    vm->handleNewItem(map);
    EXPECT_EQ(labels(),
              (QStringList{u"Map Tier: 16"_s, u"Item Quantity: +92%"_s, u"Monster Pack Size: +33%"_s}));
    const QModelIndex quantity = propertyRow(u"useMapQuantity"_s);
    EXPECT_TRUE(quantity.data(PropertyFilterModel::ShowsFieldsRole).toBool());
    EXPECT_FALSE(quantity.data(PropertyFilterModel::HasMaxRole).toBool());
    // Map quantity has a slider and no maximum, which is the reverse of map tier.
    EXPECT_TRUE(quantity.data(PropertyFilterModel::HasSliderRole).toBool());
    EXPECT_EQ(quantity.data(PropertyFilterModel::MinTextRole).toString(), u"74"_s); // 73.6
    EXPECT_TRUE(propertyRow(u"useMapTier"_s).data(PropertyFilterModel::HasMaxRole).toBool());
    EXPECT_FALSE(propertyRow(u"useMapTier"_s).data(PropertyFilterModel::HasSliderRole).toBool());
}

TEST_F(FilterPanelModels, SwitchingAPropertyOffKeepsItsMinimumForWhenItComesBack)
{
    ParsedItem item = rareItem();
    item.itemLevel = 86;
    vm->handleNewItem(item);
    const QModelIndex level = propertyRow(u"useItemLevel"_s);
    ASSERT_TRUE(level.isValid());
    // 86 × 0.8 = 68.8 gives a starting item level minimum of 69.
    EXPECT_EQ(level.data(PropertyFilterModel::MinTextRole).toString(), u"69"_s);

    // Unticking only sets useItemLevel off. The minimum of 69 stays in the filter state for when
    // the row is ticked again.
    EXPECT_TRUE(properties.setData(level, false, PropertyFilterModel::CheckedRole));
    EXPECT_FALSE(vm->filters()->useItemLevel());
    EXPECT_FALSE(level.data(PropertyFilterModel::ShowsFieldsRole).toBool());
    EXPECT_EQ(vm->filters()->itemLevelMin(), 69);

    EXPECT_TRUE(properties.setData(level, true, PropertyFilterModel::CheckedRole));
    EXPECT_TRUE(level.data(PropertyFilterModel::ShowsFieldsRole).toBool());
    EXPECT_EQ(level.data(PropertyFilterModel::MinTextRole).toString(), u"69"_s);
}

// The rows run in sequence on one field. A rejected text leaves the bound set by the row before
// it, and an empty text clears the bound.
TEST_F(FilterPanelModels, FieldsTakeWholeNumbersOrNothingAndLeaveTheBoundOtherwise)
{
    ParsedItem item = rareItem();
    item.itemLevel = 86;
    vm->handleNewItem(item);
    const QModelIndex level = propertyRow(u"useItemLevel"_s);
    const struct
    {
        QString text;
        bool accepted;
        std::optional<qint64> min; // after the edit
    } rows[] = {
        {u"70"_s, true, 70},
        {u"12abc"_s, false, 70},
        {u"123456789012345678901234567890"_s, false, 70},
        {u"1.5"_s, false, 70},
        {u"-"_s, false, 70},
        {u"-3"_s, true, -3},
        {u"9223372036854775807"_s, true, std::numeric_limits<qint64>::max()}, // exact, not via a double
        {QString(), true, std::nullopt},
    };
    // setData returns whether the text was accepted, and the filter state shows what was actually
    // stored.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(properties.setData(level, row.text, PropertyFilterModel::MinTextRole), row.accepted);
        EXPECT_EQ(vm->filters()->itemLevelMin(), row.min);
    }
    EXPECT_TRUE(properties.setData(level, u"90"_s, PropertyFilterModel::MaxTextRole));
    EXPECT_EQ(vm->filters()->itemLevelMax(), 90);
    EXPECT_EQ(level.data(PropertyFilterModel::MaxTextRole).toString(), u"90"_s);
}

// Attacks per second and critical chance keep two decimals: a whole number would make 1.05 × 80 %
// search from 1 (any speed), and the trade site takes "aps": {"min": 0.84}.
TEST_F(FilterPanelModels, SpeedAndCriticalChanceBoundsKeepDecimals)
{
    ParsedItem axe = rareItem(u"Cataclysm Splitter"_s);
    axe.category = u"TwoHandedAxe"_s;
    axe.weaponPHYSICAL = 155;
    axe.weaponAS = 1.05;
    axe.weaponCRIT = 6.5;
    vm->handleNewItem(axe);
    const QModelIndex speed = propertyRow(u"useAttacksPerSecond"_s);
    const QModelIndex crit = propertyRow(u"useCriticalChance"_s);
    // Only speed and critical chance take decimals. Physical DPS stays whole.
    EXPECT_TRUE(speed.data(PropertyFilterModel::DecimalsRole).toBool());
    EXPECT_FALSE(propertyRow(u"usePhysicalDps"_s).data(PropertyFilterModel::DecimalsRole).toBool());
    // The starting minimums keep their decimals: 1.05 × 0.8 gives 0.84 and 6.5 × 0.8 gives 5.2.
    EXPECT_EQ(speed.data(PropertyFilterModel::MinTextRole).toString(), u"0.84"_s);
    EXPECT_EQ(crit.data(PropertyFilterModel::MinTextRole).toString(), u"5.2"_s);

    const struct
    {
        QString text;
        bool accepted;
        std::optional<double> min; // after the edit
    } rows[] = {
        {u"1.25"_s, true, 1.25},         {u"1,5"_s, false, 1.25}, {u"1.2.3"_s, false, 1.25},
        {u"1e3"_s, false, 1.25},         {u"."_s, false, 1.25},   {u"2"_s, true, 2.0},
        {QString(), true, std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(properties.setData(speed, row.text, PropertyFilterModel::MinTextRole), row.accepted);
        EXPECT_EQ(vm->filters()->attacksPerSecondMin(), row.min);
    }
    EXPECT_TRUE(properties.setData(crit, u"7.25"_s, PropertyFilterModel::MaxTextRole));
    EXPECT_EQ(vm->filters()->criticalChanceMax(), 7.25);
    EXPECT_EQ(crit.data(PropertyFilterModel::MaxTextRole).toString(), u"7.25"_s);

    // The slider gives two decimals, halves away from zero: 1.05 × 0.75 = 0.7875.
    EXPECT_TRUE(properties.setData(speed, 0.75, PropertyFilterModel::PercentageRole));
    // The result is rounded to two decimals, so 0.7875 is stored as 0.79.
    EXPECT_EQ(vm->filters()->attacksPerSecondMin(), 0.79);
    EXPECT_EQ(speed.data(PropertyFilterModel::MinTextRole).toString(), u"0.79"_s);
}

// The slider value is snapped and clamped before use, and the minimum is item level 86 times the
// snapped share, rounded half away from zero: 0.75 gives 64.5, which becomes 65.
TEST_F(FilterPanelModels, APropertySliderRecomputesTheMinimumAsTheSetUpDoes)
{
    ParsedItem item = rareItem();
    item.itemLevel = 86;
    vm->handleNewItem(item);
    const QModelIndex level = propertyRow(u"useItemLevel"_s);
    const struct
    {
        double slider;
        double percentage;
        qint64 min;
        const char16_t *label;
    } rows[] = {
        {0.9, 0.9, 77, u"90%"},          // 77.4
        {0.5, 0.5, 43, u"50%"},          // 43.0
        {0.8999999999, 0.9, 77, u"90%"}, // a slider's inexact value lands on its step
        {0.3, 0.5, 43, u"50%"},          // below the range: its lowest step
        {0.75, 0.75, 65, u"75%"},        // 64.5, half away from zero
        {1.0, 1.0, 86, u"100%"},
    };
    // The rows run in sequence on the same item; each one sets the slider again from wherever the
    // last left it.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.slider);
        EXPECT_TRUE(properties.setData(level, row.slider, PropertyFilterModel::PercentageRole));
        EXPECT_EQ(vm->filters()->itemLevelPercentage(), row.percentage);
        EXPECT_EQ(vm->filters()->itemLevelMin(), row.min);
        EXPECT_EQ(level.data(PropertyFilterModel::PercentTextRole).toString(), QString::fromUtf16(row.label));
    }
    // A NaN slider value is rejected, and the minimum keeps the 86 left by the last row.
    EXPECT_FALSE(properties.setData(level, std::numeric_limits<double>::quiet_NaN(),
                                    PropertyFilterModel::PercentageRole));
    EXPECT_EQ(vm->filters()->itemLevelMin(), 86);
}

// Each property slider at 0.5 changes only its own minimum. The other minimums are read before the
// change and compared after it.
TEST_F(FilterPanelModels, EachPropertySliderSetsItsOwnMinimumFromItsOwnValueAndStartsNoSearch)
{
    ParsedItem map = rareItem(u"Ashen Sanctum"_s);
    map.category = u"Map"_s;
    map.itemLevel = 85;
    map.quality = 15;
    map.mapInfo = MapInfo{};
    map.mapInfo->tier = 16;
    map.mapInfo->itemQuantity = 87;
    map.mapInfo->itemRarity = 31;
    map.mapInfo->packSize = 25;
    vm->handleNewItem(map);
    using Min = std::optional<qint64> (SearchFilterState::*)() const;
    const struct
    {
        const char16_t *filter;
        Min min;
        qint64 half; // of the value, halves away from zero
    } rows[] = {
        {u"useItemLevel", &SearchFilterState::itemLevelMin, 43},     // 42.5
        {u"useQuality", &SearchFilterState::qualityMin, 8},          // 7.5
        {u"useMapQuantity", &SearchFilterState::mapQuantityMin, 44}, // 43.5
        {u"useMapRarity", &SearchFilterState::mapRarityMin, 16},     // 15.5
        {u"useMapPackSize", &SearchFilterState::mapPackSizeMin, 13}, // 12.5
    };
    const SearchFilterState &filters = *vm->filters();
    for (const auto &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.filter).toStdString());
        QList<std::optional<qint64>> expected; // the other minimums stay
        for (const auto &other : rows)
            expected.append(&other == &row ? row.half : (filters.*other.min)());
        ASSERT_TRUE(properties.setData(propertyRow(QString::fromUtf16(row.filter)), 0.5,
                                       PropertyFilterModel::PercentageRole));
        QList<std::optional<qint64>> mins;
        for (const auto &other : rows)
            mins.append((filters.*other.min)());
        EXPECT_EQ(mins, expected);
    }
    // Map tier has no slider and keeps its value of 16 as the minimum.
    EXPECT_EQ(filters.mapTierMin(), 16) << "a row without a slider";
    // Moving sliders only updates the filter state; the scripted trade repository records no
    // search.
    EXPECT_TRUE(trade->calls().isEmpty()) << "moving a slider starts no search";
}

TEST_F(FilterPanelModels, AStatSliderSetsTheMinimumOfItsRollInvertedRollsDivide)
{
    ParsedItem item = rareItem();
    ParsedStat inverted = rolled(30, true);
    inverted.tradeId = {u"explicit.stat_inverted"_s};
    item.modifiers = {ParsedModifier{ModifierType::explicit_, {rolled(30), inverted, rolled(30)}}};
    // The third stat gets its own trade id and a value of 51, so it differs from the first.
    item.modifiers[0].stats[2].tradeId = {u"explicit.stat_third"_s};
    item.modifiers[0].stats[2].roll->value = 51;
    vm->handleNewItem(item);
    ModifierListModel *stats = vm->modifiers();
    const struct
    {
        int row;
        double slider;
        double min;
        const char16_t *text;
    } rows[] = {
        {0, 0.5, 15, u"15"},  // 30 × 0.5
        {1, 0.5, 60, u"60"},  // 30 ÷ 0.5
        {0, 0.85, 26, u"26"}, // 25.5, half away from zero
        {2, 0.55, 28, u"28"}, // 28.05
        {1, 0.9, 33, u"33"},  // 33.3
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.slider);
        const QModelIndex index = stats->index(row.row);
        EXPECT_TRUE(stats->setData(index, row.slider, ModifierListModel::MinRollPercentageRole));
        EXPECT_EQ(index.data(ModifierListModel::MinRole).toDouble(), row.min);
        EXPECT_EQ(index.data(ModifierListModel::MinTextRole).toString(), QString::fromUtf16(row.text));
    }
}

// The hidden stat still takes model row 0 but does not start its section. The enchant heading
// therefore falls on row 1, the first stat shown.
TEST_F(FilterPanelModels, StatRowsKnowTheirHeadingBoundsAndFields)
{
    ParsedItem item = rareItem();
    ParsedStat hidden = rolled(10);
    hidden.isHidden = true;
    hidden.tradeId = {u"enchant.stat_hidden"_s};
    ParsedStat unbounded = rolled(12);
    unbounded.roll->bounds = std::nullopt;
    unbounded.tradeId = {u"crafted.stat_unbounded"_s};
    item.modifiers = {ParsedModifier{ModifierType::enchant, {hidden, rolled(20)}},
                      ParsedModifier{ModifierType::crafted, {unbounded}}};
    item.modifiers[0].stats[1].tradeId = {u"enchant.stat_shown"_s};
    vm->handleNewItem(item);
    ModifierListModel *stats = vm->modifiers();
    ASSERT_EQ(stats->rowCount(), 3);
    // A second tester checks the stat model's contract while its rows are edited below.
    QAbstractItemModelTester statTester(stats, QAbstractItemModelTester::FailureReportingMode::Fatal);

    const auto at = [stats](int row, ModifierListModel::Role role) { return stats->index(row).data(role); };
    EXPECT_EQ(at(0, ModifierListModel::SectionTitleRole).toString(), u"Enchant"_s);
    EXPECT_FALSE(at(0, ModifierListModel::StartsSectionRole).toBool()) << "hidden: no row, no heading";
    EXPECT_TRUE(at(1, ModifierListModel::StartsSectionRole).toBool()) << "the first line shown";
    EXPECT_EQ(at(2, ModifierListModel::SectionTitleRole).toString(), u"Crafted"_s);
    EXPECT_TRUE(at(2, ModifierListModel::StartsSectionRole).toBool());

    EXPECT_TRUE(at(1, ModifierListModel::ShowsBoundsRole).toBool());
    EXPECT_FALSE(at(2, ModifierListModel::ShowsBoundsRole).toBool()) << "a roll without bounds";
    // Switching a stat off hides its bounds even though its roll still has them.
    EXPECT_TRUE(stats->setData(stats->index(1), false, ModifierListModel::EnabledRole));
    EXPECT_FALSE(at(1, ModifierListModel::ShowsBoundsRole).toBool()) << "switched off";

    // A rejected text returns false. An accepted maximum is written into the current item's roll,
    // and an empty text clears it again.
    EXPECT_FALSE(stats->setData(stats->index(1), u"12abc"_s, ModifierListModel::MinTextRole));
    EXPECT_TRUE(stats->setData(stats->index(1), u"-7"_s, ModifierListModel::MaxTextRole));
    EXPECT_EQ(vm->currentItem()->modifiers.at(0).stats.at(1).roll->max, -7);
    EXPECT_TRUE(stats->setData(stats->index(1), QString(), ModifierListModel::MaxTextRole));
    EXPECT_FALSE(vm->currentItem()->modifiers.at(0).stats.at(1).roll->max.has_value());
}

struct ValidatorRow
{
    QString text;
    QValidator::State state;
};

// Validates each text with the cursor at its end, as it would be while typing, and reports any
// mismatch with the text.
void expectStates(const QValidator &validator, std::initializer_list<ValidatorRow> rows)
{
    for (const ValidatorRow &row : rows) {
        QString text = row.text;
        int position = int(text.size());
        EXPECT_EQ(validator.validate(text, position), row.state) << row.text.toStdString();
    }
}

// A lone minus is Intermediate so typing a negative number can continue. A plus sign, a trailing
// space or a number too large is Invalid.
TEST(WholeNumberValidator, AcceptsNothingOrAWholeNumberAndWaitsAfterALoneMinus)
{
    expectStates(WholeNumberValidator(), {
                                             {QString(), QValidator::Acceptable},
                                             {u"86"_s, QValidator::Acceptable},
                                             {u"-4"_s, QValidator::Acceptable},
                                             {u"-"_s, QValidator::Intermediate},
                                             {u"12abc"_s, QValidator::Invalid},
                                             {u"123456789012345678901234567890"_s, QValidator::Invalid},
                                             {u"+4"_s, QValidator::Invalid},
                                             {u"4 "_s, QValidator::Invalid},
                                         });
}

// A trailing point waits for more digits. A point on its own, a comma, an exponent, a plus sign or
// a fraction with seven digits is Invalid.
TEST(DecimalNumberValidator, AcceptsNothingOrADecimalNumberAndWaitsWhileOneIsTyped)
{
    expectStates(DecimalNumberValidator(), {
                                               {QString(), QValidator::Acceptable},
                                               {u"1.42"_s, QValidator::Acceptable},
                                               {u"5"_s, QValidator::Acceptable},
                                               {u"-0.5"_s, QValidator::Acceptable},
                                               {u"-"_s, QValidator::Intermediate},
                                               {u"1."_s, QValidator::Intermediate},
                                               {u"."_s, QValidator::Invalid},
                                               {u"1,5"_s, QValidator::Invalid},
                                               {u"1.2.3"_s, QValidator::Invalid},
                                               {u"1e3"_s, QValidator::Invalid},
                                               {u"+1"_s, QValidator::Invalid},
                                               {u"1.1234567"_s, QValidator::Invalid},
                                               {u"1.25."_s, QValidator::Invalid},
                                               {u"-."_s, QValidator::Invalid},
                                           });
}

TEST(SliderPercentage, StepsAndLabels)
{
    // snapped returns an optional: an exact step comes back unchanged, and an infinite input gives
    // no value.
    EXPECT_EQ(SliderPercentage::snapped(0.8), 0.8);
    // A value just off a step snaps to that step.
    EXPECT_EQ(SliderPercentage::snapped(0.55 + 1e-9), 0.55);
    // A value above the range is clamped to 1.0.
    EXPECT_EQ(SliderPercentage::snapped(1.7), 1.0);
    EXPECT_FALSE(SliderPercentage::snapped(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(SliderPercentage::label(0.8), u"80%"_s);
    EXPECT_EQ(SliderPercentage::label(0.55), u"55%"_s);
    // Labels round the percentage half away from zero, so 12.5 becomes 13.
    EXPECT_EQ(SliderPercentage::label(0.125), u"13%"_s); // 12.5, half away from zero
}

} // namespace
