// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The comparison the overlay builds on the main thread when it opens.
#include "compare/itemcomparison.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

const QStringList ringLines{u"+45 to maximum Life"_s,
                            u"+38% to Fire Resistance"_s,
                            u"-9% to Chaos Resistance"_s,
                            u"12% increased Mana Regeneration Rate"_s,
                            u"Adds 4 to 9 Physical Damage to Attacks"_s,
                            u"+25 to Strength"_s};

/** A rare with a quality, an implicit and `lines` explicit lines, and a listing like it. */
std::pair<ParsedItem, TradeFetchResult::ItemListing> pair(int lines)
{
    ParsedItem item;
    item.name = u"Storm Knuckle"_s;
    item.quality = 20;
    item.armourES = 120;
    ParsedStat implicit;
    implicit.text = u"+14% to Cold and Lightning Resistances (implicit)"_s;
    ParsedModifier explicits{ModifierType::explicit_, {}};
    TradeFetchResult::ItemListing listing;
    QStringList listed;
    for (int i = 0; i < lines; ++i) {
        ParsedStat stat;
        stat.text =
            ringLines.at(i % ringLines.size()) + (i < ringLines.size() ? QString() : QString::number(i));
        explicits.stats.append(stat);
        listed.append(QString(ringLines.at((i + 2) % ringLines.size())).replace(u"4"_s, u"5"_s) +
                      (i < ringLines.size() ? QString() : QString::number(i)));
    }
    item.modifiers = {{ModifierType::implicit, {implicit}}, explicits};
    using Values = QList<QList<TradeItemPropertyValue>>;
    listing.item.properties =
        QList<TradeItemProperty>{{u"Quality"_s, 6, Values{{{u"+18%"_s}, {qint64(1)}}}},
                                 {u"Energy Shield"_s, 18, Values{{{u"131"_s}, {qint64(1)}}}}};
    listing.item.implicitMods = QStringList{u"+16% to Cold and Lightning Resistances"_s};
    listing.item.explicitMods = listed;
    return {item, listing};
}

void BM_BuildSections(benchmark::State &state)
{
    const auto [item, listing] = pair(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ItemComparison::buildSections(item, listing));
}
// A rare's six lines, and an item text far longer than any the game copies.
BENCHMARK(BM_BuildSections)->Arg(6)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
