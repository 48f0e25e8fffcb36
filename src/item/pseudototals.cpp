// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "item/pseudototals.h"

#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace PseudoTotals {

namespace {
using enum Total;

/*
 * Which lines the trade site sums into its "total" pseudo stats, and how often each counts,
 * as the site's own totals add them up: a two-element resistance gives both elements, all
 * elemental resistances all three, an element-and-chaos resistance one element and chaos.
 * Strength, dexterity and intelligence count their hybrids and "all Attributes"; life and mana
 * add half of the strength and intelligence totals (below). Maximum resistances, minion and
 * monster resistances, and local energy shield are not listed: they never feed a total. The
 * hashes are the trade stat ids of data/gamedata/trade-api/stats.json, where a test finds each
 * with the text written here.
 */
constexpr Rule ruleTable[] = {
    {u"stat_3372524247", u"+#% to Fire Resistance", elementalResistance, 1},
    {u"stat_4220027924", u"+#% to Cold Resistance", elementalResistance, 1},
    {u"stat_1671376347", u"+#% to Lightning Resistance", elementalResistance, 1},
    {u"stat_2915988346", u"+#% to Fire and Cold Resistances", elementalResistance, 2},
    {u"stat_3441501978", u"+#% to Fire and Lightning Resistances", elementalResistance, 2},
    {u"stat_4277795662", u"+#% to Cold and Lightning Resistances", elementalResistance, 2},
    {u"stat_2901986750", u"+#% to all Elemental Resistances", elementalResistance, 3},
    {u"stat_378817135", u"+#% to Fire and Chaos Resistances", elementalResistance, 1},
    {u"stat_3393628375", u"+#% to Cold and Chaos Resistances", elementalResistance, 1},
    {u"stat_3465022881", u"+#% to Lightning and Chaos Resistances", elementalResistance, 1},
    {u"stat_2923486259", u"+#% to Chaos Resistance", chaosResistance, 1},
    {u"stat_378817135", u"+#% to Fire and Chaos Resistances", chaosResistance, 1},
    {u"stat_3393628375", u"+#% to Cold and Chaos Resistances", chaosResistance, 1},
    {u"stat_3465022881", u"+#% to Lightning and Chaos Resistances", chaosResistance, 1},
    {maximumLifeHash, u"+# to maximum Life", life, 1},
    {maximumManaHash, u"+# to maximum Mana", mana, 1},
    {u"stat_3489782002", u"+# to maximum Energy Shield", energyShield, 1},
    {u"stat_4080418644", u"+# to Strength", strength, 1},
    {u"stat_538848803", u"+# to Strength and Dexterity", strength, 1},
    {u"stat_1535626285", u"+# to Strength and Intelligence", strength, 1},
    {u"stat_2543977012", u"+# to Strength and Intelligence", strength, 1},
    {u"stat_1379411836", u"+# to all Attributes", strength, 1},
    {u"stat_3261801346", u"+# to Dexterity", dexterity, 1},
    {u"stat_538848803", u"+# to Strength and Dexterity", dexterity, 1},
    {u"stat_2300185227", u"+# to Dexterity and Intelligence", dexterity, 1},
    {u"stat_1379411836", u"+# to all Attributes", dexterity, 1},
    {u"stat_328541901", u"+# to Intelligence", intelligence, 1},
    {u"stat_1535626285", u"+# to Strength and Intelligence", intelligence, 1},
    {u"stat_2543977012", u"+# to Strength and Intelligence", intelligence, 1},
    {u"stat_2300185227", u"+# to Dexterity and Intelligence", intelligence, 1},
    {u"stat_1379411836", u"+# to all Attributes", intelligence, 1},
};

// The local modifiers a weapon's damage, speed and critical strike chance, or an armour piece's
// defences and block, already include: the item's properties show them applied.
constexpr LocalLine localTable[] = {
    {u"stat_1940865751", u"Adds # to # Physical Damage (Local)", true},
    {u"stat_709508406", u"Adds # to # Fire Damage (Local)", true},
    {u"stat_1037193709", u"Adds # to # Cold Damage (Local)", true},
    {u"stat_3336890334", u"Adds # to # Lightning Damage (Local)", true},
    {u"stat_1509134228", u"#% increased Physical Damage", true},
    {u"stat_210067635", u"#% increased Attack Speed (Local)", true},
    {u"stat_2375316951", u"#% increased Critical Strike Chance", true},
    {u"stat_3484657501", u"+# to Armour (Local)", false},
    {u"stat_53045048", u"+# to Evasion Rating (Local)", false},
    {u"stat_4052037485", u"+# to maximum Energy Shield (Local)", false},
    {u"stat_1062208444", u"#% increased Armour (Local)", false},
    {u"stat_124859000", u"#% increased Evasion Rating (Local)", false},
    {u"stat_4015621042", u"#% increased Energy Shield (Local)", false},
    {u"stat_2451402625", u"#% increased Armour and Evasion (Local)", false},
    {u"stat_3321629045", u"#% increased Armour and Energy Shield (Local)", false},
    {u"stat_1999113824", u"#% increased Evasion and Energy Shield (Local)", false},
    {u"stat_3523867985", u"#% increased Armour, Evasion and Energy Shield (Local)", false},
    {u"stat_774059442", u"+# to Ward", false},
    {u"stat_830161081", u"#% increased Ward", false},
    {u"stat_4253454700", u"+#% Chance to Block (Shields)", false},
};

struct TotalText
{
    QStringView id;
    QStringView text; // the pseudo stat's trade text
};

constexpr TotalText totalTexts[] = {
    {u"pseudo_total_elemental_resistance", u"+#% total Elemental Resistance"},
    {u"pseudo_total_chaos_resistance", u"+#% total to Chaos Resistance"},
    {u"pseudo_total_resistance", u"+#% total Resistance"},
    {u"pseudo_total_life", u"+# total maximum Life"},
    {u"pseudo_total_mana", u"+# total maximum Mana"},
    {u"pseudo_total_energy_shield", u"+# total maximum Energy Shield"},
    {u"pseudo_total_strength", u"+# total to Strength"},
    {u"pseudo_total_dexterity", u"+# total to Dexterity"},
    {u"pseudo_total_intelligence", u"+# total to Intelligence"},
};

constexpr int totalCount = int(std::size(totalTexts));

// The part of a trade id after its kind: "explicit.stat_1" -> "stat_1".
QStringView hashOf(QStringView tradeId)
{
    const qsizetype dot = tradeId.indexOf(u'.');
    return dot < 0 ? QStringView() : tradeId.mid(dot + 1);
}

bool feedsTotals(ModifierType type)
{
    return type == ModifierType::implicit || type == ModifierType::explicit_ ||
           type == ModifierType::crafted || type == ModifierType::fractured;
}

// The line's number with its sign; a line in its negated wording takes away.
double signedValue(const ParsedStat &stat)
{
    return stat.isNegated ? -stat.roll->value : stat.roll->value;
}

struct Sum
{
    double value = 0;
    QList<const ParsedStat *> lines;
    void add(const Sum &other)
    {
        value += other.value;
        for (const ParsedStat *line : other.lines) {
            if (!lines.contains(line))
                lines.append(line);
        }
    }
};

// Half, rounded down, as the site adds attributes to life and mana.
double half(double value)
{
    return std::floor(value / 2);
}
} // namespace

