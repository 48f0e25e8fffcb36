// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "databasegenerator.h"
#include "gamedatainputs.h"
#include "statrecords.h"

#include "data/indexwriter.h"
#include "data/poedatabase.h"
#include "data/resolvestat.h"
#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Returns the fixture directory fixed at build time by the TESSIVAR_DATAGEN_FIXTURES macro. Every
// name, count and trade id expected below comes from that hand-written input set, so editing a
// fixture file means updating these expectations.
QString fixtureDir()
{
    return QString::fromUtf8(TESSIVAR_DATAGEN_FIXTURES);
}

// The database made from the hand-written inputs, written and loaded once for all tests.
struct Generated
{
    // Runs the whole pipeline in the order it needs: read the inputs, generate the ndjson records,
    // write them and their index files into the temporary directory, then load that directory. The
    // load has to come last because PoEDatabase reads the files the writer has just produced.
    Generated() : db(DatabaseGenerator::generate(GameDataInput::read(fixtureDir())))
    {
        // A write failure is only a non-fatal expectation, so the load still runs and the message
        // names the writer's error.
        const QString error = IndexWriter::writeDatabase(dir.path(), db.itemsNdjson, db.statsNdjson);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        poe.load(dir.path());
    }
    // Declared first, so it is built before db and poe and destroyed after them. QTemporaryDir
    // removes the written files when the shared static is destroyed at program exit.
    QTemporaryDir dir;
    DatabaseGenerator::Database db;
    PoEDatabase poe;
};

// A function-local static: the first test that calls this builds it, and every later test in the
// binary shares the same read-only result. Generation and writing therefore happen once per run,
// and no test may change it.
const Generated &generated()
{
    static const Generated g;
    return g;
}

// A missing namespace or name gives an empty list instead of nullopt, so callers can check size()
// or isEmpty() directly.
QList<BaseType> itemsByRef(QStringView ns, QStringView name)
{
    return generated().poe.findItemByRef(ns, name).value_or(QList<BaseType>());
}

// Takes two steps. It finds the single stat or group whose matcher text is the line, then
// resolveStat picks one stat for the modifier type and item category. The result is nullopt if
// either step finds nothing.
std::optional<DBStat> statFor(QStringView line, ModifierType type, const std::optional<QString> &category)
{
    const std::optional<DBStatOrGroup> record = generated().poe.findStatByMatchStr(line);
    return record ? resolveStat(*record, type, category) : std::nullopt;
}

// The ids are keyed by rawValue(type). The tests below show the keys "explicit" and "implicit" for
// those types. value() gives an empty list when the stat has no ids for that type.
QStringList idsFor(QStringView line, ModifierType type, const std::optional<QString> &category = std::nullopt)
{
    const std::optional<DBStat> stat = statFor(line, type, category);
    return stat ? stat->trade.ids.value(rawValue(type)) : QStringList();
}

// An exact, case-sensitive comparison; the first matcher with that text is returned by value.
std::optional<StatMatcher> matcherOf(const DBStat &stat, QStringView text)
{
    for (const StatMatcher &m : stat.matchers) {
        if (m.string == text)
            return m;
    }
    return std::nullopt;
}

