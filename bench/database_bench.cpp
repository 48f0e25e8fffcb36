// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// Loading the game database and its look-ups, on a generated database of realistic size:
// 25,000 item lines (runs of map tiers and uniques among them) and 15,000 stat lines.
#include "data/basetype.h"
#include "data/dbstat.h"
#include "data/indexwriter.h"
#include "data/poedatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int itemLines = 25000;
constexpr int statLines = 15000;

QByteArray itemLine(int i)
{
    const QByteArray n = QByteArray::number(i);
    if (i % 10 == 0) // a unique on some base, as most uniques are
        return R"({"name":"Unique Item )" + n + R"(","refName":"Unique Item )" + n +
               R"(","namespace":"UNIQUE","icon":"https://web.poecdn.com/image/Art/2DItems/Unique)" + n +
               R"(.png","w":2,"h":3,"unique":{"base":"Base Item )" + QByteArray::number(i + 1) + R"("}})";
    if (i % 7 == 0) // currency-like: traded in bulk
        return R"({"name":"Base Item )" + n + R"(","refName":"Base Item )" + n +
               R"(","namespace":"ITEM","icon":"https://web.poecdn.com/image/Art/2DItems/Currency/C)" + n +
               R"(.png","tradeTag":"tag-)" + n + R"(","exchangeable":true})";
    return R"({"name":"Base Item )" + n + R"(","refName":"Base Item )" + n +
           R"(","namespace":"ITEM","icon":"https://web.poecdn.com/image/Art/2DItems/Armours/A)" + n +
           R"(.png","w":2,"h":3,"craftable":{"category":"BodyArmour"},"armour":{"ar":[100,150],"ev":[50,80]}})";
}

QByteArray statLine(int i)
{
    const QByteArray n = QByteArray::number(i);
    const QByteArray stat =
        R"({"ref":"#% increased Stat )" + n + R"(","matchers":[{"string":"#% increased Stat )" + n +
        R"("},{"string":"#% reduced Stat )" + n + R"(","negate":true}],"better":1,"trade":{"ids":{)" +
        R"("explicit":["explicit.stat_)" + n + R"("],"implicit":["implicit.stat_)" + n +
        R"("],"crafted":["crafted.stat_)" + n + R"("],"fractured":["fractured.stat_)" + n + R"("]}}})";
    if (i % 20 != 0)
        return stat;
    // Local and global forms of one text, as weapon and armour stats are stored.
    return R"({"resolve":{"strat":"select","test":["WEAPON",null]},"stats":[)" + stat + "," + stat + "]}";
}

class Database
{
public:
    Database()
    {
        QByteArrayList items, stats;
        for (int i = 0; i < itemLines; ++i)
            items.append(itemLine(i));
        for (int i = 0; i < statLines; ++i)
            stats.append(statLine(i));
        m_error = IndexWriter::writeDatabase(m_dir.path(), items.join('\n'), stats.join('\n'));
        m_db.load(m_dir.path());
    }
    static Database &instance()
    {
        static Database db;
        return db;
    }
    QString path() const { return m_dir.path(); }
    const PoEDatabase &db() const { return m_db; }
    const QString &error() const { return m_error; }

private:
    QTemporaryDir m_dir;
    PoEDatabase m_db;
    QString m_error;
};

// Keys spread over the whole file, so the caches see realistic misses.
QString key(const char16_t *prefix, int i)
{
    return QString(QStringView(prefix) + QString::number(i));
}

