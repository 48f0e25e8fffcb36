// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/testitems.h"

#include "common/testpaths.h"
#include "data/indexwriter.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace TestItems {

namespace {
QByteArray readFile(const QString &path)
{
    QFile file(path);
    // Missing test data ends the process at once, since this code does not use GoogleTest's
    // failures.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read test data %s: %s", qPrintable(path), qPrintable(file.errorString()));
    return file.readAll();
}
} // namespace

QString dataDir()
{
    return TestPaths::sourceDir() + u"/tests/data"_s;
}

QStringList names()
{
    QStringList result;
    // Only *.txt files are listed, sorted by name, and chopped(4) removes the ".txt" from each.
    const QStringList files = QDir(dataDir() + u"/items"_s).entryList({u"*.txt"_s}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        result.append(file.chopped(4));
    return result;
}

QString text(const QString &name)
{
    // The bytes are converted from UTF-8 without touching line endings, so texts with Windows line
    // endings keep them.
    return QString::fromUtf8(readFile(dataDir() + u"/items/"_s + name + u".txt"_s));
}

QByteArrayList fixtureLines(const QString &file)
{
    QByteArrayList lines = readFile(dataDir() + u"/fixturedb/"_s + file + u".jsonl"_s).split('\n');
    // Drops blank lines, such as the empty last element a trailing newline leaves: a newline-ended
    // file of two lines splits into three parts, the last one empty, and two remain.
    lines.removeAll(QByteArray());
    return lines;
}

QString writeFixtureDatabase(const QString &directory)
{
    return IndexWriter::writeDatabase(directory, fixtureLines(u"items"_s).join('\n'),
                                      fixtureLines(u"stats"_s).join('\n'));
}

} // namespace TestItems