TEST(GeneratedItems, BaseTypesAreTheReleasedBasesOnePerName)
{
    const QList<BaseType> ruby = itemsByRef(u"ITEM", u"Ruby Ring");
    // One record even though the fixtures hold other rings, so lookups by reference name never
    // have to pick between bases.
    ASSERT_EQ(ruby.size(), 1);
    EXPECT_EQ(ruby[0].name, u"Ruby Ring");
    EXPECT_EQ(ruby[0].icon, u"https://web.poecdn.com/image/Art/2DItems/Rings/Ring2.png");
    EXPECT_EQ(ruby[0].craftable->category, u"Ring");
    // Not in the exchange list, so no trade tag is set.
    EXPECT_FALSE(ruby[0].tradeTag);

    // Neither a base marked "[DNT]" nor an unreleased base is written. The report test further
    // down expects "Future Ring" under the unreleased reason.
    EXPECT_TRUE(itemsByRef(u"ITEM", u"[DNT] Test Ring").isEmpty());
    EXPECT_TRUE(itemsByRef(u"ITEM", u"Future Ring").isEmpty());

    // A unique-only base is shipped for its uniques, and says so.
    const QList<BaseType> hoop = itemsByRef(u"ITEM", u"Golden Hoop");
    ASSERT_EQ(hoop.size(), 1);
    // The unique-only flag lets later code tell this base apart from craftable ones; Andvarius
    // below borrows its art.
    EXPECT_EQ(hoop[0].craftable->uniqueOnly, true);

    // Of two "Strand Map" bases the current Atlas series is kept; the battle-royale gem copy is dropped.
    const QList<BaseType> strand = itemsByRef(u"ITEM", u"Strand Map");
    ASSERT_EQ(strand.size(), 1);
    // The icon shows which of the two same-named bases survived: the one under the Atlas maps art,
    // not the gem one.
    EXPECT_EQ(strand[0].icon, u"https://web.poecdn.com/image/Art/2DItems/Maps/Atlas2Maps/New/Strand.png");
    EXPECT_EQ(strand[0].craftable->category, u"Map");
    EXPECT_TRUE(strand[0].map);
    const QList<BaseType> orb = itemsByRef(u"ITEM", u"Orb of Storms");
    ASSERT_EQ(orb.size(), 1);
    // The gem base of the same art family keeps its own gem icon, so dropping the duplicate map
    // did not remove it.
    EXPECT_EQ(orb[0].icon, u"https://web.poecdn.com/image/Art/2DItems/Gems/OrbOfStorms.png");
}

TEST(GeneratedItems, SubRecordsComeFromTheExport)
{
    const QList<BaseType> plate = itemsByRef(u"ITEM", u"Astral Plate");
    ASSERT_EQ(plate.size(), 1);
    ASSERT_TRUE(plate[0].armour);
    // The export gives two armour numbers for this base, and the list keeps both in order. Evasion
    // is absent rather than zero because the base has none.
    EXPECT_EQ(plate[0].armour->ar, QList<qint64>({711, 782}));
    EXPECT_FALSE(plate[0].armour->ev);
    EXPECT_EQ(plate[0].w, 2);
    EXPECT_EQ(plate[0].h, 3);
    EXPECT_EQ(plate[0].craftable->category, u"BodyArmour");

    // Both bases have the game class "Jewel". The category is chosen per base, as
    // ItemCategories::categoryOf does in the wording tests, which is why the cluster jewel gets
    // its own word.
    EXPECT_EQ(itemsByRef(u"ITEM", u"Large Cluster Jewel").value(0).craftable->category, u"ClusterJewel");
    EXPECT_EQ(itemsByRef(u"ITEM", u"Crimson Jewel").value(0).craftable->category, u"Jewel");

    const BaseType vaal = itemsByRef(u"ITEM", u"Vaal Grace").value(0);
    ASSERT_TRUE(vaal.gem);
    // A Vaal gem is flagged, and the maximum level comes from the export per gem: 20 here and 3
    // for the support below.
    EXPECT_EQ(vaal.gem->vaal, true);
    EXPECT_EQ(vaal.gem->maxLevel, 20);
    EXPECT_EQ(itemsByRef(u"ITEM", u"Enlighten Support").value(0).gem->maxLevel, 3);
}

TEST(GeneratedItems, NewStyleMapsAreOneRunNamedMapOrderedByTier)
{
    // "Map (Tier 2)" comes first in the export; the trade proxy named "Map" is not part of the run.
    const QList<BaseType> maps = itemsByRef(u"ITEM", u"Map");
    // Two records, not three: the tier run only, without the trade proxy of the same name.
    ASSERT_EQ(maps.size(), 2);
    // Tier 1 comes first although "Map (Tier 2)" comes first in the export, so the run is sorted
    // by tier and not by input order.
    EXPECT_EQ(maps[0].disc->mapTier, u"1");
    EXPECT_EQ(maps[1].disc->mapTier, u"2");
    EXPECT_EQ(maps[1].icon, u"https://web.poecdn.com/image/Art/2DItems/Maps/MapNumbers2.png");
    for (const BaseType &m : maps)
        EXPECT_EQ(m.craftable->category, u"Map");
    // The translated-name index must point at the same two records as the reference index.
    EXPECT_EQ(generated().poe.findItemByTranslated(u"ITEM", u"Map").value_or(QList<BaseType>()).size(), 2);
}

