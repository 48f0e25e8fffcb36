// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The filter panel and the compare overlay in the real window, offscreen: what shows, and
// what the keyboard and the mouse do.
#include "viewfixture.h"

#include "common/printers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Builds a stat whose statRef and text are the same line, with a single trade id, and whose roll
// bounds sit five either side of the value, so 62 gives 57 to 67.
ParsedStat stat(const QString &text, const QString &tradeId, double value)
{
    ParsedStat s;
    s.statRef = s.text = text;
    s.tradeId = {tradeId};
    s.roll = StatRoll{value, std::nullopt, std::nullopt, false, StatBounds{value - 5, value + 5}, false};
    return s;
}

// A rare ring: an implicit, two explicit lines, a hidden enchantment and a crafted line.
ParsedItem ring()
{
    ParsedItem item = rareItem();
    item.itemLevel = 86;
    ParsedStat hidden = stat(u"Hidden enchantment"_s, u"enchant.stat_hidden"_s, 10);
    hidden.isHidden = true;
    // Stats are numbered in this order across modifiers, so the tests reach rows and fields by
    // index: 0 the implicit, 1 and 2 the explicit lines, 3 the hidden enchantment, 4 the crafted
    // line.
    item.modifiers = {
        ParsedModifier{ModifierType::implicit,
                       {stat(u"+14% to Fire and Cold Resistances"_s, u"implicit.a"_s, 14)}},
        ParsedModifier{ModifierType::explicit_,
                       {stat(u"+62 to maximum Life"_s, u"explicit.life"_s, 62),
                        stat(u"+38% to Lightning Resistance"_s, u"explicit.light"_s, 38)}},
        ParsedModifier{ModifierType::enchant, {hidden}},
        ParsedModifier{ModifierType::crafted, {stat(u"+29% to Cold Resistance"_s, u"crafted.cold"_s, 29)}},
    };
    return item;
}

class Panel : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        // Key clicks and forceActiveFocus only land in an active window, so every test starts only
        // after activation is seen.
        window->requestActivate();
        ASSERT_TRUE(waitUntil([this] { return window->isActive(); }));
        // A fixed content size gives every test the same layout to click into.
        ASSERT_TRUE(resizeContent(1100, 900));
    }

    QStringList shownSectionTitles() const
    {
        QStringList titles;
        // Hidden sections still exist in the item tree, so only visible titles are collected, in
        // the order findItems returns them.
        for (QQuickItem *title : findItems(window->contentItem(), u"sectionTitle"_s)) {
            if (title->isVisible())
                titles.append(title->property("text").toString());
        }
        return titles;
    }
    void type(const QString &text)
    {
        // Each character is sent as a Latin-1 key; any character outside Latin-1 turns into 0, so
        // only plain ASCII text is meant here.
        for (const QChar c : text)
            QTest::keyClick(window, char(c.toLatin1()));
    }
    // Null when no object has that name or it is not a QQuickItem.
    QQuickItem *item(const QString &name) const { return qobject_cast<QQuickItem *>(find(name)); }
    void focus(const QString &name)
    {
        QQuickItem *target = item(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        target->forceActiveFocus(Qt::TabFocusReason);
        // Focus is checked after it is forced, so a later key click goes to this item and not to
        // whatever held focus before.
        ASSERT_TRUE(waitUntil([target] { return target->hasActiveFocus(); }));
    }
};

TEST_F(Panel, ShowsItsSectionsAndNoRowForAHiddenStat)
{
    // Before anything is copied there is no item, so the panel shows no sections.
    EXPECT_FALSE(shows(u"panelSections"_s)) << "no item, no sections";
    copy(ring());
    // The view updates after the copy, so the test waits rather than checking at once.
    ASSERT_TRUE(waitUntil([this] { return shows(u"panelSections"_s); }));
    EXPECT_EQ(shownSectionTitles(), (QStringList{u"Search Options"_s, u"Item Properties"_s, u"Implicit"_s,
                                                 u"Explicit"_s, u"Crafted"_s}));
    EXPECT_TRUE(shows(u"modifierRow0"_s));
    EXPECT_FALSE(shows(u"modifierRow3"_s)) << "the hidden enchantment";
    EXPECT_TRUE(shows(u"modifierRow4"_s));
    // The rare set-up keeps four lines on: the crafted one is off, without fields.
    EXPECT_TRUE(shows(u"stat0Min"_s));
    EXPECT_FALSE(shows(u"stat4Min"_s));
    EXPECT_EQ(textOf(u"useItemLevel"_s), u"Item Level: 86"_s);
    // The minimum is the item level times the percentage, rounded: 86 × 0.80 = 68.8, shown as 69.
    EXPECT_EQ(textOf(u"useItemLevelMin"_s), u"69"_s);
    EXPECT_EQ(textOf(u"useItemLevelPercent"_s), u"80%"_s);
}

