// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// What one copied item costs: parsing its text and setting up its default search, with
// the game database already loaded, as when the player copies an item in the game.
//
// By default the database is the tests' fixture database. TESSIVAR_BENCH_DATA_DIR points
// it at another one (the generated game data), and TESSIVAR_BENCH_ITEMS_DIR adds a folder
// of further item texts (*.txt) to the ones written for the tests.
#include "common/testitems.h"
#include "data/poedatabase.h"
#include "item/itemparser.h"
#include "item/itemsetupusecase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

PoEDatabase g_database;
QStringList g_texts;

void loadDatabase()
{
    const QString dataDir = qEnvironmentVariable("TESSIVAR_BENCH_DATA_DIR");
    if (!dataDir.isEmpty()) {
        g_database.load(dataDir);
        return;
    }
    QTemporaryDir dir;
    const QString error = TestItems::writeFixtureDatabase(dir.path());
    if (!error.isEmpty())
        qFatal("Cannot write the fixture database: %s", qPrintable(error));
    g_database.load(dir.path());
}

QStringList loadTexts()
{
    QStringList texts;
    for (const QString &name : TestItems::names())
        texts.append(TestItems::text(name));
    const QString extra = qEnvironmentVariable("TESSIVAR_BENCH_ITEMS_DIR");
    if (!extra.isEmpty()) {
        const QDir dir(extra);
        for (const QString &file : dir.entryList({u"*.txt"_s}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(file));
            if (f.open(QIODevice::ReadOnly))
                texts.append(QString::fromUtf8(f.readAll()));
        }
    }
    return texts;
}

// What a copied item costs: its text read and its search set up.
void parseAndSetUp(const ItemParser &parser, const QString &text)
{
    std::optional<ParsedItem> item = parser.parse(text);
    if (item)
        benchmark::DoNotOptimize(ItemSetupUseCase::setup(g_database, *item));
    benchmark::DoNotOptimize(item);
}

// One iteration parses and sets up every item once; the counter gives the time per item.
void BM_ParseAndSetup(benchmark::State &state)
{
    const ItemParser parser(g_database);
    for (auto _ : state) {
        for (const QString &text : std::as_const(g_texts)) {
            parseAndSetUp(parser, text);
        }
    }
    state.counters["per_item"] = benchmark::Counter(
        double(g_texts.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * g_texts.size());
}
BENCHMARK(BM_ParseAndSetup)->Unit(benchmark::kMicrosecond)->Repetitions(9)->DisplayAggregatesOnly(true);

// The same per item, to see which kind of item costs what.
void BM_ParseAndSetupItem(benchmark::State &state)
{
    const QString &text = g_texts.at(state.range(0));
    const ItemParser parser(g_database);
    for (auto _ : state) {
        parseAndSetUp(parser, text);
    }
}

// Texts far longer than any item, shaped after what made parsing slow: short lines with
// CRLF line ends, one very long magic name, and many small sections. Each is cut to the
// requested size, so the time per KB shows whether parsing grows linearly with the text.
enum class LongShape
{
    CrlfLines,
    MagicName,
    ManySections,
};

QString longText(LongShape shape, qsizetype bytes)
{
    QString head;
    QString unit;
    switch (shape) {
    case LongShape::CrlfLines:
        head = u"Item Class: Rings\r\nRarity: Rare\r\nStorm Knuckle\r\nTwo-Stone Ring\r\n--------\r\n"_s;
        unit = u"+40 to Strength\r\n12% increased Fire Damage\r\n"_s;
        break;
    case LongShape::MagicName:
        // "Map" names a run of many records in the game database.
        head = u"Item Class: Rings\nRarity: Magic\n"_s;
        unit = u"Map "_s;
        break;
    case LongShape::ManySections:
        head = u"Item Class: Rings\nRarity: Rare\nStorm Knuckle\nTwo-Stone Ring\n"_s;
        unit = u"--------\nItem Level: 84\n"_s;
        break;
    }
    QString text = head;
    while (text.size() < bytes)
        text += unit;
    text.truncate(bytes);
    return text;
}

void BM_ParseLongText(benchmark::State &state)
{
    const QString text = longText(LongShape(state.range(0)), state.range(1) * 1024);
    const ItemParser parser(g_database);
    for (auto _ : state) {
        parseAndSetUp(parser, text);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    // Seconds per KB of text: the same at every size when parsing is linear.
    state.counters["per_KB"] = benchmark::Counter(
        double(state.range(1)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParseLongText)
    ->ArgNames({"shape", "KB"})
    ->ArgsProduct({{int(LongShape::CrlfLines), int(LongShape::MagicName), int(LongShape::ManySections)},
                   {16, 32, 64}})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    loadDatabase();
    g_texts = loadTexts();
    const QStringList names = TestItems::names();
    for (qsizetype i = 0; i < names.size(); ++i) {
        benchmark::RegisterBenchmark(("BM_ParseAndSetupItem/" + names.at(i).toStdString()).c_str(),
                                     BM_ParseAndSetupItem)
            ->Arg(i)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(5)
            ->DisplayAggregatesOnly(true);
    }
    std::printf("%lld item texts\n", static_cast<long long>(g_texts.size()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