TEST(GeneratedItems, TransfiguredGemsAreShownByTheirOwnName)
{
    const QList<BaseType> squalls = itemsByRef(u"ITEM", u"Orb of Storms of Squalls");
    ASSERT_EQ(squalls.size(), 1);
    ASSERT_TRUE(squalls[0].gem);
    // A transfigured gem keeps a link to its normal variant by name, and tradeDisc "alt_y" is the
    // discriminator the trade search needs for it.
    EXPECT_EQ(squalls[0].gem->transfigured, true);
    EXPECT_EQ(squalls[0].gem->normalVariant, u"Orb of Storms");
    EXPECT_EQ(squalls[0].tradeDisc, u"alt_y");
    EXPECT_EQ(squalls[0].craftable->category, u"Gem");
    // The icon is the normal variant's, checked by comparing the two records rather than against a
    // fixed path.
    EXPECT_EQ(squalls[0].icon, itemsByRef(u"ITEM", u"Orb of Storms").value(0).icon);
}

TEST(GeneratedItems, TradeTagsMarkWhatTheBulkExchangeKnows)
{
    // Lookup by the bulk-exchange tag, which is separate from the name and reference indexes.
    const std::optional<BaseType> chaos = generated().poe.findItemByTradeTag(u"chaos");
    ASSERT_TRUE(chaos);
    EXPECT_EQ(chaos->name, u"Chaos Orb");
    EXPECT_EQ(chaos->exchangeable, true);
    // Where the exchange list has a picture it replaces the export's art.
    EXPECT_EQ(chaos->icon,
              u"https://web.poecdn.com/gen/image/abc/CurrencyRerollRare.png"); // the exchange's picture
    // Currency carries no craftable sub-record, matching the nullopt category that categoryOf
    // gives StackableCurrency.
    EXPECT_FALSE(chaos->craftable);

    // Without a picture in the exchange list the export's art stays.
    const BaseType doctor = itemsByRef(u"ITEM", u"The Doctor").value(0);
    // Tagged, yet the icon stays the export's because the exchange entry has no picture.
    EXPECT_EQ(doctor.tradeTag, u"the-doctor");
    EXPECT_EQ(doctor.icon, u"https://web.poecdn.com/image/Art/2DItems/Divination/InventoryIcon.png");

    // Listed once per tier: the name does not tell which identifier a map has.
    EXPECT_FALSE(itemsByRef(u"ITEM", u"Strand Map").value(0).tradeTag);
    EXPECT_FALSE(generated().poe.findItemByTradeTag(u"strand-map-tier-6"));

    // An item only the trade service knows gets a record when the exchange has its picture.
    const BaseType omen = itemsByRef(u"ITEM", u"Omen of Blanching").value(0);
    EXPECT_EQ(omen.tradeTag, u"omen-of-blanching");
    EXPECT_EQ(omen.icon, u"https://web.poecdn.com/gen/image/def/Omen.png");

    // Captured beasts have no art anywhere: shipped all the same, searched as beasts.
    const QList<BaseType> beast = itemsByRef(u"ITEM", u"Farric Chieftain");
    ASSERT_EQ(beast.size(), 1);
    EXPECT_EQ(beast.first().icon, QString());
    ASSERT_TRUE(beast.first().craftable);
    EXPECT_EQ(beast.first().craftable->category, u"Beast"_s);
}

