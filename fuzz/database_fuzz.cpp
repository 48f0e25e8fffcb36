// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The game database over mutated files (DatabaseInput says how an input becomes them): loaded,
// looked up, and an item parsed against it.
#include "databaseinput.h"
#include "fuzztargets.h"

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

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {
const QTemporaryDir &workDir()
{
    // Memory-backed where there is such a place: the files are rewritten on every run.
    static const QTemporaryDir dir(QDir(u"/dev/shm"_s).exists() ? u"/dev/shm/tessivar-fuzz-XXXXXX"_s
                                                                : QString());
    if (!dir.isValid())
        std::abort(); // the machine, not a finding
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

const QString ringText = u"Item Class: Rings\nRarity: Magic\nMap Two-Stone Ring of the Map\n--------\n"
                         u"Item Level: 84\n--------\n+40 to Strength\n12% increased Fire Damage\n"_s;
} // namespace

int FuzzTargets::database(const uint8_t *data, size_t size)
{
    // The loader's info line would be printed for every run.
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(u"org.tessivar.*=false"_s);
        return true;
    }();
    (void)quiet;
    const QList<QByteArrayView> files =
        DatabaseInput::files(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (files.isEmpty())
        return 0;
    if (files.size() == 1) {
        const QString error =
            IndexWriter::writeDatabase(workDir().path(), files.constFirst().toByteArray(), fixtureStats());
        if (!error.isEmpty())
            std::abort();
    } else {
        for (qsizetype i = 0; i < files.size(); ++i)
            writeFile(DatabaseInput::fileNames().at(i), files.at(i));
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
    if (const std::optional<ParsedItem> item = ItemParser(db).parse(ringText))
        (void)ItemSetupUseCase::setup(db, *item);
    return 0;
}
