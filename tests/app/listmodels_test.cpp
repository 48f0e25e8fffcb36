// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/appviewmodel.h"
#include "app/clipboardpoller.h"
#include "common/testdatabase.h"
#include "common/waituntil.h"
#include "platform/urlopener.h"
#include "scriptedrepositories.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One listing has a character, an online status, a price and an item level. The other is a bulk
// listing with stock but no character, status or price. Together they check both the filled value
// and the fallback value of each role.
TEST(PriceListingModel, ShowsSellerStatusAgeAndStockUnderTheModelTester)
{
    PriceListingModel model;
    // Fatal mode aborts on the first breach of the item-model contract, including while
    // setListings replaces the rows.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    TradeFetchResult::ItemListing withCharacter;
    withCharacter.id = u"a"_s;
    withCharacter.listing.indexed = u"2000-01-01T00:00:00Z"_s;
    withCharacter.listing.price = TradeFetchResult::ItemListing::PriceDetails{2.5, u"divine"_s};
    withCharacter.listing.account = {u"account"_s, u"Character"_s,
                                     TradeFetchResult::ItemListing::OnlineStatus{u"afk"_s}};
    withCharacter.item.ilvl = 84;
    TradeFetchResult::ItemListing bulk;
    bulk.id = u"b"_s;
    bulk.listing.account.name = u"trader"_s;
    bulk.listing.stock = 120;
    model.setListings({withCharacter, bulk});

    ASSERT_EQ(model.rowCount(), 2);
    const QModelIndex first = model.index(0);
    // Where the account names a character, the seller shown is the character, not the account.
    EXPECT_EQ(first.data(PriceListingModel::SellerRole).toString(), u"Character"_s);
    EXPECT_EQ(first.data(PriceListingModel::OnlineStatusRole).toString(), u"afk"_s);
    EXPECT_DOUBLE_EQ(first.data(PriceListingModel::PriceAmountRole).toDouble(), 2.5);
    // The price text is the amount alone, without the currency.
    EXPECT_EQ(first.data(PriceListingModel::PriceTextRole).toString(), u"2.5"_s);
    // The age is worked out from the indexed time against the present, so only its ending is
    // fixed.
    EXPECT_TRUE(first.data(PriceListingModel::AgeRole).toString().endsWith(u" ago"_s));
    // An ordinary listing with no stock gives invalid data, not zero.
    EXPECT_FALSE(first.data(PriceListingModel::StockRole).isValid());
    const QModelIndex second = model.index(1);
    EXPECT_EQ(second.data(PriceListingModel::SellerRole).toString(), u"trader"_s);
    // A listing with no online status reads as offline.
    EXPECT_EQ(second.data(PriceListingModel::OnlineStatusRole).toString(), u"offline"_s);
    // Without a price, the amount is invalid and the text is empty.
    EXPECT_FALSE(second.data(PriceListingModel::PriceAmountRole).isValid());
    EXPECT_EQ(second.data(PriceListingModel::PriceTextRole).toString(), QString());
    EXPECT_EQ(second.data(PriceListingModel::StockRole).toLongLong(), 120);
    // Row 2 is past the end.
    EXPECT_FALSE(model.index(2).data(PriceListingModel::SellerRole).isValid());
    model.setListings({});
    EXPECT_EQ(model.rowCount(), 0);
}

// The view model owns this model and rebuilds it from the item it is handed. Edits made through
// setData change that item's stat rolls.
TEST(ModifierListModel, RowsFollowTheItemAndEditItsBounds)
{
    MockClipboardPoller poller;
    RecordingUrlOpener opener;
    AppViewModel vm(TestDatabase::fixture(), std::make_shared<ScriptedTradeRepository>(),
                    std::make_shared<ScriptedLeagueRepository>(), &poller, &opener);
    ASSERT_TRUE(
        waitUntil([&] { return !vm.isLoadingLeagues(); })); // no task left suspended when the test ends
    ModifierListModel *model = vm.modifiers();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model->rowCount(), 0);

    ParsedItem item;
    item.name = u"Doom Knuckle"_s;
    item.rarity = ItemRarity::rare;
    item.rawText = u"Item Class: Rings"_s;
    ParsedStat life;
    life.statRef = life.text = u"+50 to maximum Life"_s;
    life.tradeId = {u"explicit.life"_s};
    life.roll = StatRoll{50, 45, std::nullopt, false, StatBounds{45, 55}, false};
    // The implicit stat is a copy of the explicit one, so both rows carry the same roll and differ
    // only in text and trade id.
    ParsedStat implicitStat = life;
    implicitStat.text = u"+10 to maximum Life (implicit)"_s;
    implicitStat.tradeId = {u"implicit.life"_s};
    item.modifiers = {ParsedModifier{ModifierType::implicit, {implicitStat}},
                      ParsedModifier{ModifierType::explicit_, {life}}};
    vm.handleNewItem(item);

    // One row per stat, in modifier order: the implicit first and the explicit second.
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->index(0).data(ModifierListModel::ModifierTypeRole).toString(), u"implicit"_s);
    EXPECT_EQ(model->index(1).data(ModifierListModel::MinRole).toDouble(), 40); // 80 % of 50
    // Bounds written through the model land in the view model's current item, on the explicit
    // modifier's first stat.
    EXPECT_TRUE(model->setData(model->index(1), 47, ModifierListModel::MinRole));
    EXPECT_TRUE(model->setData(model->index(1), 60, ModifierListModel::MaxRole));
    EXPECT_EQ(vm.currentItem()->modifiers.at(1).stats.at(0).roll->min, 47);
    EXPECT_EQ(vm.currentItem()->modifiers.at(1).stats.at(0).roll->max, 60);
    EXPECT_TRUE(model->setData(model->index(1), QVariant(), ModifierListModel::MaxRole)); // cleared
    EXPECT_FALSE(model->index(1).data(ModifierListModel::MaxRole).isValid());
    // Text that is not a number is refused.
    EXPECT_FALSE(model->setData(model->index(1), u"lots"_s, ModifierListModel::MinRole));
    // A percentage sets the minimum as a share of the stat's value of 50: 0.5 × 50 = 25, just as
    // the default 0.8 gives 40.
    EXPECT_TRUE(model->setData(model->index(1), 0.5, ModifierListModel::MinRollPercentageRole));
    EXPECT_EQ(model->index(1).data(ModifierListModel::MinRole).toDouble(), 25);
    // A percentage of zero is refused.
    EXPECT_FALSE(model->setData(model->index(1), 0, ModifierListModel::MinRollPercentageRole));
}

} // namespace