TEST(GeneratedItems, UniquesListedOnSeveralBasesAreOneRun)
{
    const QList<BaseType> spectrum = itemsByRef(u"UNIQUE", u"Grand Spectrum");
    // A unique on two bases is one run of two records, in the order Crimson then Cobalt.
    ASSERT_EQ(spectrum.size(), 2);
    EXPECT_EQ(spectrum[0].unique->base, u"Crimson Jewel");
    EXPECT_EQ(spectrum[1].unique->base, u"Cobalt Jewel");
    EXPECT_EQ(
        generated().poe.findItemByTranslated(u"UNIQUE", u"Grand Spectrum").value_or(QList<BaseType>()).size(),
        2);
    // Both records of the run share the UNIQUE namespace and the base's category.
    for (const BaseType &u : spectrum) {
        EXPECT_EQ(u.namespace_, u"UNIQUE");
        EXPECT_EQ(u.craftable->category, u"Jewel");
    }

    // The unique's own art (not the alternate art), its base by reference name.
    const BaseType berek = itemsByRef(u"UNIQUE", u"Berek's Grip").value(0);
    // The unique's own art wins over both the alternate art and the base's art.
    EXPECT_EQ(berek.icon, u"https://web.poecdn.com/image/Art/2DItems/Rings/BereksGrip.png");
    EXPECT_EQ(berek.unique->base, u"Two-Stone Ring");
    // The unique's base field is a reference name that resolves to exactly one ITEM record.
    ASSERT_EQ(itemsByRef(u"ITEM", berek.unique->base).size(), 1);
    // No art of its own: the base's.
    EXPECT_EQ(itemsByRef(u"UNIQUE", u"Andvarius").value(0).icon,
              itemsByRef(u"ITEM", u"Golden Hoop").value(0).icon);
}

TEST(GeneratedStats, MatchersAreThePlaceholderTextOfTheItemLine)
{
    // The line is given as the matcher form with the sign stripped, "# to maximum Life", while the
    // reference keeps the trade text "+# to maximum Life". The Ring category has no effect on a
    // single stat.
    const std::optional<DBStat> life = statFor(u"# to maximum Life", ModifierType::explicit_, u"Ring"_s);
    ASSERT_TRUE(life);
    EXPECT_EQ(life->ref, u"+# to maximum Life");
    // One stat holds ids for several modifier types, each prefixed by its type.
    EXPECT_EQ(life->trade.ids.value(u"explicit"_s), QStringList{u"explicit.stat_3299347043"_s});
    EXPECT_EQ(life->trade.ids.value(u"implicit"_s), QStringList{u"implicit.stat_3299347043"_s});
    // Reference lookup takes the unstripped trade text.
    EXPECT_EQ(generated().poe.findStatByRef(u"+# to maximum Life").has_value(), true);

    // One text spanning two lines of the item is one matcher joined by a line feed.
    EXPECT_EQ(
        idsFor(
            u"Grants Immunity to Ignite for # seconds if used while Ignited\nRemoves all Burning when used",
            ModifierType::explicit_),
        QStringList{u"explicit.stat_4212255859"_s});

    // A shield's block chance: the marker is not on the item line.
    EXPECT_EQ(idsFor(u"#% Chance to Block", ModifierType::explicit_, u"Shield"_s),
              QStringList{u"explicit.stat_4253454700"_s});

    // Kinds no modifier line has are left out.
    EXPECT_FALSE(
        generated().poe.findStatByMatchStr(u"Adds # to # Physical Damage\n#% reduced Attack Speed (Tier #)"));
    EXPECT_TRUE(
        generated().db.report.skipped.contains(u"trade stats of kinds no modifier line has (crucible)"_s));
}