void BM_Load(benchmark::State &state)
{
    const QString dir = Database::instance().path();
    for (auto _ : state) {
        PoEDatabase db;
        db.load(dir);
        benchmark::DoNotOptimize(db.isLoaded());
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

// The database this build generated from the game data, when there is one.
void BM_LoadGeneratedDatabase(benchmark::State &state)
{
    const QString root = QString::fromUtf8(TESSIVAR_GENERATED_DATA_ROOT);
    if (!QFileInfo::exists(root + u"/Resources/data/en/items.ndjson"_s)) {
        state.SkipWithError("no generated game database in this build");
        return;
    }
    for (auto _ : state) {
        PoEDatabase db;
        db.load(root);
        benchmark::DoNotOptimize(db.isLoaded());
    }
}
BENCHMARK(BM_LoadGeneratedDatabase)->Unit(benchmark::kMillisecond);

// Load and the first look-up by trade tag (the window's first currency icon) on the generated
// database: with its trade-tag index file (1), and as a directory written before there was
// one (0), where the index is built from every items line on that first look-up.
void BM_FirstTradeTagLookUp(benchmark::State &state)
{
    const QString generated = QString::fromUtf8(TESSIVAR_GENERATED_DATA_ROOT) + u"/Resources/data/en"_s;
    if (!QFileInfo::exists(generated + u"/items.ndjson"_s)) {
        state.SkipWithError("no generated game database in this build");
        return;
    }
    QTemporaryDir dir;
    for (const QString &name : QDir(generated).entryList(QDir::Files)) {
        if (state.range(0) == 0 && name == u"items-tradetag.index.bin")
            continue;
        QFile::copy(generated + u'/' + name, dir.filePath(name));
    }
    for (auto _ : state) {
        PoEDatabase db;
        db.load(dir.path());
        benchmark::DoNotOptimize(db.findItemByTradeTag(u"divine"));
    }
}
BENCHMARK(BM_FirstTradeTagLookUp)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Items files made of nothing but trade-tag lines (the one bulk pass at load decodes each),
// at 50,000, 100,000 and 200,000 lines: the time per line stays the same when the load is
// linear.
void BM_LoadTradeTagLines(benchmark::State &state)
{
    QTemporaryDir dir;
    QByteArrayList items;
    for (qint64 i = 0; i < state.range(0); ++i) {
        const QByteArray n = QByteArray::number(i);
        items.append(R"({"name":"Orb )" + n + R"(","refName":"Orb )" + n +
                     R"(","namespace":"ITEM","icon":"https://img/orb.png","tradeTag":"orb-)" + n +
                     R"(","exchangeable":true})");
    }
    const QString error = IndexWriter::writeDatabase(dir.path(), items.join('\n'), {});
    if (!error.isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    for (auto _ : state) {
        PoEDatabase db;
        db.load(dir.path());
        benchmark::DoNotOptimize(db.isLoaded());
    }
    state.counters["per_line"] = benchmark::Counter(
        double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadTradeTagLines)->Arg(50'000)->Arg(100'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

// Decoding every record of the generated stats (0) or items (1) file, as the first look-up
// of each decodes it: what a record costs the first item that needs it.
void BM_DecodeGeneratedRecords(benchmark::State &state)
{
    const bool items = state.range(0) == 1;
    QFile file(QString::fromUtf8(TESSIVAR_GENERATED_DATA_ROOT) +
               (items ? u"/Resources/data/en/items.ndjson"_s : u"/Resources/data/en/stats.ndjson"_s));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no generated game database in this build");
        return;
    }
    const QByteArray text = file.readAll();
    const QByteArrayList lines = text.split('\n');
    for (auto _ : state) {
        for (const QByteArray &line : lines) {
            if (items)
                benchmark::DoNotOptimize(BaseType::fromJsonLine(line));
            else
                benchmark::DoNotOptimize(dbStatOrGroupFromJsonLine(line));
        }
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_DecodeGeneratedRecords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FindStatByMatchStr(benchmark::State &state)
{
    const PoEDatabase &db = Database::instance().db();
    int i = 0;
    for (auto _ : state) {
        auto stat = db.findStatByMatchStr(key(u"#% increased Stat ", i));
        benchmark::DoNotOptimize(stat);
        i = (i + 7919) % statLines;
    }
}
BENCHMARK(BM_FindStatByMatchStr)->Unit(benchmark::kMicrosecond);

void BM_FindStatByRef(benchmark::State &state)
{
    const PoEDatabase &db = Database::instance().db();
    int i = 0;
    for (auto _ : state) {
        auto stat = db.findStatByRef(key(u"#% increased Stat ", i));
        benchmark::DoNotOptimize(stat);
        i = (i + 7919) % statLines;
    }
}
BENCHMARK(BM_FindStatByRef)->Unit(benchmark::kMicrosecond);

void BM_FindStatMiss(benchmark::State &state)
{
    const PoEDatabase &db = Database::instance().db();
    int i = 0;
    for (auto _ : state) {
        auto stat = db.findStatByMatchStr(key(u"Socketed Gems are Supported by Level # Nothing ", i++));
        benchmark::DoNotOptimize(stat);
    }
}
BENCHMARK(BM_FindStatMiss)->Unit(benchmark::kMicrosecond);

void BM_FindItemByRef(benchmark::State &state)
{
    const PoEDatabase &db = Database::instance().db();
    int i = 1;
    for (auto _ : state) {
        auto items = db.findItemByRef(u"ITEM", key(u"Base Item ", i));
        benchmark::DoNotOptimize(items);
        i = (i + 7919) % itemLines | 1;
    }
}
BENCHMARK(BM_FindItemByRef)->Unit(benchmark::kMicrosecond);

void BM_FindItemByTranslatedUnique(benchmark::State &state)
{
    const PoEDatabase &db = Database::instance().db();
    int i = 0;
    for (auto _ : state) {
        auto items = db.findItemByTranslated(u"UNIQUE", key(u"Unique Item ", i));
        benchmark::DoNotOptimize(items);
        i = (i + 7910) % itemLines;
    }
}
BENCHMARK(BM_FindItemByTranslatedUnique)->Unit(benchmark::kMicrosecond);

void BM_FindItemByTradeTag(benchmark::State &state)
{
    const PoEDatabase &db = Database::instance().db();
    int i = 0;
    for (auto _ : state) {
        auto item = db.findItemByTradeTag(key(u"tag-", i));
        benchmark::DoNotOptimize(item);
        i = (i + 7) % itemLines;
    }
}
BENCHMARK(BM_FindItemByTradeTag)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(u"org.tessivar.*.info=false"_s); // one line per load otherwise
    if (!Database::instance().error().isEmpty() || !Database::instance().db().isLoaded()) {
        fprintf(stderr, "could not build the benchmark database: %s\n",
                qPrintable(Database::instance().error()));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
