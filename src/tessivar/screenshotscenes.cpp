// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "tessivar/screenshotscenes.h"

#include "app/appviewmodel.h"
#include "app/modifierlistmodel.h"
#include "platform/buildsettings.h"
#include "platform/systemclipboard.h"
#include "trade/apierror.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

// Item text in the copied form that copyItem passes to ItemParser, with sections separated by
// "--------" lines; the space at the end of the sockets line is part of the text.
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

// A stack of currency, priced in the currency-stack scene against divineListings.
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

// A rare ring copied with its roll ranges: an implicit, a fractured, explicit and crafted lines.
const QString rareRing =
    u"Item Class: Rings\n"
    u"Rarity: Rare\n"
    u"Storm Coil\n"
    u"Two-Stone Ring\n"
    u"--------\n"
    u"Quality (Resistance Modifiers): +16% (augmented)\n"
    u"--------\n"
    u"Requirements:\n"
    u"Level: 56\n"
    u"--------\n"
    u"Item Level: 84\n"
    u"--------\n"
    u"{ Implicit Modifier \u2014 Elemental, Fire, Cold, Resistance }\n"
    u"+14(12-16)% to Fire and Cold Resistances (implicit)\n"
    u"--------\n"
    u"{ Prefix Modifier \"Rotund\" (Tier: 3) \u2014 Life }\n"
    u"+62(60-69) to maximum Life (fractured)\n"
    u"{ Prefix Modifier \"Hummingbird's\" (Tier: 4) \u2014 Defences }\n"
    u"+88(81-100) to Evasion Rating\n"
    u"{ Suffix Modifier \"of the Storm\" (Tier: 3) \u2014 Elemental, Lightning, Resistance }\n"
    u"+38(36-41)% to Lightning Resistance\n"
    u"{ Suffix Modifier \"of the Wind\" (Tier: 4) \u2014 Attribute }\n"
    u"+31(28-32) to Dexterity\n"
    u"{ Master Crafted Suffix Modifier \"of Craft\" (Rank: 3) \u2014 Elemental, Cold, Resistance }\n"
    u"+29(29-35)% to Cold Resistance (crafted)\n"
    u"--------\n"
    u"Fractured Item\n"_s;

// A rare two-handed axe: its physical DPS is searched, not the local lines that make it.
const QString rareAxe = u"Item Class: Two Hand Axes\n"
                        u"Rarity: Rare\n"
                        u"Cataclysm Splitter\n"
                        u"Karui Chopper\n"
                        u"--------\n"
                        u"Two Handed Axe\n"
                        u"Quality: +20% (augmented)\n"
                        u"Physical Damage: 201-342 (augmented)\n"
                        u"Elemental Damage: 3-6 (augmented)\n"
                        u"Critical Strike Chance: 5.00%\n"
                        u"Attacks per Second: 1.10 (augmented)\n"
                        u"Weapon Range: 1.3 metres\n"
                        u"--------\n"
                        u"Item Level: 86\n"
                        u"--------\n"
                        u"{ Prefix Modifier \"Tyrannical\" (Tier: 2) \u2014 Damage, Physical, Attack }\n"
                        u"138(135-154)% increased Physical Damage\n"
                        u"{ Prefix Modifier \"Gleaming\" (Tier: 3) \u2014 Damage, Physical, Attack }\n"
                        u"Adds 15(14-19) to 30(29-35) Physical Damage\n"
                        u"{ Prefix Modifier \"Frosted\" (Tier: 10) \u2014 Damage, Elemental, Cold, Attack }\n"
                        u"Adds 3(2-3) to 6(6-7) Cold Damage\n"
                        u"{ Suffix Modifier \"of Celebration\" (Tier: 2) \u2014 Attack, Speed }\n"
                        u"10(8-10)% increased Attack Speed\n"
                        u"{ Suffix Modifier \"of the Lion\" (Tier: 6) \u2014 Attribute }\n"
                        u"+25(23-27) to Strength\n"
                        u"{ Suffix Modifier \"of Triumph\" (Tier: 1) \u2014 Life }\n"
                        u"+13(11-14) Life gained on Kill\n"_s;