TEST_F(Panel, ControlsChangeTheStateAndNeverSearchByThemselves)
{
    copy(ring());
    ASSERT_TRUE(waitUntil([this] { return shows(u"useItemLevel"_s); }));
    click(u"useItemLevel"_s);
    // Each click flips the setting in the view model, and the minimum field is shown only while it
    // is on.
    EXPECT_FALSE(vm->filters()->useItemLevel());
    EXPECT_FALSE(shows(u"useItemLevelMin"_s));
    click(u"useItemLevel"_s);
    EXPECT_EQ(textOf(u"useItemLevelMin"_s), u"69"_s) << "the minimum was kept";

    // The crafted line starts disabled, so this click enables it, takes its trade id out of the
    // disabled set and brings up its fields.
    click(u"modifierRow4"_s);
    EXPECT_FALSE(vm->disabledModifierTradeIds().contains(u"crafted.cold"_s));
    EXPECT_TRUE(waitUntil([this] { return shows(u"stat4Min"_s); }));
    click(u"searchOffline"_s);
    EXPECT_TRUE(vm->filters()->searchOffline());

    focus(u"useItemLevelSlider"_s);
    QTest::keyClick(window, Qt::Key_Right); // one step: 85 %
    // The slider moves from 80 % to 85 %, so a step is five points.
    EXPECT_EQ(vm->filters()->itemLevelPercentage(), 0.85);
    EXPECT_EQ(vm->filters()->itemLevelMin(), 73); // 73.1
    EXPECT_EQ(textOf(u"useItemLevelMin"_s), u"73"_s);
    EXPECT_EQ(textOf(u"useItemLevelPercent"_s), u"85%"_s);
    // None of the clicks or keys above may start a trade request.
    EXPECT_TRUE(trade->calls().isEmpty());
}

TEST_F(Panel, FieldsTakeOnlyWholeNumbersTypedOrPasted)
{
    copy(ring());
    ASSERT_TRUE(waitUntil([this] { return shows(u"useItemLevelMin"_s); }));
    focus(u"useItemLevelMin"_s);
    // Ctrl+A selects the whole field, so the digits typed next replace 69 instead of being added
    // to it.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    type(u"70"_s);
    EXPECT_EQ(vm->filters()->itemLevelMin(), 70);

    type(u"abc"_s);
    // Letters, a paste with letters in it and a thirty-digit paste, too long for any int, are each
    // refused whole, so the field stays at 70.
    QGuiApplication::clipboard()->setText(u"12abc"_s);
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(u"123456789012345678901234567890"_s);
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(textOf(u"useItemLevelMin"_s), u"70"_s);
    EXPECT_EQ(vm->filters()->itemLevelMin(), 70);

    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Backspace);
    EXPECT_FALSE(vm->filters()->itemLevelMin().has_value()) << "empty: no bound";

    // stat1 is the first stat of modifier 1, the life line, which is the one checked below.
    focus(u"stat1Max"_s);
    type(u"-"_s);
    EXPECT_EQ(textOf(u"stat1Max"_s), u"-"_s) << "a minus sign waits for its digits";
    type(u"7"_s);
    EXPECT_EQ(vm->currentItem()->modifiers.at(1).stats.at(0).roll->max, -7);
}

