// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// What the overlay's views bind to: the rows of all sections in one list, the comparison of
// the app view model's item and listing, and "Check in Trade".
#include "app/clipboardpoller.h"
#include "app/compareoverlayviewmodel.h"
#include "app/scriptedrepositories.h"
#include "common/testdatabase.h"
#include "common/waituntil.h"
#include "platform/urlopener.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A row with only the left side set, coloured and badged as an explicit modifier; its right side
// and difference stay unset, which the model reports as invalid data, as the checks on row 0 below
// show.
CompareRow leftOnly(const QString &text)
{
    CompareRow row;
    row.leftText = text;
    row.leftColor = CompareColor::explicitMod;
    row.leftBadge = u"Explicit"_s;
    return row;
}

// The sections are flattened into one list whose rows each carry their section's title. The
// alternate shading starts again at each section's first row instead of running across the whole
// list.
TEST(CompareRowListModel, RowsOfAllSectionsAlternatingAfreshInEachSection)
{
    CompareRowListModel model;
    // Fatal mode aborts the test on the first breach of the item-model contract, including while
    // setSections replaces the rows.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    CompareRow paired = leftOnly(u"+25% to Fire Resistance"_s);
    paired.rightText = u"+30% to Fire Resistance"_s;
    paired.rightColor = CompareColor::explicitMod;
    paired.diffPercent = u"+20%"_s;
    paired.diffColor = CompareColor::green;
    model.setSections(
        {{u"Implicit"_s, {leftOnly(u"a"_s)}}, {u"Explicit"_s, {paired, leftOnly(u"b"_s), leftOnly(u"c"_s)}}});

    // One Implicit row plus three Explicit rows.
    ASSERT_EQ(model.rowCount(), 4);
    QStringList titles;
    QList<bool> alternate;
    for (int i = 0; i < model.rowCount(); ++i) {
        titles.append(model.index(i).data(CompareRowListModel::SectionTitleRole).toString());
        alternate.append(model.index(i).data(CompareRowListModel::IsAlternateRole).toBool());
    }
    EXPECT_EQ(titles, (QStringList{u"Implicit"_s, u"Explicit"_s, u"Explicit"_s, u"Explicit"_s}));
    // Row 0 opens Implicit (false). Rows 1 to 3 are Explicit and start again at false, then true,
    // then false.
    EXPECT_EQ(alternate, (QList<bool>{false, false, true, false}));

    const QModelIndex row = model.index(1);
    EXPECT_EQ(row.data(CompareRowListModel::LeftTextRole).toString(), u"+25% to Fire Resistance"_s);
    // Colours come out as the names of the CompareColor values, as strings.
    EXPECT_EQ(row.data(CompareRowListModel::LeftColorRole).toString(), u"explicitMod"_s);
    EXPECT_EQ(row.data(CompareRowListModel::LeftBadgeRole).toString(), u"Explicit"_s);
    EXPECT_EQ(row.data(CompareRowListModel::RightTextRole).toString(), u"+30% to Fire Resistance"_s);
    EXPECT_EQ(row.data(CompareRowListModel::DiffPercentRole).toString(), u"+20%"_s);
    EXPECT_EQ(row.data(CompareRowListModel::DiffColorRole).toString(), u"green"_s);
    const QModelIndex alone = model.index(0);
    EXPECT_FALSE(alone.data(CompareRowListModel::RightTextRole).isValid()); // null in QML
    EXPECT_FALSE(alone.data(CompareRowListModel::RightColorRole).isValid());
    EXPECT_FALSE(alone.data(CompareRowListModel::DiffPercentRole).isValid());
    // Index 4 is one past the last row, so it has no data.
    EXPECT_FALSE(model.index(4).data(CompareRowListModel::LeftTextRole).isValid());
    // These role names are what QML delegates bind to.
    EXPECT_EQ(model.roleNames().value(CompareRowListModel::SectionTitleRole), "sectionTitle");

    model.setSections({});
    EXPECT_EQ(model.rowCount(), 0);
}

// A rare ring with a single explicit stat, +25% to Fire Resistance, to set beside each listing's
// fire resistance line.
ParsedItem ring()
{
    ParsedItem item;
    item.name = u"Storm Knuckle"_s;
    item.rarity = ItemRarity::rare; // no search of its own
    ParsedStat fire;
    fire.statRef = u"+#% to Fire Resistance"_s;
    fire.text = u"+25% to Fire Resistance"_s;
    item.modifiers = {{ModifierType::explicit_, {fire}}};
    item.rawText = u"Item Class: Rings"_s;
    return item;
}