// The map that mapPanel copies; it is searched against the boots listings.
const QString rareMap =
    u"Item Class: Maps\n"
    u"Rarity: Rare\n"
    u"Ashen Sanctum\n"
    u"Cemetery Map\n"
    u"--------\n"
    u"Map Tier: 16\n"
    u"Item Quantity: +92% (augmented)\n"
    u"Item Rarity: +51% (augmented)\n"
    u"Monster Pack Size: +33% (augmented)\n"
    u"Quality: +20% (augmented)\n"
    u"--------\n"
    u"Item Level: 84\n"
    u"--------\n"
    u"Monster Level: 83\n"
    u"--------\n"
    u"Monsters reflect 18% of Elemental Damage\n"
    u"Unique Boss deals 25% increased Damage\n"
    u"Area has patches of Burning Ground\n"
    u"31% increased Magic Monsters\n"
    u"--------\n"
    u"Travel to this Map by using it in a personal Map Device. Maps can only be used once.\n"
    u"--------\n"
    u"Corrupted\n"_s;

// HTML release notes that both update scenes pass to announceUpdate.
const QString releaseNotes = u"<h2>Tessivar 0.2.0</h2><ul>"
                             u"<li>Gems are priced by their level and quality.</li>"
                             u"<li>Cluster jewels and anointed amulets find their exact listings.</li>"
                             u"<li>Starting Tessivar again brings its window to the front.</li>"
                             u"</ul>"_s;