TEST_F(Panel, TheSpeedFieldTakesDecimalsTheLevelFieldDoesNot)
{
    ParsedItem axe = rareItem(u"Cataclysm Splitter"_s);
    axe.category = u"TwoHandedAxe"_s;
    axe.itemLevel = 86;
    axe.weaponPHYSICAL = 155;
    axe.weaponAS = 1.05;
    copy(axe);
    ASSERT_TRUE(waitUntil([this] { return shows(u"useAttacksPerSecond"_s); }));
    click(u"useAttacksPerSecond"_s);
    ASSERT_TRUE(waitUntil([this] { return shows(u"useAttacksPerSecondMin"_s); }));
    // The speed minimum follows the same percentage: 1.05 × 0.80 = 0.84.
    EXPECT_EQ(textOf(u"useAttacksPerSecondMin"_s), u"0.84"_s);

    focus(u"useAttacksPerSecondMin"_s);
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    type(u"1."_s);
    EXPECT_EQ(textOf(u"useAttacksPerSecondMin"_s), u"1."_s) << "a point waits for its decimals";
    type(u"25"_s);
    EXPECT_EQ(vm->filters()->attacksPerSecondMin(), 1.25);
    type(u"."_s);
    EXPECT_EQ(textOf(u"useAttacksPerSecondMin"_s), u"1.25"_s) << "a second point is refused";

    focus(u"useItemLevelMin"_s);
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    // The whole-number field drops the point, so the keys 7, . and 5 leave 75.
    type(u"7.5"_s);
    EXPECT_EQ(vm->filters()->itemLevelMin(), 75) << "the point never reached the whole-number field";
}

TEST_F(Panel, TabMovesOnSpaceTogglesTheFocusedRowEnterSearches)
{
    copy(ring());
    ASSERT_TRUE(waitUntil([this] { return shows(u"stat0Min"_s); }));
    focus(u"stat0Min"_s);
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_TRUE(item(u"stat0Max"_s)->hasActiveFocus());

    // Row 1 is the life line; Space on the focused row toggles its trade id in the disabled set
    // without searching.
    focus(u"modifierRow1"_s);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(vm->disabledModifierTradeIds().contains(u"explicit.life"_s));
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_FALSE(vm->disabledModifierTradeIds().contains(u"explicit.life"_s));
    EXPECT_TRUE(trade->calls().isEmpty());

    // The 300 ms delay keeps the first search running while the second Enter is pressed.
    trade->push(listings(2, 2), 300ms);
    focus(u"useItemLevelMax"_s);
    // Return in any field starts a search, here from the item level maximum.
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(vm->isSearching());
    EXPECT_EQ(trade->calls().size(), 1);
    focus(u"stat0Min"_s);
    QTest::keyClick(window, Qt::Key_Enter); // the search button is disabled while one runs
    EXPECT_EQ(trade->calls().size(), 1);
    ASSERT_TRUE(waitUntil([this] { return !vm->isSearching(); }));
    // Once the first search has finished, Enter searches again, making the second call.
    QTest::keyClick(window, Qt::Key_Enter);
    EXPECT_EQ(trade->calls().size(), 2);
}

// --- the compare overlay ----------------------------------------------------------------

class Overlay : public Panel
{
protected:
    // Opens the overlay for listing 0, which has a lower fire and cold implicit, a higher life
    // line and a chaos line the ring lacks, so the comparison has pairs, lines only on one side
    // and diff tags.
    void openComparison()
    {
        copy(ring());
        TradeResult result = listings(2, 2);
        result.listings[0].item.implicitMods = QStringList{u"+12% to Fire and Cold Resistances"_s};
        result.listings[0].item.explicitMods =
            QStringList{u"+71 to maximum Life"_s, u"+24% to Chaos Resistance"_s};
        trade->push(result);
        vm->performSearch();
        // The compare button appears only once the search results are shown.
        ASSERT_TRUE(waitUntil([this] { return find(u"compareButton"_s) != nullptr; }));
        vm->compareListing(0);
        ASSERT_TRUE(waitUntil([this] { return shows(u"comparePanel"_s); }));
    }
    int shownRows() const
    {
        int shown = 0;
        // Only visible rows count, since rows that are not shown can still be in the tree.
        for (QQuickItem *row : findItems(window->contentItem(), u"compareRow"_s))
            shown += row->isVisible() ? 1 : 0;
        return shown;
    }
    void clickAt(QPointF point) { QTest::mouseClick(window, Qt::LeftButton, {}, point.toPoint()); }
};

