// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The main window's views, loaded offscreen: what shows, and what the controls do.
#include "viewfixture.h"

#include "trade/apierror.h"
#include "views/contentstate.h"

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using MainWindow = ViewFixture;

TEST_F(MainWindow, WaitsForAnItemWithThisPlatformsCopyKey)
{
    // With no item adopted, the empty state shows its waiting text and a hint naming Ctrl+C. The
    // no-listings text stays hidden because there is no item.
    EXPECT_TRUE(shows(u"emptyState"_s));
    EXPECT_EQ(textOf(u"waitingTitle"_s), u"Waiting for item..."_s);
    EXPECT_EQ(textOf(u"waitingHint"_s), u"Copy an item in Path of Exile (Ctrl+C)"_s);
    EXPECT_FALSE(shows(u"noListings"_s));
}

TEST_F(MainWindow, NoListingsTextOnlyForAnItemWithNothingFoundNorComing)
{
    copy(rareItem()); // a rare item waits for the search button
    EXPECT_TRUE(shows(u"noListings"_s));
    // Before any search the table is hidden too, so only the no-listings text fills the space.
    EXPECT_FALSE(shows(u"priceTable"_s));

    // The scripted repository answers searches in the order they were pushed. The first search
    // gets an answer held back ten seconds; the next gets one at once.
    trade->push(listings(2, 2), 10s);
    trade->push(listings(2, 2));
    vm->performSearch();
    // The slow answer keeps the first search running, so the table shows in place of the
    // no-listings text.
    ASSERT_TRUE(vm->isSearching());
    EXPECT_FALSE(shows(u"noListings"_s)) << "while searching";
    EXPECT_TRUE(shows(u"priceTable"_s));
    vm->performSearch(); // replaces the slow search, and gets the second answer
    // Only the second, immediate answer is waited for; the held-back answer belongs to the
    // replaced search.
    ASSERT_TRUE(waitUntil([this] { return !vm->isSearching(); }));
    // listings(2, 2) yields two listings, so the model has two rows.
    ASSERT_EQ(vm->priceListings()->rowCount(), 2);
    EXPECT_FALSE(shows(u"noListings"_s)) << "with listings";
    EXPECT_FALSE(shows(u"errorMessage"_s));

    trade->push(listings(0, 0)); // "No listings found." in the banner instead
    vm->performSearch();
    ASSERT_TRUE(waitUntil([this] { return !vm->isSearching(); }));
    // An empty result is reported in the message banner, which takes the place of the no-listings
    // text.
    EXPECT_TRUE(shows(u"errorMessage"_s));
    EXPECT_FALSE(shows(u"noListings"_s)) << "with a message";
    // Clicking dismiss clears the view model's message. With nothing else to show, the no-listings
    // text returns.
    click(u"dismissError"_s);
    EXPECT_FALSE(vm->errorMessage().has_value());
    EXPECT_TRUE(shows(u"noListings"_s)) << "once the message is dismissed";
}

// At 599 only the narrow layout exists, and at 600 only the wide one. The other layout is not
// found at all, not merely hidden.
TEST_F(MainWindow, OneColumnBelow600PointsAndASplitFrom600)
{
    copy(rareItem());
    ASSERT_TRUE(resizeContent(599, 800));
    EXPECT_TRUE(shows(u"narrowLayout"_s));
    EXPECT_EQ(find(u"wideLayout"_s), nullptr);
    ASSERT_TRUE(resizeContent(600, 800));
    EXPECT_TRUE(shows(u"wideLayout"_s));
    EXPECT_EQ(find(u"narrowLayout"_s), nullptr);
}

