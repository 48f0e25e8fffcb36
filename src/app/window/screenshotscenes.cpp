// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/window/screenshotscenes.h"

#include "app/appviewmodel.h"
#include "trade/apierror.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

// The text the game puts on the clipboard for an item, with sections split by "--------". copyItem
// hands it over as if the player had copied it, and the app parses it from there.
const QString rareBoots = u"Item Class: Boots\n"
                          u"Rarity: Rare\n"
                          u"Dusk Stride\n"
                          u"Two-Toned Boots\n"
                          u"--------\n"
                          u"Quality: +20% (augmented)\n"
                          u"Armour: 250 (augmented)\n"
                          u"Energy Shield: 54 (augmented)\n"
                          u"--------\n"
                          u"Requirements:\n"
                          u"Level: 70\n"
                          u"Str: 62\n"
                          u"Int: 62\n"
                          u"--------\n"
                          u"Sockets: B-R-R-G \n"
                          u"--------\n"
                          u"Item Level: 84\n"
                          u"--------\n"
                          u"+15% to Fire and Lightning Resistances (implicit)\n"
                          u"--------\n"
                          u"30% increased Movement Speed\n"
                          u"+78 to maximum Life\n"
                          u"+42% to Cold Resistance\n"
                          u"+38% to Lightning Resistance\n"
                          u"18% increased Stun and Block Recovery\n"
                          u"--------\n"
                          u"Corrupted\n"_s;

const QString divineOrbs =
    u"Item Class: Stackable Currency\n"
    u"Rarity: Currency\n"
    u"Divine Orb\n"
    u"--------\n"
    u"Stack Size: 7/20\n"
    u"--------\n"
    u"Randomises the numeric values of the random modifiers on an item\n"
    u"--------\n"
    u"Right click this item then left click a magic, rare or unique item to apply it.\n"_s;

// HTML release notes passed to announceUpdate for the update banner and dialog scenes.
const QString releaseNotes = u"<h2>Tessivar 0.2.0</h2><ul>"
                             u"<li>Gems are priced by their level and quality.</li>"
                             u"<li>Cluster jewels and anointed amulets find their exact listings.</li>"
                             u"<li>Starting Tessivar again brings its window to the front.</li>"
                             u"</ul>"_s;

TradeFetchResult::ItemListing listing(int index, std::optional<double> price, const QString &currency,
                                      const QString &character, const QString &status, qint64 secondsAgo)
{
    TradeFetchResult::ItemListing l;
    l.id = u"listing%1"_s.arg(index);
    // The age is counted back from the moment the scene is built, so shown ages stay as set in
    // ages[] whenever screenshots are taken.
    l.listing.indexed = QDateTime::currentDateTimeUtc().addSecs(-secondsAgo).toString(Qt::ISODate);
    // Without a price no price details are set, which makes the listing an offer with no asking
    // price.
    if (price)
        l.listing.price = TradeFetchResult::ItemListing::PriceDetails{*price, currency};
    // For example, index 2 with character "SableHarrow" gives "sableharrow#1074" (1000 + 2 × 37).
    l.listing.account.name = character.toLower() + u"#"_s + QString::number(1000 + index * 37);
    l.listing.account.lastCharacterName = character;
    // An empty status sets no online status at all; these are the offline sellers.
    if (!status.isEmpty())
        l.listing.account.online = TradeFetchResult::ItemListing::OnlineStatus{status};
    // (index × 7) mod 18 runs from 0 to 17, so item levels vary between 68 and 85: index 0 gives
    // 68, and index 3 gives 68 + 21 mod 18 = 71.
    l.item.ilvl = 68 + (index * 7) % 18;
    l.item.baseType = u"Two-Toned Boots"_s;
    return l;
}

