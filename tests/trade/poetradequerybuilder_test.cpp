// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/fixturedatabase.h"
#include "trade/initialsearchoptions.h"
#include "trade/poetradequerybuilder.h"
#include "tradetesthelpers.h"

using namespace Qt::StringLiterals;
using namespace TradeTest;

namespace {

QByteArray itemLine(const char *ns, const char *name, const char *extra = "")
{
    return QByteArray(R"({"name":")") + name + R"(","refName":")" + name + R"(","namespace":")" + ns +
           R"(","icon":"https://img/x.png")" + extra + "}";
}

// The uniques and bases that the unique look-ups of these tests find.
const PoEDatabase &uniques()
{
    // The database is loaded once, on the first call, and every test of the file shares it; the
    // "first record with unique information" row of NameAndType depends on the order of the two
    // Split Personality records.
    static const PoEDatabase db =
        FixtureDatabase(
            {
                itemLine("ITEM", "Glorious Plate"),
                itemLine("UNIQUE", "Kaom's Heart", R"(,"unique":{"base":"Glorious Plate"})"),
                // The first record of this name has no unique information: the second one counts.
                itemLine("UNIQUE", "Split Personality", R"(,"disc":{"sectionText":"x"})"),
                itemLine("UNIQUE", "Split Personality", R"(,"unique":{"base":"Crimson Jewel"})"),
                itemLine("ITEM", "Crimson Jewel"),
                itemLine("UNIQUE", "Lost Relic", R"(,"unique":{"base":"Nowhere Base"})"),
                itemLine("UNIQUE", "Plain Record"),
            },
            {})
            .load();
    return db;
}

// The first trade id also serves as statRef and text, and the roll value is always 10, so only the
// bounds and tradeInvert vary between stats. An empty id list gives an empty statRef through
// QStringList::value.
ParsedStat stat(QStringList ids, std::optional<double> min = std::nullopt,
                std::optional<double> max = std::nullopt, bool tradeInvert = false)
{
    ParsedStat s;
    s.statRef = ids.value(0);
    s.text = ids.value(0);
    s.tradeId = std::move(ids);
    s.roll = StatRoll{};
    s.roll->value = 10;
    s.roll->min = min;
    s.roll->max = max;
    s.roll->tradeInvert = tradeInvert;
    return s;
}

// Every item gets the same non-empty rawText; the tests vary only name, rarity, base type and
// category.
ParsedItem item(std::optional<ItemRarity> rarity, QString name,
                std::optional<QString> baseType = std::nullopt,
                std::optional<QString> category = std::nullopt)
{
    ParsedItem i;
    i.name = std::move(name);
    i.rarity = rarity;
    i.baseType = std::move(baseType);
    i.category = std::move(category);
    i.rawText = u"Item Class: test"_s;
    return i;
}

// Serialises the whole payload, so the key order in the expected strings is the order in which the
// payload's types write their fields.
QByteArray body(const ParsedItem &i, const QSet<QString> &disabled = {}, const SearchOptions &options = {})
{
    return toJson(PoETradeQueryBuilder::buildSearchBody(uniques(), i, disabled, options));
}

// Encodes only the query's filters object; an item and options that ask for nothing give "{}".
QByteArray filters(const ParsedItem &i, const SearchOptions &options = {})
{
    return encode(PoETradeQueryBuilder::buildSearchBody(uniques(), i, {}, options).query.filters);
}

QByteArray stats(const ParsedItem &i, const QSet<QString> &disabled = {})
{
    // Writes only the stat groups, as a JSON array. Every expected output below holds at least the
    // "and" group, even when that group has no filters.
    const TradeQueryPayload payload = PoETradeQueryBuilder::buildSearchBody(uniques(), i, disabled, {});
    JsonWriter w;
    w.beginArray();
    for (const TradeStatsGroup &group : payload.query.stats.value())
        writeJson(w, group);
    w.endArray();
    return w.take();
}

