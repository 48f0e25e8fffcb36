// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "data/poedatabase.h"
#include "trade/poetradequerybuilder.h"
#include "trade/tradefetchresult.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a rare ring with six explicit stats, numbered 0 to 5, whose trade ids run from
// explicit.stat_1000 to explicit.stat_1005; every roll has bounds 30 to 50, and its last flag is
// set on the odd-numbered stats.
ParsedItem rareRing()
{
    ParsedItem item;
    item.name = u"Doom Spiral"_s;
    item.baseType = u"Two-Stone Ring"_s;
    item.rarity = ItemRarity::rare;
    item.category = u"Ring"_s;
    item.itemLevel = 84;
    ParsedModifier explicits{ModifierType::explicit_, {}};
    for (int i = 0; i < 6; ++i) {
        ParsedStat stat;
        stat.statRef = u"stat %1"_s.arg(i);
        stat.tradeId = {u"explicit.stat_%1"_s.arg(1000 + i)};
        stat.roll = StatRoll{40, 32, std::nullopt, false, StatBounds{30, 50}, i % 2 == 1};
        explicits.stats.append(stat);
    }
    // The implicit modifier reuses the first explicit stat, so that stat appears twice on the
    // item.
    item.modifiers = {{ModifierType::implicit, {explicits.stats.first()}}, explicits};
    return item;
}

// Each iteration builds the search body and encodes it to JSON; the stat id passed is the sixth
// stat's, and the item-level filter starts at 67.
void BM_BuildAndEncodeSearchBody(benchmark::State &state)
{
    const ParsedItem item = rareRing();
    SearchOptions options;
    options.useItemLevel = true;
    options.itemLevelMin = 67;
    options.listedTime = u"1week"_s;
    const PoEDatabase noUniques; // a rare item looks nothing up
    for (auto _ : state)
        benchmark::DoNotOptimize(toJson(
            PoETradeQueryBuilder::buildSearchBody(noUniques, item, {u"explicit.stat_1005"_s}, options)));
}
BENCHMARK(BM_BuildAndEncodeSearchBody);

// Builds a search-result answer of `listings` identical listings that differ only in their id,
// which counts up from "0"; zero listings gives an empty result array.
QByteArray fetchAnswer(int listings)
{
    QByteArrayList out;
    for (int i = 0; i < listings; ++i) {
        out.append(
            R"({"id":")" + QByteArray::number(i) +
            R"(","listing":{"indexed":"2024-01-01T00:00:00Z","price":{"amount":3,"currency":"chaos"},)"
            R"("account":{"name":"seller","lastCharacterName":"Char","online":{"league":"Standard"}}},)"
            R"("item":{"ilvl":84,"name":"","baseType":"Two-Stone Ring","implicitMods":["+12% to Fire and Cold Resistances"],)"
            R"("explicitMods":["+66 to maximum Life","+40% to Fire Resistance","+35% to Cold Resistance",)"
            R"("+20 to Strength","Adds 3 to 7 Physical Damage to Attacks","+120 to Accuracy Rating"],)"
            R"("properties":[{"name":"Quality","type":6,"values":[["+20%",1]]}]}})");
    }
    return R"({"result":[)" + out.join(',') + "]}";
}

void BM_DecodeFetchAnswerOfTenListings(benchmark::State &state)
{
    const QByteArray answer = fetchAnswer(10);
    for (auto _ : state)
        benchmark::DoNotOptimize(TradeFetchResult::decode(answer));
    // Bytes are the answer's size times the iterations, so the throughput shown is bytes of JSON
    // decoded per second.
    state.SetBytesProcessed(state.iterations() * answer.size());
}
BENCHMARK(BM_DecodeFetchAnswerOfTenListings);

} // namespace