// A listing with only an id, a seller name and one explicit modifier line, which is what the
// comparison pairs with the item's stat.
TradeFetchResult::ItemListing listing(const QString &id, const QString &fire)
{
    TradeFetchResult::ItemListing l;
    l.id = id;
    l.listing.account.name = u"seller"_s;
    l.item.explicitMods = QStringList{fire};
    return l;
}

// Each test starts with the view model holding the ring and a finished search whose rows are
// listing a (+30%) and listing b (+20%).
class CompareOverlayViewModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        trade = std::make_shared<ScriptedTradeRepository>();
        vm = std::make_unique<AppViewModel>(TestDatabase::fixture(), trade,
                                            std::make_shared<ScriptedLeagueRepository>(), &poller, &opener);
        ASSERT_TRUE(waitUntil([&] { return !vm->isLoadingLeagues(); }));
        // The single scripted search answer. Its two listings become the rows that compareListing
        // picks from by index.
        trade->push(TradeResult{
            u"q"_s,
            2,
            {listing(u"a"_s, u"+30% to Fire Resistance"_s), listing(u"b"_s, u"+20% to Fire Resistance"_s)}});
        vm->handleNewItem(ring());
        vm->performSearch();
        ASSERT_TRUE(waitUntil([&] { return !vm->isSearching(); }));
    }

    std::shared_ptr<ScriptedTradeRepository> trade;
    MockClipboardPoller poller;
    RecordingUrlOpener opener;
    std::unique_ptr<AppViewModel> vm;
};

TEST_F(CompareOverlayViewModelTest, ComparesTheItemWithTheListingToCompareAsTheyAreThen)
{
    // This picks listing a: +30 against the item's +25 is (30 − 25) / 25 = +20%.
    vm->compareListing(0);
    CompareOverlayViewModel model;
    QAbstractItemModelTester tester(model.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(&model, &CompareOverlayViewModel::appViewModelChanged);
    // Attaching the view model builds the rows at once from its current item and compared listing,
    // and signals the change once.
    model.setAppViewModel(vm.get());
    EXPECT_EQ(changed.size(), 1);
    // One section, since the ring has only explicit modifiers, holding the single paired fire
    // resistance row.
    ASSERT_EQ(model.sections().size(), 1);
    ASSERT_EQ(model.rows()->rowCount(), 1);
    EXPECT_EQ(model.rows()->index(0).data(CompareRowListModel::DiffPercentRole).toString(), u"+20%"_s);

    vm->compareListing(1); // a model is built once: it does not follow the view model
    EXPECT_EQ(model.rows()->index(0).data(CompareRowListModel::DiffPercentRole).toString(), u"+20%"_s);
    CompareOverlayViewModel next;
    next.setAppViewModel(vm.get());
    // A fresh model picks up listing b: (20 − 25) / 25 = −20%.
    EXPECT_EQ(next.rows()->index(0).data(CompareRowListModel::DiffPercentRole).toString(), u"-20%"_s);
}

TEST_F(CompareOverlayViewModelTest, NothingToCompareGivesNoRowsAndCheckInTradeDoesNothing)
{
    CompareOverlayViewModel model;
    model.setAppViewModel(vm.get()); // no listing to compare
    EXPECT_TRUE(model.sections().isEmpty());
    model.openInTrade();
    // With no compared listing, openInTrade starts no targeted search and asks the repository
    // nothing.
    EXPECT_FALSE(vm->isTargetedSearching());
    EXPECT_EQ(trade->targetedCount(), 0);
    // A model never given a view model is inert too: the call returns and there are still no
    // sections.
    CompareOverlayViewModel detached;
    detached.openInTrade();
    EXPECT_TRUE(detached.sections().isEmpty());
}

TEST_F(CompareOverlayViewModelTest, CheckInTradeOpensTheComparedListingOnceForTwoQuickClicks)
{
    vm->compareListing(1);
    CompareOverlayViewModel model;
    model.setAppViewModel(vm.get());
    // The 50 ms delay keeps the first request in flight while the second click arrives, so the
    // second click must not start another query.
    trade->pushTargeted(u"target-b"_s, 50ms);
    model.openInTrade();
    model.openInTrade();
    EXPECT_TRUE(vm->isTargetedSearching());
    ASSERT_TRUE(waitUntil([&] { return !vm->isTargetedSearching(); }));
    // Only one targeted query reached the repository. The scripted repository records the listing
    // id as that call's itemName.
    EXPECT_EQ(trade->targetedCount(), 1);
    EXPECT_EQ(trade->calls().last().itemName, u"b"_s); // the compared listing, not the first row
    ASSERT_EQ(opener.opened().size(), 1);
    // The opened address ends with the league and the id that the targeted query returned.
    EXPECT_TRUE(opener.opened().first().toString().endsWith(u"/Standard/target-b"_s));
    EXPECT_TRUE(vm->isComparing()); // the overlay stays open
}

} // namespace
