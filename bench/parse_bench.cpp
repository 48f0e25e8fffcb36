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

// One iteration parses and sets up every item once; the counter gives the time per item.
void BM_ParseAndSetup(benchmark::State &state)
{
    const ItemParser parser(g_database);
    for (auto _ : state) {
        for (const QString &text : std::as_const(g_texts)) {
            std::optional<ParsedItem> item = parser.parse(text);
            if (item)
                benchmark::DoNotOptimize(ItemSetupUseCase::setup(g_database, *item));
            benchmark::DoNotOptimize(item);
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
        std::optional<ParsedItem> item = parser.parse(text);
        if (item)
            benchmark::DoNotOptimize(ItemSetupUseCase::setup(g_database, *item));
        benchmark::DoNotOptimize(item);
    }
}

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