TEST_F(Overlay, ShowsTheComparisonSectionBySection)
{
    openComparison();
    ASSERT_TRUE(waitUntil([this] { return shownRows() == 1 + 5; }))
        << "the implicit pair; life paired, three of yours alone, the chaos line of theirs";
    QStringList sections;
    for (QQuickItem *title : findItems(window->contentItem(), u"compareSectionTitle"_s))
        sections.append(title->property("text").toString());
    EXPECT_EQ(sections, (QStringList{u"Implicit"_s, u"Explicit"_s}));
    QStringList tags;
    for (QQuickItem *tag : findItems(window->contentItem(), u"diffTag"_s)) {
        if (tag->isVisible())
            tags.append(tag->childItems().constFirst()->property("text").toString());
    }
    // Diffs are relative to your value, rounded: (12 − 14) / 14 ≈ −14.3 % gives −14%, and (71 −
    // 62) / 62 ≈ 14.5 % gives +15%.
    EXPECT_EQ(tags, (QStringList{u"-14%"_s, u"+15%"_s}));
}

TEST_F(Overlay, EscapeTheCloseButtonAndTheBackgroundCloseItThePanelDoesNot)
{
    openComparison();
    QQuickItem *panel = item(u"comparePanel"_s);
    // A click in the middle of the panel must leave the comparison open.
    clickAt(panel->mapToScene(QPointF(panel->width() / 2, panel->height() / 2)));
    EXPECT_TRUE(vm->isComparing()) << "a click inside the panel";
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(vm->isComparing());

    openComparison();
    click(u"closeCompare"_s);
    EXPECT_FALSE(vm->isComparing());

    openComparison();
    panel = item(u"comparePanel"_s);
    // Twenty pixels left of the panel is on the dimmed background, which closes the overlay.
    clickAt(panel->mapToScene(QPointF(-20, panel->height() / 2))); // on the dimmed margin
    EXPECT_FALSE(vm->isComparing());
}

TEST_F(Overlay, AClosedOverlayTakesNoClicks)
{
    openComparison();
    QTest::keyClick(window, Qt::Key_Escape);
    // The test waits until the panel is gone from the tree, so the clicks below reach the controls
    // that were under it.
    ASSERT_TRUE(waitUntil([this] { return find(u"comparePanel"_s) == nullptr; }));
    // The controls under where the overlay was answer again.
    trade->push(listings(2, 2));
    click(u"searchButton"_s);
    // Two calls: the search in openComparison and this one.
    EXPECT_EQ(trade->calls().size(), 2);
    ASSERT_TRUE(waitUntil([this] { return !vm->isSearching() && find(u"compareButton"_s) != nullptr; }));
    click(u"compareButton"_s);
    EXPECT_TRUE(vm->isComparing());
}

TEST_F(Overlay, CheckInTradeRunsOneRequestAtATimeAndShowsItsProgress)
{
    openComparison();
    // The 300 ms delay keeps the targeted request in flight, so the button is disabled and the
    // progress is shown while the second click is made.
    trade->pushTargeted(u"targetedQuery"_s, 300ms);
    click(u"checkInTrade"_s);
    EXPECT_TRUE(vm->isTargetedSearching());
    EXPECT_FALSE(isEnabled(u"checkInTrade"_s));
    EXPECT_TRUE(shows(u"checkInTradeProgress"_s));
    click(u"checkInTrade"_s);
    ASSERT_TRUE(waitUntil([this] { return !vm->isTargetedSearching(); }));
    // The second click, made while the button was disabled, started no request, and the opener was
    // asked to open only once.
    EXPECT_EQ(trade->targetedCount(), 1);
    EXPECT_EQ(opener.opened().size(), 1);
    EXPECT_TRUE(isEnabled(u"checkInTrade"_s));
    EXPECT_TRUE(vm->isComparing()) << "the overlay stays open";
}

} // namespace