TEST(GeneratedStats, LocalAndGlobalStatsShareTheirTextInASelectGroup)
{
    const std::optional<DBStatOrGroup> record =
        generated().poe.findStatByMatchStr(u"#% increased Attack Speed");
    ASSERT_TRUE(record);
    // The record for shared text is a group, not a stat, so the caller must resolve it.
    const auto *group = std::get_if<DBStatGroup>(&*record);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->resolve.strat, u"select");
    // With strategy "select", the test list holds "WEAPON" and then nullopt. Below, Wand and Bow
    // resolve to the local id, while Gloves and a missing category resolve to the global one.
    EXPECT_EQ(group->resolve.test, (QList<std::optional<QString>>{u"WEAPON"_s, std::nullopt}));

    const QStringList local{u"explicit.stat_210067635"_s};
    const QStringList global{u"explicit.stat_681332047"_s};
    EXPECT_EQ(idsFor(u"#% increased Attack Speed", ModifierType::explicit_, u"Wand"_s), local);
    EXPECT_EQ(idsFor(u"#% increased Attack Speed", ModifierType::explicit_, u"Gloves"_s), global);
    EXPECT_EQ(idsFor(u"#% increased Attack Speed", ModifierType::explicit_, std::nullopt), global);
    EXPECT_EQ(idsFor(u"#% increased Attack Speed", ModifierType::implicit, u"Bow"_s),
              QStringList{u"implicit.stat_210067635"_s});

    // Defences are local to armour pieces.
    EXPECT_EQ(idsFor(u"# to Armour", ModifierType::explicit_, u"BodyArmour"_s),
              QStringList{u"explicit.stat_3484657501"_s});
    EXPECT_EQ(idsFor(u"# to Armour", ModifierType::explicit_, u"Belt"_s),
              QStringList{u"explicit.stat_809229260"_s});
    // The local stat's reference carries the "(Local)" suffix, which keeps the two references
    // distinct.
    EXPECT_EQ(generated().poe.findStatByRef(u"+# to Armour (Local)").has_value(), true);
}

TEST(GeneratedStats, OppositeWordingsAreNegatedMatchers)
{
    // From the main stat descriptions, for both stats of the local/global group.
    for (const char16_t *category : {u"Wand", u"Ring"}) {
        const std::optional<DBStat> stat =
            statFor(u"#% reduced Attack Speed", ModifierType::explicit_, QString::fromUtf16(category));
        ASSERT_TRUE(stat);
        // The "reduced" wording is stored on the same stat with negate set, so a value read from
        // it is taken as negative, and the plain wording stays unnegated.
        EXPECT_EQ(matcherOf(*stat, u"#% reduced Attack Speed")->negate, true);
        EXPECT_FALSE(matcherOf(*stat, u"#% increased Attack Speed")->negate);
    }
    // From a secondary description file.
    const std::optional<DBStat> speed =
        statFor(u"#% reduced Movement Speed", ModifierType::explicit_, std::nullopt);
    ASSERT_TRUE(speed);
    // The reference is the "increased" text although the search used "reduced".
    EXPECT_EQ(speed->ref, u"#% increased Movement Speed");
    EXPECT_EQ(matcherOf(*speed, u"#% reduced Movement Speed")->negate, true);
    // A stat no description knows: the words swapped.
    const std::optional<DBStat> spell =
        statFor(u"#% reduced Lightning Spell Damage", ModifierType::explicit_, std::nullopt);
    ASSERT_TRUE(spell);
    EXPECT_EQ(matcherOf(*spell, u"#% reduced Lightning Spell Damage")->negate, true);

    // Other wordings of one value are plain matchers; a wording for another value is not taken.
    const std::optional<DBStat> charges =
        statFor(u"Gain # Charges when you are Hit by an Enemy", ModifierType::explicit_, std::nullopt);
    ASSERT_TRUE(charges);
    // A plural wording of the same value is kept as a plain, unnegated matcher beside the singular
    // reference.
    EXPECT_EQ(charges->ref, u"Gain # Charge when you are Hit by an Enemy");
    EXPECT_FALSE(matcherOf(*charges, u"Gain # Charges when you are Hit by an Enemy")->negate);
    // "Rampage" is another value's wording, so it is not kept; sameWording rejects the
    // Onslaught/Rampage pair in the wording tests.
    EXPECT_FALSE(generated().poe.findStatByMatchStr(u"Rampage"));
}