// The index sets the id and derives the account and item level. For index 3 the id is "listing3",
// the account is the lower-cased name plus "#1111" (1000 + 3*37), and the item level is 68 + 21 %
// 18 = 71; item levels always fall between 68 and 85.
TradeFetchResult::ItemListing listing(int index, std::optional<double> price, const QString &currency,
                                      const QString &character, const QString &status, qint64 secondsAgo)
{
    TradeFetchResult::ItemListing l;
    l.id = u"listing%1"_s.arg(index);
    // The listing's time is secondsAgo before BuildSettings::now(), in UTC ISO form; for example,
    // 3600 gives one hour earlier.
    l.listing.indexed = BuildSettings::now().toUTC().addSecs(-secondsAgo).toString(Qt::ISODate);
    // Without a price the price field stays unset, which is how an offer with no asking price
    // appears.
    if (price)
        l.listing.price = TradeFetchResult::ItemListing::PriceDetails{*price, currency};
    l.listing.account.name = character.toLower() + u"#"_s + QString::number(1000 + index * 37);
    l.listing.account.lastCharacterName = character;
    // An empty status leaves the online field unset, which stands for an offline seller.
    if (!status.isEmpty())
        l.listing.account.online = TradeFetchResult::ItemListing::OnlineStatus{status};
    l.item.ilvl = 68 + (index * 7) % 18;
    // Boots by default; the ring and currency builders overwrite the base type.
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
    // Statuses repeat every five listings: listings 2, 7, 12 and 17 are afk, and 4, 9, 14 and 19
    // have no status.
    static const QStringList statuses = {u"online"_s, u"online"_s, u"afk"_s, u"online"_s, QString()};
    // Ages in seconds, one per listing, growing with the index from 25 s to 33,000,000 s.
    static const qint64 ages[] = {25,      140,     900,     3600,    7200,     18000,   43200,
                                  86400,   172800,  259200,  345600,  604800,   777600,  1036800,
                                  1209600, 1814400, 2592000, 5184000, 15552000, 33000000};
    // The total of 1342 is larger than the twenty listings returned.
    TradeResult result{u"V7kWaX4Uq"_s, 1342, {}};
    for (int i = 0; i < 20; ++i) {
        std::optional<double> price;
        QString currency = u"chaos"_s;
        // Listings 0 to 16 cost 12 + 4.5*i chaos (12, 16.5, up to 84 for listing 16), listing 17
        // has no price, and listings 18 and 19 ask 1 and 1.5 divine.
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
    // Unlike the boots result, the total equals the six listings returned.
    TradeResult result{u"bX3pQ9"_s, 6, {}};
    // Chaos prices ascend with a tie at 185; each listing also carries the stock count at the same
    // index.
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

// A listed ring to set beside the copied one: pairs that differ both ways, lines on one side only.
TradeFetchResult::ItemListing listedRing()
{
    // Built from the first boots listing's fields, then turned into a ring with its own name,
    // level and lines.
    TradeFetchResult::ItemListing l = listing(0, 45, u"chaos"_s, u"EmberWarden"_s, u"online"_s, 600);
    l.item.baseType = u"Two-Stone Ring"_s;
    l.item.name = u"Gale Knot"_s;
    l.item.ilvl = 82;
    l.item.properties =
        QList<TradeItemProperty>{{u"Quality"_s, 6, QList<QList<TradeItemPropertyValue>>{{{u"+12%"_s}, {1}}}}};
    l.item.implicitMods = QStringList{u"+12% to Fire and Cold Resistances"_s};
    l.item.explicitMods = QStringList{u"+71 to maximum Life"_s, u"+38% to Lightning Resistance"_s,
                                      u"+24% to Chaos Resistance"_s, u"+35 to Intelligence"_s,
                                      u"Adds 4 to 9 Physical Damage to Attacks"_s};
    l.item.craftedMods = QStringList{u"+25% to Cold Resistance"_s};
    return l;
}

TradeResult ringListings()
{
    // Reuses the twenty boots listings, puts the listed ring first (21 listings, total still 1342)
    // and gives every listing the ring's base type.
    TradeResult result = bootsListings();
    result.listings.prepend(listedRing());
    for (TradeFetchResult::ItemListing &l : result.listings)
        l.item.baseType = u"Two-Stone Ring"_s;
    return result;
}

// The ring's panel: the crafted line switched on, the evasion line off, one slider at 90 %.
void ringPanel(ScreenshotStage &stage)
{
    stage.answerSearchesWith(ringListings());
    stage.copyItem(rareRing);
    AppViewModel &vm = stage.viewModel();
    ModifierListModel *rows = vm.modifiers();
    // Rows are matched in order: crafted rows are switched on, rows mentioning Evasion are
    // switched off, and rows mentioning Lightning get a 0.9 minimum roll; because of the else-if
    // chain, a crafted row is never switched off or given a minimum.
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex index = rows->index(row);
        const QString type = index.data(ModifierListModel::ModifierTypeRole).toString();
        const QString text = index.data(ModifierListModel::TextRole).toString();
        if (type == u"crafted"_s)
            rows->setData(index, true, ModifierListModel::EnabledRole);
        else if (text.contains(u"Evasion"_s))
            rows->setData(index, false, ModifierListModel::EnabledRole);
        else if (text.contains(u"Lightning"_s))
            rows->setData(index, 0.9, ModifierListModel::MinRollPercentageRole);
    }
    // The search runs after the rows are set, so it is made with those choices.
    vm.performSearch();
}

// The axe's panel: searched by its physical DPS, and by its speed, whose bounds keep decimals.
void weaponPanel(ScreenshotStage &stage)
{
    stage.answerSearchesWith(bootsListings());
    stage.copyItem(rareAxe);
    // The attacks-per-second filter is switched on before the search, so the search includes it.
    stage.viewModel().filters()->setUseAttacksPerSecond(true);
    stage.viewModel().performSearch();
}

void mapPanel(ScreenshotStage &stage)
{
    stage.answerSearchesWith(bootsListings());
    stage.copyItem(rareMap);
    stage.viewModel().performSearch();
}

void ringComparison(ScreenshotStage &stage)
{
    ringPanel(stage);
    // Set after ringPanel has started its search, so the comparison is made beside the ring's
    // results.
    stage.viewModel().setItemToCompare(listedRing());
}

// A Wayland-only desktop without data-control: the waiting screen says why nothing comes.
void waylandOnly(ScreenshotStage &stage)
{
    // Only the notice is set; nothing is copied or searched.
    stage.viewModel().setClipboardNotice(SystemClipboard::waylandOnlyNotice());
}

void pricedBoots(ScreenshotStage &stage)
{
    stage.answerSearchesWith(bootsListings());
    stage.copyItem(rareBoots);
    stage.viewModel().performSearch();
}

// Boots worth over a divine, sold by sellers writing in Korean, Japanese and Chinese among
// others: a bait, one seller twice, a price in mirrors and an offer that the summary leaves out.
TradeResult bootsAbroad()
{
    // Thirteen rows, listed in the order the listings take; each row's position becomes its index.
    const struct
    {
        std::optional<double> price;
        const char16_t *currency;
        const char16_t *character;
    } rows[] = {
        {5, u"chaos", u"BaitAndSwitch"},   {150, u"chaos", u"강철의기사"},
        {1, u"divine", u"影の商人"},       {170, u"chaos", u"龙之商会"},
        {1.1, u"divine", u"EmberWarden"},  {180, u"chaos", u"강철의기사"},
        {1.2, u"divine", u"さくら交易所"}, {200, u"chaos", u"北风"},
        {1, u"mirror", u"MirrorMerchant"}, {std::nullopt, u"", u"Quillbrand"},
        {1.4, u"divine", u"Thornback"},    {1.5, u"divine", u"銀河鉄道"},
        {260, u"chaos", u"Saltmarsh"},
    };
    TradeResult result{u"Kr4sT8"_s, 87, {}};
    int index = 0;
    for (const auto &row : rows) {
        const QString character = QString::fromUtf16(row.character);
        TradeFetchResult::ItemListing l =
            listing(index, row.price, QString::fromUtf16(row.currency), character,
                    index % 3 == 2 ? u"afk"_s : u"online"_s, 600 + index * 5400);
        // Replaces the index-based account, so rows with the same character name share one
        // account.
        l.listing.account.name = character + u"#7"_s; // one account however often it lists
        result.listings.append(l);
        ++index;
    }
    return result;
}

void pricedBootsAbroad(ScreenshotStage &stage)
{
    stage.answerSearchesWith(bootsAbroad());
    stage.copyItem(rareBoots);
    stage.viewModel().performSearch();
}

// Two sellers only: the summary says so.
void pricedBootsFewSellers(ScreenshotStage &stage)
{
    // Keeps the first two boots listings (12 and 16.5 chaos) and sets the total to match them.
    TradeResult result = bootsListings();
    result.total = 2;
    result.listings.resize(2);
    stage.answerSearchesWith(result);
    stage.copyItem(rareBoots);
    stage.viewModel().performSearch();
}

} // namespace

