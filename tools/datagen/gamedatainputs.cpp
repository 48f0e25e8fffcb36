// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "gamedatainputs.h"

#include "platform/error.h"
#include "platform/jsonread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace GameDataInput {

namespace {
// The existence check comes before open() so that a missing file gets its own message. Any other
// open failure carries Qt's error string. The whole file is read into memory.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        throw Error(u"Missing input file %1"_s.arg(QDir::toNativeSeparators(path)));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(u"Could not read %1: %2"_s.arg(QDir::toNativeSeparators(path), file.errorString()));
    return file.readAll();
}

// Parse failures are turned into Error with the native path in front, so callers of read() only
// ever catch one exception type.
QJsonValue readJson(const QString &path)
{
    const QByteArray bytes = readFile(path);
    try {
        return JsonRead::parse(bytes);
    } catch (const DecodingError &e) {
        throw Error(u"%1: %2"_s.arg(QDir::toNativeSeparators(path), e.description()));
    }
}

QJsonObject readObject(const QString &path)
{
    const QJsonValue value = readJson(path);
    // Arrays and scalars at the top level are rejected here, naming the file.
    if (!value.isObject())
        throw Error(u"%1: expected a JSON object"_s.arg(QDir::toNativeSeparators(path)));
    return value.toObject();
}

// A trade-service export: {"result": [...]}.
QJsonArray readTradeExport(const QString &path)
{
    const QJsonObject doc = readObject(path);
    if (!doc.value(u"result").isArray())
        throw Error(u"%1: expected the trade service's {\"result\": [...]} layout"_s.arg(
            QDir::toNativeSeparators(path)));
    return doc.value(u"result").toArray();
}

// Only regular files matching *.json are listed; subdirectories and other files are ignored. A
// missing directory throws rather than giving an empty list.
QStringList jsonFilesIn(const QString &dir)
{
    QDir d(dir);
    if (!d.exists())
        throw Error(u"Missing input directory %1"_s.arg(QDir::toNativeSeparators(dir)));
    QStringList names = d.entryList({u"*.json"_s}, QDir::Files, QDir::Name);
    std::sort(names.begin(), names.end()); // byte order, whatever the locale
    return names;
}
} // namespace

// The directory is checked first, so that a wrong --input path gives one clear message instead of
// a complaint about the first file inside it.
GameDataInputs read(const QString &directory, const std::optional<QString> &tradeDirectory)
{
    if (!QFileInfo(directory).isDir())
        throw Error(u"Missing game data directory %1"_s.arg(QDir::toNativeSeparators(directory)));

    GameDataInputs in;
    in.directory = directory;
    // Without a download directory, the three trade exports are taken from the input's own
    // trade-api/ subdirectory.
    in.tradeDirectory = tradeDirectory.value_or(directory + u"/trade-api"_s);
    in.tradeStatGroups = readTradeExport(in.tradeDirectory + u"/stats.json"_s);
    in.tradeItemGroups = readTradeExport(in.tradeDirectory + u"/items.json"_s);
    in.tradeStaticGroups = readTradeExport(in.tradeDirectory + u"/static.json"_s);

    const QString baseDir = directory + u"/repoe/base_items"_s;
    // Every file's top-level members whose value is an object become (metadata id, object) pairs.
    // Members with any other value are dropped silently.
    for (const QString &name : jsonFilesIn(baseDir)) {
        const QJsonObject file = readObject(baseDir + u'/' + name);
        for (auto it = file.begin(); it != file.end(); ++it) {
            if (it->isObject())
                in.baseItems.append({it.key(), it->toObject()});
        }
    }
    // The sort runs across all class files, so the final id order does not depend on which file an
    // item came from.
    std::sort(in.baseItems.begin(), in.baseItems.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });

    // Keyed "0", "1", ...: the export's order is the numeric order of the keys.
    const QJsonObject uniques = readObject(directory + u"/repoe/uniques.json"_s);
    QList<std::pair<qint64, QJsonObject>> numbered;
    for (auto it = uniques.begin(); it != uniques.end(); ++it) {
        if (it->isObject())
            numbered.append({it.key().toLongLong(), it->toObject()});
    }
    std::sort(numbered.begin(), numbered.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[key, art] : numbered)
        in.uniqueArt.append(art);

    // Trimmed so that a trailing newline in version.txt does not show up in the printed version.
    in.repoeVersion = QString::fromUtf8(readFile(directory + u"/repoe/version.txt"_s)).trimmed();
    in.mainDescriptions = readObject(directory + u"/pob-derived/stat_descriptions.json"_s);

    const QString translationDir = directory + u"/repoe/stat_translations"_s;
    for (const QString &name : jsonFilesIn(translationDir)) {
        // Each translation file must be a top-level array. Entries keep their file name and arrive
        // in the sorted order of jsonFilesIn.
        const QJsonValue file = readJson(translationDir + u'/' + name);
        if (!file.isArray())
            throw Error(
                u"%1: expected a JSON array"_s.arg(QDir::toNativeSeparators(translationDir + u'/' + name)));
        in.translationFiles.append({name, file.toArray()});
    }
    return in;
}

} // namespace GameDataInput