TEST(GeneratedStats, AStatsOwnTextWinsOverAnotherStatsWording)
{
    // "Lose ...% of Life on Kill" reads as the negated "Recover ..." but is a trade stat of its own.
    const std::optional<DBStat> lose =
        statFor(u"Lose #% of Life on Kill", ModifierType::explicit_, std::nullopt);
    ASSERT_TRUE(lose);
    // The losing wording resolves to its own trade stat, not to the negated recovering one.
    EXPECT_EQ(lose->ref, u"Lose #% of Life on Kill");
    const std::optional<DBStat> recover =
        statFor(u"Recover #% of Life on Kill", ModifierType::explicit_, std::nullopt);
    ASSERT_TRUE(recover);
    // The recovering stat must not also hold the losing text, or one line would match two stats.
    EXPECT_FALSE(matcherOf(*recover, u"Lose #% of Life on Kill"));
}

TEST(GeneratedStats, DifferentStatsWithOneTextAreOneByTypeGroup)
{
    const std::optional<DBStatOrGroup> record =
        generated().poe.findStatByMatchStr(u"#% Chance to Block Spell Damage");
    ASSERT_TRUE(record);
    const auto *group = std::get_if<DBStatGroup>(&*record);
    ASSERT_TRUE(group);
    // With strategy "by-type", the modifier type of the line chooses the stat.
    EXPECT_EQ(group->resolve.strat, u"by-type");
    ASSERT_EQ(group->stats.size(), 2);
    // The one stat with identifiers for the line's type; with several, the first listed.
    EXPECT_EQ(idsFor(u"#% Chance to Block Spell Damage", ModifierType::scourge),
              QStringList{u"scourge.stat_19803471"_s});
    EXPECT_EQ(idsFor(u"#% Chance to Block Spell Damage", ModifierType::explicit_),
              QStringList{u"explicit.stat_561307714"_s});
    // Both references lead to the group.
    EXPECT_TRUE(generated().poe.findStatByRef(u"+#% Chance to Block Spell Damage"));
    EXPECT_TRUE(generated().poe.findStatByRef(u"#% Chance to Block Spell Damage"));
}

TEST(GeneratedStats, IdsOfOneTypeSharingATextAreAllKept)
{
    // Nothing in the data tells the two apart: the line may be either, and a search asks for
    // any of them (never both at once, which would find nothing).
    EXPECT_EQ(idsFor(u"#% chance to Suppress Spell Damage", ModifierType::explicit_),
              (QStringList{u"explicit.stat_3680664274"_s, u"explicit.stat_492027537"_s}));
    EXPECT_EQ(idsFor(u"Hatred has #% increased Mana Reservation Efficiency", ModifierType::explicit_),
              (QStringList{u"explicit.stat_2156140483"_s, u"explicit.stat_1920370417"_s}));
    // Only one stat has fractured ids, so only one is returned.
    EXPECT_EQ(idsFor(u"Hatred has #% increased Mana Reservation Efficiency", ModifierType::fractured),
              QStringList{u"fractured.stat_2156140483"_s});
    // No report reason may begin with "trade ids sharing text", so no shared ids were dropped.
    for (auto it = generated().db.report.skipped.cbegin(); it != generated().db.report.skipped.cend(); ++it)
        EXPECT_FALSE(it.key().startsWith(u"trade ids sharing text"_s)) << it.key().toStdString();
}