TEST(QueryBuilder, RareRingWithTwoModifiersAndNoOptions)
{
    // The implicit has only a minimum, so its value has only "min". Rare maps to "nonunique" and
    // the Ring category to "accessory.ring". With no options the status is "available" and the
    // sort is by price, ascending.
    ParsedItem ring = item(ItemRarity::rare, u"Doom Spiral"_s, u"Two-Stone Ring"_s, u"Ring"_s);
    ring.modifiers = {{ModifierType::implicit, {stat({u"implicit.stat_1"_s}, 12)}},
                      {ModifierType::explicit_, {stat({u"explicit.stat_2"_s}, 40, 50)}}};
    // With no socket information, socket_filters is absent whatever the options say.
    ring.sockets = std::nullopt;
    EXPECT_EQ(body(ring),
              QByteArray(R"({"query":{"status":{"option":"available"},"type":"Two-Stone Ring",)"
                         R"("stats":[{"type":"and","filters":[{"id":"implicit.stat_1","value":{"min":12}},)"
                         R"({"id":"explicit.stat_2","value":{"min":40,"max":50}}]}],)"
                         R"("filters":{"type_filters":{"filters":{"category":{"option":"accessory.ring"},)"
                         R"("rarity":{"option":"nonunique"}}}}},"sort":{"price":"asc"}})"));
}

TEST(QueryBuilder, NameAndType)
{
    // expectedName is nullopt where the query must send no name at all.
    struct Row
    {
        const char *name;
        ParsedItem item;
        std::optional<QString> expectedName;
        QString expectedType;
    };
    // For a unique map with an area, the type is the area plus " Map" (Atoll gives "Atoll Map"),
    // and the name is sent because the item is unique.
    ParsedItem mapWithArea = item(ItemRarity::unique, u"Maelström of Chaos"_s, u"Atoll Map"_s, u"Map"_s);
    mapWithArea.mapInfo = MapInfo{};
    mapWithArea.mapInfo->area = u"Atoll"_s;
    // An empty area counts as no area, so the base type is used.
    ParsedItem mapWithEmptyArea = item(ItemRarity::rare, u"Dread Vault"_s, u"Strand Map"_s, u"Map"_s);
    mapWithEmptyArea.mapInfo = MapInfo{};
    mapWithEmptyArea.mapInfo->area = u""_s;
    // With neither area nor base type, the item's name becomes the type.
    const ParsedItem mapWithoutAnything = item(ItemRarity::normal, u"Strand Map"_s, std::nullopt, u"Map"_s);

    // For uniques, the type comes from the database. The unique record's "base" names an ITEM
    // record, and that record's refName is sent: Kaom's Heart gives "Glorious Plate" whatever base
    // the item showed. With no record, no unique data, or a base record that cannot be found, the
    // item's own base type is used, and then its name.
    const Row rows[] = {
        {"unique map: its name, and area + \" Map\"", mapWithArea, u"Maelström of Chaos"_s, u"Atoll Map"_s},
        {"map with an empty area: base type", mapWithEmptyArea, std::nullopt, u"Strand Map"_s},
        {"map without base type: name", mapWithoutAnything, std::nullopt, u"Strand Map"_s},
        {"category is matched exactly", item(ItemRarity::rare, u"Dread Vault"_s, u"Strand Map"_s, u"map"_s),
         std::nullopt, u"Strand Map"_s},
        {"unique: the base record's reference name",
         item(ItemRarity::unique, u"Kaom's Heart"_s, u"Alternate Plate"_s, u"BodyArmour"_s),
         u"Kaom's Heart"_s, u"Glorious Plate"_s},
        {"unique: the first record with unique information",
         item(ItemRarity::unique, u"Split Personality"_s, u"Cobalt Jewel"_s), u"Split Personality"_s,
         u"Crimson Jewel"_s},
        {"unique not in the database: base type, name still sent",
         item(ItemRarity::unique, u"Unknown Unique"_s, u"Leather Belt"_s), u"Unknown Unique"_s,
         u"Leather Belt"_s},
        {"unique whose base is missing", item(ItemRarity::unique, u"Lost Relic"_s, u"Iron Ring"_s),
         u"Lost Relic"_s, u"Iron Ring"_s},
        {"unique record without unique information",
         item(ItemRarity::unique, u"Plain Record"_s, u"Iron Ring"_s), u"Plain Record"_s, u"Iron Ring"_s},
        {"unique without base type or record: the name", item(ItemRarity::unique, u"Unknown Unique"_s),
         u"Unknown Unique"_s, u"Unknown Unique"_s},
        {"magic: base type", item(ItemRarity::magic, u"Sapphire Ring of the Whelpling"_s, u"Sapphire Ring"_s),
         std::nullopt, u"Sapphire Ring"_s},
        {"no rarity, no base type: the name", item(std::nullopt, u"Chaos Orb"_s), std::nullopt,
         u"Chaos Orb"_s},
    };
    // SCOPED_TRACE adds the row's description to any failure inside the loop.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The disabled set and the options are empty, so only the name and type rules decide these
        // fields.
        const TradeQuery query = PoETradeQueryBuilder::buildSearchBody(uniques(), row.item, {}, {}).query;
        EXPECT_EQ(query.name, row.expectedName);
        EXPECT_EQ(query.type, row.expectedType);
    }
}