TEST_F(MainWindow, TheSidePanelTakesItsIdealWidthInTheSplit)
{
    // The content is made 1100 wide before the item arrives, so the panel is first laid out at
    // that width.
    ASSERT_TRUE(resizeContent(1100));
    ParsedItem item = rareItem();
    item.quality = 20;
    item.isCorrupted = true;
    item.icon = u"https://web.poecdn.com/image/Art/2DItems/Rings/TwoStone.png"_s;
    copy(item);
    // The panel is created after the item is adopted. The test waits for it, then for a layout
    // pass, before reading its width.
    ASSERT_TRUE(waitUntil([this] { return find(u"modifierPanel"_s) != nullptr; }));
    ASSERT_TRUE(laidOut());
    // At 1100 the ideal width is the 400 cap, allowing one point of rounding.
    EXPECT_NEAR(qobject_cast<QQuickItem *>(find(u"modifierPanel"_s))->width(), 400, 1.0) << "from the start";
    // Each width is compared to ContentState::sidePanelWidth, so the view follows the same rule
    // that the C++ rule tests fix.
    for (int width : {700, 1100, 1600}) {
        ASSERT_TRUE(resizeContent(width));
        auto *panel = qobject_cast<QQuickItem *>(find(u"modifierPanel"_s));
        ASSERT_NE(panel, nullptr);
        EXPECT_NEAR(panel->width(), ContentState::sidePanelWidth(width), 1.0) << width;
    }
}

TEST_F(MainWindow, ControlsAreDisabledWhileTheirWorkIsRunningOrImpossible)
{
    copy(rareItem());
    EXPECT_TRUE(isEnabled(u"reloadLeagues"_s));
    EXPECT_TRUE(isEnabled(u"searchButton"_s));
    EXPECT_FALSE(isEnabled(u"openInBrowser"_s)) << "no search has returned a query id yet";

    // The new outcome is a single league. Loading has not finished when the click returns, so the
    // loading state can be checked straight after it.
    leagues->setOutcome(QList<LeagueOption>{{u"Mirage"_s, true}});
    click(u"reloadLeagues"_s);
    EXPECT_TRUE(vm->isLoadingLeagues());
    EXPECT_FALSE(isEnabled(u"reloadLeagues"_s));
    EXPECT_TRUE(shows(u"loadingLeagues"_s));
    ASSERT_TRUE(waitUntil([this] { return !vm->isLoadingLeagues(); }));
    EXPECT_TRUE(isEnabled(u"reloadLeagues"_s));

    // A 200 ms delay keeps the search running while the button's state is checked.
    trade->push(listings(3, 3), 200ms);
    click(u"searchButton"_s);
    EXPECT_FALSE(isEnabled(u"searchButton"_s));
    ASSERT_TRUE(waitUntil([this] { return !vm->isSearching(); }));
    EXPECT_TRUE(isEnabled(u"searchButton"_s));
    // The returned result carries the query id q1, which enables opening the search in the
    // browser.
    EXPECT_TRUE(isEnabled(u"openInBrowser"_s));

    // A later failure keeps the query id, so the search can still be opened.
    trade->push(std::make_exception_ptr(APIError::rateLimited()));
    // The rate-limited failure is pushed as an exception, and the search still ends with the
    // searching state cleared.
    vm->performSearch();
    ASSERT_TRUE(waitUntil([this] { return !vm->isSearching(); }));
    EXPECT_TRUE(isEnabled(u"openInBrowser"_s));
    click(u"openInBrowser"_s);
    // The fixture gave the view model a RecordingUrlOpener. One click must add exactly one entry
    // to its opened() list.
    EXPECT_EQ(opener.opened().size(), 1);
}

TEST_F(MainWindow, MatchedShowsFromOneResultOn)
{
    copy(rareItem());
    trade->push(listings(0, 0));
    vm->performSearch();
    ASSERT_TRUE(waitUntil([this] { return !vm->isSearching(); }));
    // A search with no results leaves the status text hidden instead of showing a count of zero.
    EXPECT_FALSE(shows(u"statusText"_s));

    trade->push(listings(1, 1));
    vm->performSearch();
    ASSERT_TRUE(waitUntil([this] { return !vm->isSearching(); }));
    EXPECT_TRUE(shows(u"statusText"_s));
    // One listing with a total of 1 is enough to show the count.
    EXPECT_EQ(textOf(u"statusText"_s), u"MATCHED: 1"_s);
}

