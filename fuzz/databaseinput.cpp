// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "databaseinput.h"

#include "common/testitems.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace DatabaseInput {

namespace {
// Cuts an input whose first byte is odd into files. fixtureSeeds() joins its files with these same
// bytes, so its seed splits back into them.
constexpr QByteArrayView separator("\n@@\n");
} // namespace

const QStringList &fileNames()
{
    static const QStringList names{u"items.ndjson"_s,
                                   u"stats.ndjson"_s,
                                   u"items-name.index.bin"_s,
                                   u"items-ref.index.bin"_s,
                                   u"stats-ref.index.bin"_s,
                                   u"stats-matcher.index.bin"_s,
                                   u"items-tradetag.index.bin"_s};
    return names;
}

QList<QByteArrayView> files(QByteArrayView input)
{
    if (input.isEmpty())
        return {};
    QByteArrayView rest = input.sliced(1);
    // Only the parity of the first byte counts: byte 0x02 followed by "abc" gives a single view,
    // "abc", read as the items file.
    if (uchar(input.front()) % 2 == 0)
        return {rest};
    QList<QByteArrayView> out;
    for (qsizetype i = 0; i < fileNames().size(); ++i) {
        // Every name but the last takes the bytes up to the next separator, and the last takes
        // whatever remains, separators included. When no separator is left, the current file takes
        // the rest and each later file gets an empty view, so the list always has one view per
        // name: "1A\n@@\nB" gives A, then B, then empty views.
        const qsizetype at = i + 1 < fileNames().size() ? rest.indexOf(separator) : -1;
        out.append(at < 0 ? rest : rest.first(at));
        rest = at < 0 ? QByteArrayView() : rest.sliced(at + separator.size());
    }
    return out;
}

QList<std::pair<QString, QByteArray>> fixtureSeeds()
{
    QTemporaryDir dir;
    // An invalid temporary directory reports its own error instead of the fixture being written.
    const QString error = dir.isValid() ? TestItems::writeFixtureDatabase(dir.path()) : dir.errorString();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "cannot write the fixture database: %s\n", qPrintable(error));
        std::exit(1);
    }
    QByteArrayList contents;
    for (const QString &name : fileNames()) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
            std::exit(1);
        }
        contents.append(file.readAll());
    }
    // '0' has an even code and '1' an odd one, so files() reads the first seed as the items file
    // alone and the second as files cut at the separator.
    const QByteArray itemsAlone = QByteArray(1, '0') + contents.constFirst();
    const QByteArray allSix = QByteArray(1, '1') + contents.join(separator.toByteArray());
    return {{u"items-with-built-indexes.ndjson"_s, itemsAlone}, {u"raw-files.bin"_s, allSix}};
}

} // namespace DatabaseInput