TEST(QueryBuilder, InvertedStatsAreNegatedAndTheirBoundsSwapped)
{
    struct Row
    {
        const char *name;
        ParsedStat stat;
        const char *filter;
    };
    ParsedStat noRoll = stat({u"explicit.a"_s});
    noRoll.roll = std::nullopt;
    // With tradeInvert, the bounds are negated and swapped: min 10 and max 20 become min -20 and
    // max -10, and min -5 with max 2.5 becomes min -2.5 and max 5. A lone min becomes a max, and a
    // lone max becomes a min. A roll with no bounds, or no roll at all, leaves a filter with only
    // its id.
    const Row rows[] = {
        {"min and max", stat({u"explicit.a"_s}, 10, 20, true),
         R"({"id":"explicit.a","value":{"min":-20,"max":-10}})"},
        {"min only", stat({u"explicit.a"_s}, 10, std::nullopt, true),
         R"({"id":"explicit.a","value":{"max":-10}})"},
        {"max only", stat({u"explicit.a"_s}, std::nullopt, 20, true),
         R"({"id":"explicit.a","value":{"min":-20}})"},
        {"not inverted", stat({u"explicit.a"_s}, 10, 20),
         R"({"id":"explicit.a","value":{"min":10,"max":20}})"},
        {"negative bounds", stat({u"explicit.a"_s}, -5, 2.5, true),
         R"({"id":"explicit.a","value":{"min":-2.5,"max":5}})"},
        {"zero stays zero", stat({u"explicit.a"_s}, 0, std::nullopt, true),
         R"({"id":"explicit.a","value":{"max":0}})"},
        {"roll without bounds", stat({u"explicit.a"_s}), R"({"id":"explicit.a"})"},
        {"no roll", noRoll, R"({"id":"explicit.a"})"},
    };
    // Each row is the only explicit stat of a bare rare ring, so the "and" group holds exactly its
    // filter.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ParsedItem i = item(ItemRarity::rare, u"x"_s, u"Iron Ring"_s);
        i.modifiers = {{ModifierType::explicit_, {row.stat}}};
        EXPECT_EQ(stats(i), QByteArray(R"([{"type":"and","filters":[)") + row.filter + "]}]");
    }
}

TEST(QueryBuilder, StatGroupsFollowTheDisabledSetAndNegation)
{
    ParsedItem i = item(ItemRarity::rare, u"x"_s, u"Iron Ring"_s);
    ParsedStat twoIds = stat({u"explicit.life"_s, u"pseudo.life"_s}, 40);
    ParsedStat negated = stat({u"explicit.reduced"_s}, 5);
    // A negated stat goes into a separate "not" group, written after the "and" group.
    negated.isNegated = true;
    // A stat with no trade ids adds no filter.
    ParsedStat noIds = stat({}, 3);
    ParsedStat flaggedButNotInSet = stat({u"explicit.flagged"_s}, 7);
    flaggedButNotInSet.disabled = true; // only the set decides
    flaggedButNotInSet.isHidden = true;
    // Implicit modifiers come first here, and the expected filters keep that modifier order.
    i.modifiers = {{ModifierType::implicit, {stat({u"implicit.first"_s}, 1)}},
                   {ModifierType::explicit_, {twoIds, negated, noIds, flaggedButNotInSet}}};

    // explicit.life and pseudo.life are of different kinds, so each id is alone in its kind and
    // both go into the "and" group with the same minimum of 40.
    EXPECT_EQ(
        stats(i),
        QByteArray(R"([{"type":"and","filters":[{"id":"implicit.first","value":{"min":1}},)"
                   R"({"id":"explicit.life","value":{"min":40}},{"id":"pseudo.life","value":{"min":40}},)"
                   R"({"id":"explicit.flagged","value":{"min":7}}]},)"
                   R"({"type":"not","filters":[{"id":"explicit.reduced","value":{"min":5}}]}])"));

    // Switching off one of a stat's two ids drops both of its filters; no negated stat left: no "not" group.
    EXPECT_EQ(stats(i, {u"pseudo.life"_s, u"explicit.reduced"_s, u"implicit.first"_s, u"explicit.flagged"_s}),
              QByteArray(R"([{"type":"and","filters":[]}])"));
}