TEST_F(MainWindow, LeagueFailureShowsWithItsReason)
{
    copy(rareItem());
    // The league repository fails with a rate limit, and the status text names that failure.
    leagues->setOutcome(std::make_exception_ptr(APIError::rateLimited()));
    vm->loadLeagues();
    ASSERT_TRUE(waitUntil([this] { return !vm->isLoadingLeagues(); }));
    EXPECT_EQ(textOf(u"statusText"_s), u"LEAGUES FAILED"_s);
}

TEST_F(MainWindow, RowsShowPricesOffersAndTheFourthColumn)
{
    copy(rareItem());
    trade->push(listings(3, 3));
    vm->performSearch();
    ASSERT_TRUE(waitUntil([this] { return !vm->isSearching(); }));
    // Rows are delegates built after the model fills, so the test waits until all three price
    // texts exist.
    ASSERT_TRUE(waitUntil([this] { return findItems(window->contentItem(), u"price"_s).size() == 3; }));
    QStringList prices;
    for (QQuickItem *price : findItems(window->contentItem(), u"price"_s))
        prices.append(price->property("text").toString());
    // findItems returns items in visual-tree order, not row order, so the texts are sorted before
    // comparing. The third listing has no price and shows Offer.
    prices.sort();
    EXPECT_EQ(prices, (QStringList{u"3.0"_s, u"4.0"_s, u"Offer"_s}));
    // For a rare item the fourth column shows the item level. An exchangeable stack switches it to
    // the stock.
    EXPECT_EQ(textOf(u"fourthColumn"_s), u"iLvl"_s);

    ParsedItem stack;
    stack.name = u"Divine Orb"_s;
    stack.baseType = u"Divine Orb"_s;
    stack.exchangeable = true;
    copy(stack);
    EXPECT_EQ(textOf(u"fourthColumn"_s), u"Stock"_s);
}

TEST_F(MainWindow, TheSummaryLineShowsWholeAboveTheTableInBothLayouts)
{
    copy(rareItem());
    // At 160 chaos per divine, the chaos prices are given in divines in the summary.
    trade->divineRate = 160;
    TradeResult result = listings(11, 11); // ten sellers from 3 to 12 chaos, and one offer
    for (qsizetype i = 0; i + 1 < result.listings.size(); ++i)
        result.listings[i].listing.price->amount = 150 + 11 * double(i);
    trade->push(result);
    vm->performSearch();
    ASSERT_TRUE(waitUntil([this] { return vm->summary()->hasSummary(); }));
    EXPECT_EQ(vm->summary()->text(), u"≈ 1.2 divine · 10 sellers · 0.94–1.6"_s);

    // Checked at 1100 (wide) and 560 (narrow). Each layout may hold a summary line, so hidden
    // copies are filtered out; exactly one must remain, whole and untruncated.
    for (int width : {1100, 560}) {
        ASSERT_TRUE(resizeContent(width, 800));
        QList<QQuickItem *> lines = findItems(window->contentItem(), u"summaryText"_s);
        lines.removeIf([](QQuickItem *item) { return !item->isVisible(); });
        ASSERT_EQ(lines.size(), 1) << width;
        EXPECT_EQ(lines.first()->property("text").toString(), vm->summary()->text()) << width;
        EXPECT_FALSE(lines.first()->property("truncated").toBool()) << width;
        // Ten sellers are enough that no caveat shows.
        EXPECT_FALSE(shows(u"summaryCaveat"_s)) << width;
    }

    trade->push(listings(3, 3)); // two sellers
    vm->performSearch();
    ASSERT_TRUE(waitUntil([this] { return vm->summary()->hasSummary(); }));
    // With so few priced listings, the line carries the Few sellers caveat.
    EXPECT_TRUE(shows(u"summaryCaveat"_s));
    EXPECT_EQ(textOf(u"summaryCaveat"_s), u"Few sellers"_s);

    trade->push(listings(1, 1)); // only an offer: no line at all
    vm->performSearch();
    ASSERT_TRUE(waitUntil([this] { return !vm->isSearching(); }));
    // With no priced listing the summary has nothing to show, and the whole summary area is
    // hidden.
    EXPECT_FALSE(vm->summary()->hasSummary());
    EXPECT_FALSE(shows(u"priceSummary"_s));
}