// Scenes are written in this order. Each row gives the picture's file name, the window size,
// whether the dark palette is used, whether the settings window is captured instead of the main
// window, and an optional step that prepares the scene.
const QList<ScreenshotScene> &screenshotScenes()
{
    static const QList<ScreenshotScene> scenes = {
        {u"waiting"_s, {1100, 700}, true, false, {}},
        {u"waiting-wayland-only-wide"_s, {1100, 700}, true, false, waylandOnly},
        {u"waiting-wayland-only-narrow"_s, {560, 800}, false, false, waylandOnly},
        {u"rare-wide-dark"_s, {1100, 700}, true, false, pricedBoots},
        {u"rare-wide-light"_s, {1100, 700}, false, false, pricedBoots},
        {u"rare-narrow"_s, {560, 800}, true, false, pricedBoots},
        {u"summary-abroad-wide-dark"_s, {1100, 700}, true, false, pricedBootsAbroad},
        {u"summary-abroad-wide-light"_s, {1100, 700}, false, false, pricedBootsAbroad},
        {u"summary-abroad-narrow-dark"_s, {560, 800}, true, false, pricedBootsAbroad},
        {u"summary-abroad-narrow-light"_s, {560, 800}, false, false, pricedBootsAbroad},
        {u"summary-few-sellers"_s, {1100, 700}, true, false, pricedBootsFewSellers},
        {u"error-banner"_s,
         {1100, 700},
         true,
         false,
         [](ScreenshotStage &stage) {
             // The staged repository throws this error from every search, so the scene shows the
             // failure.
             stage.answerSearchesWith(std::make_exception_ptr(APIError::rateLimited()));
             // Copied after the answer is set, so any search the copy starts also gets the error.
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
             // Searches answer with the six divine listings before the stack is copied.
             stage.answerSearchesWith(divineListings());
             stage.copyItem(divineOrbs);
             stage.viewModel().performSearch();
         }},
        {u"settings"_s, {1100, 700}, true, true, {}},
        {u"panel-ring-wide-dark"_s, {1100, 760}, true, false, ringPanel},
        {u"panel-ring-wide-light"_s, {1100, 760}, false, false, ringPanel},
        {u"panel-ring-narrow-dark"_s, {560, 900}, true, false, ringPanel},
        {u"panel-ring-narrow-light"_s, {560, 900}, false, false, ringPanel},
        {u"panel-weapon-wide-dark"_s, {1100, 760}, true, false, weaponPanel},
        {u"panel-weapon-wide-light"_s, {1100, 760}, false, false, weaponPanel},
        {u"panel-weapon-narrow-dark"_s, {560, 900}, true, false, weaponPanel},
        {u"panel-weapon-narrow-light"_s, {560, 900}, false, false, weaponPanel},
        {u"panel-map-wide-dark"_s, {1100, 700}, true, false, mapPanel},
        {u"panel-map-wide-light"_s, {1100, 700}, false, false, mapPanel},
        {u"panel-map-narrow-dark"_s, {560, 900}, true, false, mapPanel},
        {u"panel-map-narrow-light"_s, {560, 900}, false, false, mapPanel},
        {u"compare-wide-dark"_s, {1100, 700}, true, false, ringComparison},
        {u"compare-wide-light"_s, {1100, 700}, false, false, ringComparison},
        {u"compare-narrow-dark"_s, {560, 800}, true, false, ringComparison},
        {u"compare-narrow-light"_s, {560, 800}, false, false, ringComparison},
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
             // The announcement only takes effect if the updater already exists when the scene
             // runs; the dialog is then opened through the update manager.
             stage.announceUpdate(u"0.2.0"_s, releaseNotes);
             stage.openUpdateDialog();
         }},
    };
    return scenes;
}
