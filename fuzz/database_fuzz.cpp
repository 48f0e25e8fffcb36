// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The game database over mutated files. The first byte chooses how the input becomes the
// six files: even, the input is the items file and the indexes are built from it (so that
// look-ups reach the mutated records); odd, the rest is cut at "\n@@\n" into the items file,
// the stats file and the four index files as they are. Then the database is loaded, looked
// up, and an item is parsed against it.
#include "fuzzsupport.h"

#include "common/testitems.h"
#include "data/indexwriter.h"
#include "data/poedatabase.h"
#include "item/itemparser.h"
#include "item/itemsetupusecase.h"
#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {
const QStringList fileNames{u"items.ndjson"_s,        u"stats.ndjson"_s,        u"items-name.index.bin"_s,
                            u"items-ref.index.bin"_s, u"stats-ref.index.bin"_s, u"stats-matcher.index.bin"_s};

QTemporaryDir &workDir()
{
    // Memory-backed where there is such a place: the files are rewritten on every run.
    static QTemporaryDir dir(QDir(u"/dev/shm"_s).exists() ? u"/dev/shm/tessivar-fuzz-XXXXXX"_s : QString());
    return dir;
}

void writeFile(const QString &name, QByteArrayView bytes)
{
    QFile file(workDir().filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size())
        std::abort(); // the machine, not a finding
}

QByteArray fixtureStats()
{
    static const QByteArray stats = TestItems::fixtureLines(u"stats"_s).join('\n');
    return stats;
}

const QString itemText = u"Item Class: Rings\nRarity: Magic\nMap Two-Stone Ring of the Map\n--------\n"
                         u"Item Level: 84\n--------\n+40 to Strength\n12% increased Fire Damage\n"_s;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLoggingCategory::setFilterRules(u"org.tessivar.*=false"_s);
    if (!workDir().isValid())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArrayView rest(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    if (data[0] % 2 == 0) {
        const QString error =
            IndexWriter::writeDatabase(workDir().path(), rest.toByteArray(), fixtureStats());
        if (!error.isEmpty())
            std::abort();
    } else {
        QList<QByteArrayView> files;
        QByteArrayView remaining = rest;
        static constexpr QByteArrayView separator("\n@@\n");
        for (qsizetype i = 0; i < fileNames.size(); ++i) {
            const qsizetype at = i + 1 < fileNames.size() ? remaining.indexOf(separator) : -1;
            files.append(at < 0 ? remaining : remaining.first(at));
            remaining = at < 0 ? QByteArrayView() : remaining.sliced(at + separator.size());
        }
        for (qsizetype i = 0; i < fileNames.size(); ++i)
            writeFile(fileNames.at(i), files.at(i));
    }

    PoEDatabase db;
    try {
        db.load(workDir().path());
    } catch (const DatabaseError &) {
        return 0;
    }
    for (const QString &name : {u"Two-Stone Ring"_s, u"Map"_s, u"Headhunter"_s, u"Chaos Orb"_s, u"Ring"_s}) {
        for (const QString &ns : {u"ITEM"_s, u"UNIQUE"_s}) {
            (void)db.findItemByRef(ns, name);
            (void)db.findItemByTranslated(ns, name);
        }
    }
    (void)db.findItemByTradeTag(u"chaos"_s);
    (void)db.findStatByRef(u"+# to Strength"_s);
    (void)db.findStatByMatchStr(u"#% increased Fire Damage"_s);
    if (const std::optional<ParsedItem> item = ItemParser(db).parse(itemText))
        (void)ItemSetupUseCase::setup(db, *item);
    return 0;
}