TEST_F(MainWindow, LongNamesAreCutToTheirColumn)
{
    // Four hundred wide letters outgrow any column at the window's width.
    const QString longName(400, u'W');
    copy(rareItem(longName));
    TradeResult result = listings(1, 1);
    // The seller column shows the last character name, so the long name is placed there.
    result.listings[0].listing.account.lastCharacterName = longName;
    trade->push(result);
    vm->performSearch();
    ASSERT_TRUE(waitUntil([this] { return find(u"seller"_s) != nullptr; }));
    for (const QString &name : {u"seller"_s, u"itemTitle"_s}) {
        auto *text = qobject_cast<QQuickItem *>(find(name));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->property("truncated").toBool()) << name.toStdString();
        // Both texts report truncation, and their right edges stay inside the window, so the cut
        // text does not spill past it.
        EXPECT_LE(text->mapToScene(QPointF(text->width(), 0)).x(), window->width()) << name.toStdString();
    }
}

TEST_F(MainWindow, AnIconAddressThatIsNotHttpsShowsThePlaceholder)
{
    ParsedItem item = rareItem();
    // An http address is not loadable, so the icon item stays visible with an empty source, which
    // is the placeholder.
    item.icon = u"http://example.invalid/icon.png"_s;
    copy(item);
    auto *icon = qobject_cast<QQuickItem *>(find(u"itemIcon"_s));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_TRUE(icon->property("source").toUrl().isEmpty());
}

TEST_F(MainWindow, FiveHundredLeaguesStayInAScrollingList)
{
    QList<LeagueOption> many;
    for (int i = 0; i < 500; ++i)
        many.append({u"League %1"_s.arg(i), false});
    leagues->setOutcome(many);
    copy(rareItem());
    vm->loadLeagues();
    ASSERT_TRUE(waitUntil([this] { return !vm->isLoadingLeagues(); }));
    QObject *picker = find(u"leaguePicker"_s);
    ASSERT_NE(picker, nullptr);
    // All 500 leagues are in the picker, yet its popup must stay at or under 360 points high, so
    // the list scrolls.
    EXPECT_EQ(picker->property("count").toInt(), 500);
    auto *popup = picker->property("popup").value<QObject *>();
    ASSERT_NE(popup, nullptr);
    EXPECT_LE(popup->property("height").toReal(), 360.0);
}

TEST_F(MainWindow, TheSettingsToggleWritesTheSettingAtOnce)
{
    EXPECT_FALSE(settings->alwaysOnTop()) << "off on a fresh installation";
    // The settings window is found as a child of the main window by its objectName, then shown so
    // that its items can be clicked.
    auto *settingsWindow = window->findChild<QQuickWindow *>(u"settingsWindow"_s);
    ASSERT_NE(settingsWindow, nullptr);
    settingsWindow->show();
    ASSERT_TRUE(waitUntil([settingsWindow] { return settingsWindow->isExposed(); }));
    const QList<QQuickItem *> toggles = findItems(settingsWindow->contentItem(), u"alwaysOnTop"_s);
    ASSERT_EQ(toggles.size(), 1);
    QQuickItem *toggle = toggles.constFirst();
    EXPECT_FALSE(toggle->property("checked").toBool());
    const QPointF centre = toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2));
    // The fixture's click targets the main window, so this click is sent to the settings window
    // directly.
    QTest::mouseClick(settingsWindow, Qt::LeftButton, {}, centre.toPoint());
    // The click alone writes the setting, with no save step in between.
    EXPECT_TRUE(settings->alwaysOnTop());
}

TEST_F(MainWindow, ACompareButtonOpensTheOverlayPlace)
{
    copy(rareItem());
    trade->push(listings(2, 2));
    vm->performSearch();
    // The compare button exists only once there are listings, so the test waits for it.
    ASSERT_TRUE(waitUntil([this] { return find(u"compareButton"_s) != nullptr; }));
    click(u"compareButton"_s);
    EXPECT_TRUE(vm->isComparing());
    // The view model switches to comparing at once, while the overlay shows only after a wait.
    EXPECT_TRUE(waitUntil([this] { return shows(u"compareOverlay"_s); }));
}

} // namespace