TEST(QueryBuilder, IdsOfOneKindAreAlternativesAndOneOfThemIsEnough)
{
    // One wording, two stats of one kind: an item has one of them, so asking for both in the
    // "and" group would find nothing.
    ParsedItem i = item(ItemRarity::rare, u"x"_s, u"Iron Ring"_s);
    // Two ids of the explicit kind: they become a "count" group that needs at least one match,
    // instead of two "and" filters.
    ParsedStat shared = stat({u"explicit.old"_s, u"explicit.new"_s}, 20, 30);
    // explicit.life is the only explicit id, so it stays in the "and" group; the two pseudo ids
    // form their own count group.
    ParsedStat kinds = stat({u"explicit.life"_s, u"pseudo.life"_s, u"pseudo.other"_s}, 40);
    // A negated stat puts all its ids in the "not" group, so none of them may be present, whatever
    // their kinds.
    ParsedStat negated = stat({u"explicit.neg1"_s, u"explicit.neg2"_s}, 5);
    negated.isNegated = true;
    i.modifiers = {{ModifierType::explicit_, {shared, stat({u"explicit.single"_s}, 1), kinds, negated}}};

    // The "and" group comes first, with its filters in stat order. The count groups follow in stat
    // order, and the "not" group comes last.
    EXPECT_EQ(stats(i),
              QByteArray(R"([{"type":"and","filters":[{"id":"explicit.single","value":{"min":1}},)"
                         R"({"id":"explicit.life","value":{"min":40}}]},)"
                         R"({"type":"count","filters":[{"id":"explicit.old","value":{"min":20,"max":30}},)"
                         R"({"id":"explicit.new","value":{"min":20,"max":30}}],"value":{"min":1}},)"
                         R"({"type":"count","filters":[{"id":"pseudo.life","value":{"min":40}},)"
                         R"({"id":"pseudo.other","value":{"min":40}}],"value":{"min":1}},)"
                         // Negated: none of them.
                         R"({"type":"not","filters":[{"id":"explicit.neg1","value":{"min":5}},)"
                         R"({"id":"explicit.neg2","value":{"min":5}}]}])"));

    // Switching off either id drops the line's group.
    EXPECT_EQ(stats(i, {u"explicit.new"_s, u"pseudo.life"_s, u"explicit.neg1"_s}),
              QByteArray(R"([{"type":"and","filters":[{"id":"explicit.single","value":{"min":1}}]}])"));
}