TEST(GeneratedStats, EveryChoiceOfAnOptionStatIsAMatcherOfItsOwn)
{
    struct Row
    {
        const char *name;
        QString line;
        QString ref;
        ModifierType type;
        // The option id expected to rebuild the line.
        qint64 choice;
    };
    const Row rows[] = {
        {"anointment", u"Allocates Whispers of Doom"_s, u"Allocates #"_s, ModifierType::explicit_, 1},
        {"choice with a number", u"Added Small Passive Skills grant: 12% increased Fire Damage"_s,
         u"Added Small Passive Skills grant: #"_s, ModifierType::enchant, 13},
        {"choice of two lines, each with the stat's words",
         u"Added Small Passive Skills grant: Axe Attacks deal 12% increased Damage with Hits and Ailments\n"
         u"Added Small Passive Skills grant: Sword Attacks deal 12% increased Damage with Hits and Ailments"_s,
         u"Added Small Passive Skills grant: #"_s, ModifierType::enchant, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<DBStat> stat = statFor(row.line, row.type, std::nullopt);
        ASSERT_TRUE(stat);
        EXPECT_EQ(stat->ref, row.ref);
        ASSERT_TRUE(stat->trade.options);
        // The option is found by its whole-number id, and statChoiceText must turn the reference
        // and that option's text back into the line.
        const auto choice = std::find_if(stat->trade.options->cbegin(), stat->trade.options->cend(),
                                         [&](const StatOption &o) { return o.id == row.choice; });
        ASSERT_NE(choice, stat->trade.options->cend());
        EXPECT_EQ(StatRecords::statChoiceText(stat->ref, choice->text), row.line);
    }
    // Choices without an id or a text are left out, and counted.
    const std::optional<DBStat> cluster = statFor(
        u"Added Small Passive Skills grant: 12% increased Fire Damage", ModifierType::enchant, std::nullopt);
    ASSERT_TRUE(cluster && cluster->trade.options);
    // Two of this stat's choices survive; the other two lack an id or a text, which the skip count
    // below expects.
    EXPECT_EQ(cluster->trade.options->size(), 2);
    // Three of the stats above, two of the expedition bosses' and their two sentences, two of
    // the strongboxes'.
    EXPECT_EQ(generated().db.report.choiceMatchers, 9);
    EXPECT_EQ(
        generated().db.report.skipped.value(u"stat choices without a whole-number id or a text"_s).size(), 2);
}

TEST(GeneratedStats, ASentenceOfTheDescriptionsNamingEachChoiceIsAChoiceMatcher)
{
    struct Row
    {
        const char *name;
        QString line;
        // A double because the matcher value is a double; nullopt rows expect that no stat matches
        // at all.
        std::optional<double> choice; // the id the matcher carries; nullopt: no such matcher
    };
    const Row rows[] = {
        {"first choice", u"Area contains Medved, Feller of Heroes"_s, 1},
        {"second choice", u"Area contains Olroth, Origin of the Fall"_s, 2},
        // "Magic" and "Rare" are in these sentences, but nothing else of the stat's text is.
        {"short choice in an unrelated sentence", u"Can raise Magic monsters"_s, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<DBStat> stat = statFor(row.line, ModifierType::implicit, std::nullopt);
        if (!row.choice) {
            EXPECT_FALSE(stat);
            continue;
        }
        ASSERT_TRUE(stat);
        EXPECT_EQ(stat->ref, u"Area contains an Expedition Boss (#)"_s);
        // Both choice lines carry the same single implicit trade id; only the matcher's value
        // tells the bosses apart.
        EXPECT_EQ(idsFor(row.line, ModifierType::implicit), QStringList{u"implicit.stat_3159649981"_s});
        const std::optional<StatMatcher> matcher = matcherOf(*stat, row.line);
        ASSERT_TRUE(matcher);
        // The value is the option id of the choice the sentence names: 1 for the first boss, 2 for
        // the second.
        EXPECT_EQ(matcher->value, row.choice);
    }
}

TEST(GeneratedStats, AWordingWithoutANumberCarriesTheLeastValueItIsPrintedFor)
{
    struct Row
    {
        const char *name;
        QString line;
        QString ref;
        std::optional<double> value;
    };
    const Row rows[] = {
        {"a chance of 100", u"Gain a Frenzy Charge on Kill"_s, u"#% chance to gain a Frenzy Charge on Kill"_s,
         100},
        // The description's limit is in milliseconds, the trade text's number in seconds.
        {"a scaled number", u"Gain a Void Charge every second"_s, u"Gain a Void Charge every # seconds"_s,
         std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<DBStat> stat = statFor(row.line, ModifierType::explicit_, std::nullopt);
        ASSERT_TRUE(stat);
        EXPECT_EQ(stat->ref, row.ref);
        const std::optional<StatMatcher> matcher = matcherOf(*stat, row.line);
        ASSERT_TRUE(matcher);
        EXPECT_EQ(matcher->value, row.value);
    }
}

TEST(GeneratedStats, ACountOfOneIsReadWithoutItsMark)
{
    // The count-of-one line has no "(×#)" mark, yet both forms must reach the same stat and the
    // same enchant id.
    for (const QString &line :
         {u"Delirium Reward Type: Armour"_s, u"Delirium Reward Type: Armour (\u00d7#)"_s}) {
        SCOPED_TRACE(line.toStdString());
        const std::optional<DBStat> stat = statFor(line, ModifierType::enchant, std::nullopt);
        ASSERT_TRUE(stat);
        EXPECT_EQ(stat->ref, u"Delirium Reward Type: Armour (\u00d7#)"_s);
        EXPECT_EQ(idsFor(line, ModifierType::enchant), QStringList{u"enchant.delirium_reward_armour"_s});
    }
}

TEST(Generator, TheSameInputsGiveTheSameBytes)
{
    // The inputs are read again instead of reusing the shared copy, so the comparison covers
    // reading and generation from scratch.
    const GameDataInputs inputs = GameDataInput::read(fixtureDir());
    const DatabaseGenerator::Database again = DatabaseGenerator::generate(inputs);
    EXPECT_EQ(again.itemsNdjson, generated().db.itemsNdjson);
    EXPECT_EQ(again.statsNdjson, generated().db.statsNdjson);

    QTemporaryDir dir;
    ASSERT_TRUE(IndexWriter::writeDatabase(dir.path(), again.itemsNdjson, again.statsNdjson).isEmpty());
    // Each index file is also compared byte for byte against the one written for the shared
    // database.
    for (const QString &name :
         {u"items-name.index.bin"_s, u"items-ref.index.bin"_s, u"items-tradetag.index.bin"_s,
          u"stats-ref.index.bin"_s, u"stats-matcher.index.bin"_s}) {
        QFile first(generated().dir.path() + u'/' + name);
        QFile second(dir.path() + u'/' + name);
        ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        EXPECT_EQ(first.readAll(), second.readAll()) << name.toStdString();
    }
}

TEST(Generator, AMissingInputIsAnErrorNamingIt)
{
    QTemporaryDir dir;
    // Only the trade-api directory is created, so its stats.json is missing, and the error must
    // name that path.
    QDir(dir.path()).mkpath(u"trade-api"_s);
    try {
        GameDataInput::read(dir.path());
        // Reached only when read() returns without throwing.
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_TRUE(e.description().contains(u"trade-api/stats.json"_s)) << e.description().toStdString();
    }
    try {
        // A root directory that does not exist must give an error naming the directory.
        GameDataInput::read(dir.path() + u"/nowhere"_s);
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_TRUE(e.description().contains(u"nowhere"_s)) << e.description().toStdString();
    }
}

TEST(Generator, TheReportCountsWhatWasWrittenAndLeftOut)
{
    const GenerationReport &r = generated().db.report;
    // Counts from the fixture set: one transfigured gem, two select groups and one by-type group,
    // matching the stat tests above.
    EXPECT_EQ(r.uniques, 4);
    EXPECT_EQ(r.transfiguredGems, 1);
    EXPECT_EQ(r.selectGroups, 2);
    EXPECT_EQ(r.byTypeGroups, 1);
    EXPECT_EQ(r.skipped.value(u"base items not released (unreleased)"_s), QStringList{u"Future Ring"_s});
    // A unique whose base the trade item list lacks is skipped under this reason, listed by its
    // own name.
    EXPECT_EQ(r.skipped.value(
                  u"uniques of the game export the trade service's item list does not have (no base type)"_s),
              QStringList{u"Khatal's Weeping"_s});
    EXPECT_FALSE(
        r.skipped.contains(u"items the trade service lists without art in either export (monster)"_s));
    EXPECT_EQ(r.beasts, 1);
}

} // namespace