std::span<const Rule> rules()
{
    return ruleTable;
}

std::span<const LocalLine> localLines()
{
    return localTable;
}

QString tradeId(Total total)
{
    return u"pseudo."_s + totalTexts[int(total)].id.toString();
}

QList<ItemTotal> totals(const ParsedItem &item)
{
    Sum sums[totalCount];
    for (const ParsedModifier &modifier : item.modifiers) {
        if (!feedsTotals(modifier.type))
            continue;
        for (const ParsedStat &stat : modifier.stats) {
            if (!stat.roll || !std::isfinite(stat.roll->value) || stat.tradeId.isEmpty())
                continue;
            const QStringView hash = hashOf(stat.tradeId.first());
            for (const Rule &rule : ruleTable) {
                if (rule.hash != hash)
                    continue;
                Sum &sum = sums[int(rule.total)];
                sum.value += rule.multiplier * signedValue(stat);
                if (!sum.lines.contains(&stat))
                    sum.lines.append(&stat);
            }
        }
    }
    sums[int(resistance)].add(sums[int(elementalResistance)]);
    sums[int(resistance)].add(sums[int(chaosResistance)]);
    Sum strengthPart{half(sums[int(strength)].value), sums[int(strength)].lines};
    Sum intelligencePart{half(sums[int(intelligence)].value), sums[int(intelligence)].lines};
    if (!sums[int(life)].lines.isEmpty())
        sums[int(life)].add(strengthPart);
    if (!sums[int(mana)].lines.isEmpty())
        sums[int(mana)].add(intelligencePart);

    QList<ItemTotal> out;
    for (int t = 0; t < totalCount; ++t) {
        const Sum &sum = sums[t];
        // One line's total is the line itself; a value beyond whole numbers is no total.
        if (sum.lines.size() < 2 || !(std::abs(sum.value) < 1e15))
            continue;
        QList<const ParsedStat *> lines = sum.lines;
        out.append(ItemTotal{Total(t), qint64(std::llround(sum.value)), lines});
    }
    return out;
}

ParsedStat pseudoStat(const ItemTotal &total)
{
    const TotalText &text = totalTexts[int(total.total)];
    ParsedStat stat;
    stat.statRef = text.text.toString();
    // "+#" carries the sign of a positive total; a negative one shows its own.
    QString shown = stat.statRef;
    const QString number = QString::number(total.value);
    shown.replace(u"+#"_s, total.value < 0 ? number : u'+' + number);
    stat.text = shown;
    stat.tradeId = {tradeId(total.total)};
    StatRoll roll;
    roll.value = double(total.value);
    // The total is what the item has: the bounds are the value, so the slider sets the minimum.
    roll.bounds = StatBounds{roll.value, roll.value};
    stat.roll = roll;
    return stat;
}

bool isCountedByProperties(const ParsedStat &stat, bool weapon)
{
    return std::any_of(stat.tradeId.cbegin(), stat.tradeId.cend(), [weapon](const QString &id) {
        const QStringView hash = hashOf(id);
        return std::any_of(std::begin(localTable), std::end(localTable),
                           [&](const LocalLine &line) { return line.weapon == weapon && line.hash == hash; });
    });
}

} // namespace PseudoTotals