TEST(QueryBuilder, TypeFiltersByCategoryAndRarity)
{
    struct Row
    {
        const char *name;
        ParsedItem item;
        const char *filters;
    };
    // Foil marks a unique as "uniquefoil".
    ParsedItem foil = item(ItemRarity::unique, u"Kaom's Heart"_s, u"Glorious Plate"_s, u"BodyArmour"_s);
    foil.isFoil = true;
    // A foulborn copy also gives "uniquefoil" but drops the foulborn_item filter.
    ParsedItem foulborn = foil;
    foulborn.isFoil = false;
    foulborn.isFoulborn = true;
    ParsedItem foilWithoutRarity = item(std::nullopt, u"Odd"_s);
    foilWithoutRarity.isFoil = true;
    // Every non-unique rarity maps to "nonunique". A plain unique sends no rarity option but asks
    // for foulborn_item "false". "Gem" is not a known category, so only the rarity remains. Foil
    // gives "uniquefoil" even with no rarity. misc_filters is always written before type_filters.
    const Row rows[] = {
        {"rare ring", item(ItemRarity::rare, u"x"_s, u"Iron Ring"_s, u"Ring"_s),
         R"({"type_filters":{"filters":{"category":{"option":"accessory.ring"},"rarity":{"option":"nonunique"}}}})"},
        {"magic without category", item(ItemRarity::magic, u"x"_s, u"Iron Ring"_s),
         R"({"type_filters":{"filters":{"rarity":{"option":"nonunique"}}}})"},
        {"normal with unknown category", item(ItemRarity::normal, u"x"_s, u"Iron Ring"_s, u"Gem"_s),
         R"({"type_filters":{"filters":{"rarity":{"option":"nonunique"}}}})"},
        {"plain unique", item(ItemRarity::unique, u"Kaom's Heart"_s, u"Glorious Plate"_s, u"BodyArmour"_s),
         R"({"misc_filters":{"filters":{"foulborn_item":{"option":"false"}}},)"
         R"("type_filters":{"filters":{"category":{"option":"armour.chest"}}}})"},
        {"unique without known category: no type filters", item(ItemRarity::unique, u"Unknown Unique"_s),
         R"({"misc_filters":{"filters":{"foulborn_item":{"option":"false"}}}})"},
        {"foil unique", foil,
         R"({"misc_filters":{"filters":{"foulborn_item":{"option":"false"}}},)"
         R"("type_filters":{"filters":{"category":{"option":"armour.chest"},"rarity":{"option":"uniquefoil"}}}})"},
        {"foulborn unique: no foulborn_item", foulborn,
         R"({"type_filters":{"filters":{"category":{"option":"armour.chest"},"rarity":{"option":"uniquefoil"}}}})"},
        {"foil whatever the rarity", foilWithoutRarity,
         R"({"type_filters":{"filters":{"rarity":{"option":"uniquefoil"}}}})"},
        {"no rarity, no category", item(std::nullopt, u"Chaos Orb"_s), R"({})"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(filters(row.item), QByteArray(row.filters));
    }
}

TEST(QueryBuilder, SocketFilters)
{
    struct Row
    {
        const char *name;
        std::optional<SocketsInfo> sockets;
        bool useSockets;
        bool useWhiteSockets;
        const char *filters;
    };
    // SocketsInfo takes the link count first and the white count second. Links need useSockets and
    // a link count; white sockets need useWhiteSockets and a count above zero; with no socket
    // information nothing is written.
    const Row rows[] = {
        {"six-link", SocketsInfo{6, 0}, true, false, R"({"socket_filters":{"filters":{"links":{"min":6}}}})"},
        {"white only", SocketsInfo{std::nullopt, 2}, false, true,
         R"({"socket_filters":{"filters":{"sockets":{"w":2}}}})"},
        {"both", SocketsInfo{5, 1}, true, true,
         R"({"socket_filters":{"filters":{"links":{"min":5},"sockets":{"w":1}}}})"},
        {"links wanted but no link count", SocketsInfo{std::nullopt, 0}, true, false, R"({})"},
        {"white wanted but none", SocketsInfo{6, 0}, false, true, R"({})"},
        {"options off", SocketsInfo{6, 3}, false, false, R"({})"},
        {"no socket information", std::nullopt, true, true, R"({})"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // With no rarity and no category, no type_filters can appear, so only socket filters are
        // left to compare.
        ParsedItem i = item(std::nullopt, u"x"_s);
        i.sockets = row.sockets;
        SearchOptions options;
        options.useSockets = row.useSockets;
        options.useWhiteSockets = row.useWhiteSockets;
        EXPECT_EQ(filters(i, options), QByteArray(row.filters));
    }
}

TEST(QueryBuilder, MapFilters)
{
    SearchOptions all;
    all.useMapTier = true;
    all.mapTierMin = 14;
    all.mapTierMax = 16;
    all.useMapQuantity = true;
    all.mapQuantityMin = 80;
    all.mapQuantityMax = 120; // never written
    all.useMapRarity = true;
    all.mapRarityMin = 40;
    all.mapRarityMax = 90;
    all.useMapPackSize = true;
    all.mapPackSizeMin = 20;
    all.mapPackSizeMax = 30;
    all.mapQuantityPercentage = 0.1; // the builder reads no percentage

    ParsedItem blighted = item(std::nullopt, u"x"_s);
    blighted.mapBlighted = u"Blighted"_s;
    ParsedItem ravaged = item(std::nullopt, u"x"_s);
    ravaged.mapBlighted = u"Blight-ravaged"_s;
    ParsedItem otherWord = item(std::nullopt, u"x"_s);
    otherWord.mapBlighted = u"blighted"_s;

    // Each map filter needs both its flag and at least one bound.
    SearchOptions tierWithoutBounds;
    tierWithoutBounds.useMapTier = true;
    SearchOptions boundsWithoutFlags = all;
    boundsWithoutFlags.useMapTier = boundsWithoutFlags.useMapQuantity = false;
    boundsWithoutFlags.useMapRarity = boundsWithoutFlags.useMapPackSize = false;
    SearchOptions tierMaxOnly;
    tierMaxOnly.useMapTier = true;
    // A max with no min writes only "max".
    tierMaxOnly.mapTierMax = 10;

    // The map filters do not look at the item's category.
    EXPECT_EQ(filters(item(std::nullopt, u"x"_s), all),
              QByteArray(R"({"map_filters":{"filters":{"map_tier":{"min":14,"max":16},"map_iiq":{"min":80},)"
                         R"("map_iir":{"min":40},"map_packsize":{"min":20}}}})"));
    // Only the maximum set, so map_tier has "max" and no "min".
    EXPECT_EQ(filters(item(std::nullopt, u"x"_s), tierMaxOnly),
              QByteArray(R"({"map_filters":{"filters":{"map_tier":{"max":10}}}})"));
    // The tier flag with no bounds writes nothing.
    EXPECT_EQ(filters(item(std::nullopt, u"x"_s), tierWithoutBounds), QByteArray("{}"));
    // Bounds without their flags are ignored.
    EXPECT_EQ(filters(item(std::nullopt, u"x"_s), boundsWithoutFlags), QByteArray("{}"));
    // The blight text is compared exactly and needs no option: "Blighted" gives map_blighted,
    // "Blight-ravaged" gives map_uberblighted, and lower-case "blighted" gives neither.
    EXPECT_EQ(filters(blighted),
              QByteArray(R"({"map_filters":{"filters":{"map_blighted":{"option":"true"}}}})"));
    EXPECT_EQ(filters(ravaged),
              QByteArray(R"({"map_filters":{"filters":{"map_uberblighted":{"option":"true"}}}})"));
    EXPECT_EQ(filters(otherWord), QByteArray("{}"));
}

TEST(QueryBuilder, MiscFilters)
{
    SearchOptions levelAndQuality;
    levelAndQuality.useItemLevel = true;
    levelAndQuality.itemLevelMin = 68;
    levelAndQuality.useQuality = true;
    levelAndQuality.qualityMin = 16;
    levelAndQuality.qualityMax = 20;
    SearchOptions boundsOnly = levelAndQuality;
    boundsOnly.useItemLevel = boundsOnly.useQuality = false;
    SearchOptions flagsOnly;
    flagsOnly.useItemLevel = flagsOnly.useQuality = true;
    SearchOptions corrupted;
    corrupted.useCorrupted = true;

    ParsedItem plain = item(std::nullopt, u"x"_s);
    ParsedItem corruptedItem = plain;
    corruptedItem.isCorrupted = true;

    // Item level has only a minimum set, so ilvl has only "min"; quality has both bounds.
    EXPECT_EQ(
        filters(plain, levelAndQuality),
        QByteArray(R"({"misc_filters":{"filters":{"ilvl":{"min":68},"quality":{"min":16,"max":20}}}})"));
    // Bounds without their flags write nothing.
    EXPECT_EQ(filters(plain, boundsOnly), QByteArray("{}"));
    // Flags without bounds write nothing either.
    EXPECT_EQ(filters(plain, flagsOnly), QByteArray("{}"));
    // useCorrupted asks for the item's own state: "false" for a plain item and "true" for a
    // corrupted one.
    EXPECT_EQ(filters(plain, corrupted),
              QByteArray(R"({"misc_filters":{"filters":{"corrupted":{"option":"false"}}}})"));
    EXPECT_EQ(filters(corruptedItem, corrupted),
              QByteArray(R"({"misc_filters":{"filters":{"corrupted":{"option":"true"}}}})"));
    // Without the option, a corrupted item adds no corrupted filter.
    EXPECT_EQ(filters(corruptedItem), QByteArray("{}"));

    SearchOptions gemLevel;
    gemLevel.useGemLevel = true;
    gemLevel.gemLevelMin = 20;
    // The gem-level filter follows the same rule: the flag and a minimum are both needed.
    EXPECT_EQ(filters(plain, gemLevel),
              QByteArray(R"({"misc_filters":{"filters":{"gem_level":{"min":20}}}})"));
    gemLevel.useGemLevel = false;
    EXPECT_EQ(filters(plain, gemLevel), QByteArray("{}"));
}

TEST(QueryBuilder, GemFromItsSetUpAsksForLevelQualityAndCorruption)
{
    // With no base type the name "Fireball" becomes the type, and the Gem category adds no type
    // filter.
    ParsedItem gem = item(std::nullopt, u"Fireball"_s, std::nullopt, u"Gem"_s);
    gem.gemLevel = 20;
    gem.quality = 20;
    // The options come from the item's setup, so this checks setup and builder together. A level
    // 20 gem with quality 20 gives a gem_level minimum of 20, a quality minimum of 16 and
    // corrupted "false".
    const SearchOptions options = initialSearchOptions(ItemSetupUseCase::setup(uniques(), gem));
    EXPECT_EQ(
        body(gem, {}, options),
        QByteArray(R"({"query":{"status":{"option":"available"},"type":"Fireball",)"
                   R"("stats":[{"type":"and","filters":[]}],)"
                   R"("filters":{"misc_filters":{"filters":{"quality":{"min":16},)"
                   R"("corrupted":{"option":"false"},"gem_level":{"min":20}}}}},"sort":{"price":"asc"}})"));
}

TEST(QueryBuilder, TransfiguredGemIsItsGemsTypeWithTheDiscriminator)
{
    ParsedItem gem =
        item(std::nullopt, u"Lightning Arrow of Electrocution"_s, u"Lightning Arrow"_s, u"Gem"_s);
    // With a trade discriminator, the type becomes an object that holds the base type and the
    // discriminator, not the item's full name.
    gem.tradeDisc = u"alt_x"_s;
    const TradeQueryPayload payload = PoETradeQueryBuilder::buildSearchBody(uniques(), gem, {}, {});
    EXPECT_EQ(toJson(payload),
              QByteArray(R"({"query":{"status":{"option":"available"},)"
                         R"("type":{"option":"Lightning Arrow","discriminator":"alt_x"},)"
                         R"("stats":[{"type":"and","filters":[]}],"filters":{}},"sort":{"price":"asc"}})"));
    // Reading the written JSON back must give an equal payload, so the object form of "type" also
    // round-trips.
    EXPECT_EQ(TradeQueryPayload::fromJson(object(toJson(payload))), payload);
}

TEST(QueryBuilder, OptionStatsSendTheirChoiceAndNoBounds)
{
    ParsedItem amulet = item(ItemRarity::rare, u"Gale Gorget"_s, u"Onyx Amulet"_s, u"Amulet"_s);
    // This stat has no roll at all; its chosen option alone becomes the filter value.
    ParsedStat anointment;
    anointment.tradeId = {u"enchant.stat_2954116742"_s};
    anointment.option = 51212;
    ParsedStat withRoll = stat({u"enchant.stat_1"_s}, 5, 9);
    withRoll.option = 3; // a choice has no bounds, even when a roll is there
    amulet.modifiers = {{ModifierType::enchant, {anointment, withRoll}}};
    EXPECT_EQ(stats(amulet), QByteArray(R"([{"type":"and","filters":[)"
                                        R"({"id":"enchant.stat_2954116742","value":{"option":51212}},)"
                                        R"({"id":"enchant.stat_1","value":{"option":3}}]}])"));
}

TEST(QueryBuilder, TradeFiltersAndStatus)
{
    struct Row
    {
        const char *name;
        bool offline;
        bool merchantOnly;
        std::optional<ListedTimeOption> listed;
        std::optional<CurrencyOption> currency;
        const char *status;
        const char *filters;
    };
    // Offline wins and gives status "any". Merchant-only gives "securable", and otherwise the
    // status is "available". Any listing time and any currency add no trade filter. The other
    // choices are written as indexed and price options, for example week1 as "1week" and both
    // currencies as "chaos_divine".
    const Row rows[] = {
        {"defaults", false, false, ListedTimeOption::anyTime, CurrencyOption::any, "available", "{}"},
        {"merchant only", false, true, std::nullopt, std::nullopt, "securable", "{}"},
        {"offline wins over merchant only", true, true, std::nullopt, std::nullopt, "any", "{}"},
        {"offline", true, false, std::nullopt, std::nullopt, "any", "{}"},
        {"listing age", false, false, ListedTimeOption::week1, std::nullopt, "available",
         R"({"trade_filters":{"filters":{"indexed":{"option":"1week"}}}})"},
        {"both currencies", false, false, std::nullopt, CurrencyOption::both, "available",
         R"({"trade_filters":{"filters":{"price":{"option":"chaos_divine"}}}})"},
        {"age and currency", false, false, ListedTimeOption::months2, CurrencyOption::divine, "available",
         R"({"trade_filters":{"filters":{"indexed":{"option":"2months"},"price":{"option":"divine"}}}})"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SearchOptions options;
        options.offline = row.offline;
        options.merchantOnly = row.merchantOnly;
        // apiValue turns the enum into the string that SearchOptions carries; a row without a
        // value leaves the option unset.
        options.listedTime = row.listed ? apiValue(*row.listed) : std::nullopt;
        options.currency = row.currency ? apiValue(*row.currency) : std::nullopt;
        const TradeQueryPayload payload =
            PoETradeQueryBuilder::buildSearchBody(uniques(), item(std::nullopt, u"x"_s), {}, options);
        EXPECT_EQ(payload.query.status.option, QString::fromLatin1(row.status));
        EXPECT_EQ(encode(payload.query.filters), QByteArray(row.filters));
    }
}

TEST(QueryBuilder, FirstSearchOfAMapFromItsSetUp)
{
    // The setup result is filled in by hand, and its values are turned into options by
    // initialSearchOptions as in a first search.
    ItemSetupUseCase::SetupResult setup;
    setup.item = item(ItemRarity::rare, u"Dread Vault"_s, u"Strand Map"_s, u"Map"_s);
    setup.item.mapInfo = MapInfo{};
    setup.item.mapInfo->tier = 16;
    setup.item.mapInfo->area = u"Strand"_s;
    setup.item.mapInfo->itemQuantity = 93;
    setup.item.mapInfo->packSize = 31;
    setup.item.mapBlighted = u"Blighted"_s;
    setup.item.modifiers = {{ModifierType::explicit_, {stat({u"explicit.map_1"_s}, 20)}}};
    setup.useMapTier = true;
    setup.mapTierMin = 16;
    setup.useCorrupted = true;
    // The map's only modifier is disabled, so the "and" group stays empty.
    setup.disabledModifierTradeIds = {u"explicit.map_1"_s};

    // The setup's quantity of 93 and pack size of 31 become minimums of 74 and 25. useCorrupted on
    // an uncorrupted map asks for corrupted "false", and the blight text adds map_blighted. The
    // rare rarity gives "nonunique" and the Map category gives "map".
    const TradeQueryPayload payload = PoETradeQueryBuilder::buildSearchBody(
        uniques(), setup.item, setup.disabledModifierTradeIds, initialSearchOptions(setup));
    EXPECT_EQ(
        toJson(payload),
        QByteArray(
            R"({"query":{"status":{"option":"available"},"type":"Strand Map",)"
            R"("stats":[{"type":"and","filters":[]}],"filters":{)"
            R"("misc_filters":{"filters":{"corrupted":{"option":"false"}}},)"
            R"("map_filters":{"filters":{"map_tier":{"min":16},"map_iiq":{"min":74},)"
            R"("map_packsize":{"min":25},"map_blighted":{"option":"true"}}},)"
            R"("type_filters":{"filters":{"category":{"option":"map"},"rarity":{"option":"nonunique"}}}}},)"
            R"("sort":{"price":"asc"}})"));
}

} // namespace