// Twenty listings as a search for the boots returns them: cheapest first, mostly chaos, the
// dearest in divine, one without a price, sellers online, away and offline.
TradeResult bootsListings()
{
    static const QStringList characters = {
        u"EmberWarden"_s,    u"Quillbrand"_s,
        u"SableHarrow"_s,    u"MossgraveTheUnyieldingWandererOfWraeclast"_s,
        u"Thornback"_s,      u"LanternFish"_s,
        u"AshfallCartel"_s,  u"VaalBreaker"_s,
        u"KitavaFeeder"_s,   u"HexWeaver"_s,
        u"BrineKing"_s,      u"Saltmarsh"_s,
        u"OrielTheBold"_s,   u"Duskmantle"_s,
        u"GlacialCascade"_s, u"Ruinborn"_s,
        u"TotemTender"_s,    u"Wraithbloom"_s,
        u"SirusSlayer"_s,    u"Lastlight"_s,
    };
    // The five statuses cycle by index modulo 5, so listings 4, 9, 14 and 19 have no status.
    static const QStringList statuses = {u"online"_s, u"online"_s, u"afk"_s, u"online"_s, QString()};
    // One age per listing, rising with the index, so the cheapest listings are also the newest.
    static const qint64 ages[] = {25,      140,     900,     3600,    7200,     18000,   43200,
                                  86400,   172800,  259200,  345600,  604800,   777600,  1036800,
                                  1209600, 1814400, 2592000, 5184000, 15552000, 33000000};
    TradeResult result{u"V7kWaX4Uq"_s, 1342, {}};
    for (int i = 0; i < 20; ++i) {
        std::optional<double> price;
        QString currency = u"chaos"_s;
        // Listings 0 to 16 ask 12 + 4.5 × i chaos, from 12 up to 84. Listing 17 has no price.
        // Listings 18 and 19 ask 1 and 1.5 divine.
        if (i == 17)
            price = std::nullopt; // an offer: no price asked
        else if (i >= 18)
            price = 1 + (i - 18) * 0.5, currency = u"divine"_s;
        else
            price = 12 + i * 4.5;
        result.listings.append(
            listing(i, price, currency, characters.at(i), statuses.at(i % statuses.size()), ages[i]));
    }
    return result;
}

TradeResult divineListings()
{
    TradeResult result{u"bX3pQ9"_s, 6, {}};
    // Two offers ask the same 185, and the fourth, the one that is away, is one of them; each
    // offer carries its own stock, and all are listed just now.
    const double prices[] = {182, 183.5, 185, 185, 188, 190};
    const qint64 stocks[] = {40, 7, 120, 15, 300, 22};
    for (int i = 0; i < 6; ++i) {
        TradeFetchResult::ItemListing l = listing(i, prices[i], u"chaos"_s, u"Exchanger%1"_s.arg(i + 1),
                                                  i == 3 ? u"afk"_s : u"online"_s, 0);
        l.listing.stock = stocks[i];
        l.item.baseType = u"Divine Orb"_s;
        result.listings.append(l);
    }
    return result;
}

void pricedBoots(ScreenshotStage &stage)
{
    // The answers are set before the search starts, and the item is copied before performSearch,
    // so that search has an item and gets these listings.
    stage.answerSearchesWith(bootsListings());
    stage.copyItem(rareBoots);
    stage.viewModel().performSearch();
}

} // namespace

const QList<ScreenshotScene> &screenshotScenes()
{
    // Each scene gives a name, a window size, two flags and a set-up callable; an empty callable
    // shows the window as it opens. The third value is the only difference between the dark and
    // light wide scenes, and the fourth is true only for "settings". The "no-listings" scene
    // copies the boots but starts no search.
    static const QList<ScreenshotScene> scenes = {
        {u"waiting"_s, {1100, 700}, true, false, {}},
        {u"rare-wide-dark"_s, {1100, 700}, true, false, pricedBoots},
        {u"rare-wide-light"_s, {1100, 700}, false, false, pricedBoots},
        {u"rare-narrow"_s, {560, 800}, true, false, pricedBoots},
        {u"error-banner"_s,
         {1100, 700},
         true,
         false,
         [](ScreenshotStage &stage) {
             // The search is answered with a rate-limit error instead of listings, to show the
             // error banner.
             stage.answerSearchesWith(std::make_exception_ptr(APIError::rateLimited()));
             stage.copyItem(rareBoots);
             stage.viewModel().performSearch();
         }},
        {u"no-listings"_s,
         {1100, 700},
         true,
         false,
         [](ScreenshotStage &stage) { stage.copyItem(rareBoots); }},
        {u"currency-stack"_s,
         {1100, 700},
         true,
         false,
         [](ScreenshotStage &stage) {
             // The same order as pricedBoots, with exchange offers for the divine stack.
             stage.answerSearchesWith(divineListings());
             stage.copyItem(divineOrbs);
             stage.viewModel().performSearch();
         }},
        {u"settings"_s, {1100, 700}, true, true, {}},
        {u"update-available"_s,
         {1100, 700},
         true,
         false,
         [](ScreenshotStage &stage) { stage.announceUpdate(u"0.2.0"_s, releaseNotes); }},
        {u"update-dialog"_s,
         {560, 800},
         false,
         false,
         [](ScreenshotStage &stage) {
             stage.announceUpdate(u"0.2.0"_s, releaseNotes);
             // The update is announced before the dialog opens, so the dialog has notes to show.
             stage.openUpdateDialog();
         }},
    };
    // The list is built on the first call and the same list is returned after that.
    return scenes;
}
