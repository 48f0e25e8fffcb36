// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "data/ndjsonfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::unique_ptr<NdjsonFile> fileHolding(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("lines.ndjson"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        return nullptr;
    out.close();
    auto in = std::make_unique<QFile>(path);
    if (!in->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return nullptr;
    const qint64 size = in->size();
    return std::make_unique<NdjsonFile>(std::move(in), size);
}

// Lines read from a file and from bytes held in memory are the same, whatever their length
// against the pieces a file is read in.
TEST(NdjsonFile, LinesAreTheSameFromAFileAndFromMemory)
{
    const QByteArray longLine(10'000, 'a');    // over the first piece read
    const QByteArray longerLine(300'000, 'b'); // over several growing pieces
    const QByteArray bytes = "first\n\n" + longLine + "\n" + longerLine + "\nlast without a feed";
    const qint64 afterEmpty = 7;
    const qint64 afterLong = afterEmpty + longLine.size() + 1;
    const qint64 afterLonger = afterLong + longerLine.size() + 1;
    struct Case
    {
        const char *name;
        qint64 offset;
        QByteArray text;
        qint64 next;
    };
    const qint64 size = bytes.size();
    const Case cases[] = {
        {"the first line", 0, "first", 6},
        {"within a line", 2, "rst", 6},
        {"an empty line", 6, "", 7},
        {"a line longer than a piece", afterEmpty, longLine, afterLong},
        {"a line of several pieces", afterLong, longerLine, afterLonger},
        {"the last line without a line feed", afterLonger, "last without a feed", size},
        {"at the end", size, "", size},
        {"past the end", size + 100, "", size},
        {"before the start", -1, "", size},
    };
    QTemporaryDir dir;
    const std::unique_ptr<NdjsonFile> file = fileHolding(dir, bytes);
    ASSERT_TRUE(file);
    const NdjsonFile memory(bytes);
    for (const NdjsonFile *source : {static_cast<const NdjsonFile *>(file.get()), &memory}) {
        EXPECT_EQ(source->size(), size);
        EXPECT_EQ(source->readAll(), bytes);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            const NdjsonFile::Line line = source->lineAt(c.offset);
            EXPECT_EQ(line.text, c.text);
            EXPECT_EQ(line.next, c.next);
        }
    }
}

// A file cut short after it was opened is read as far as it goes, never past it.
TEST(NdjsonFile, AFileCutShortEndsTheLineWhereItStops)
{
    QTemporaryDir dir;
    const std::unique_ptr<NdjsonFile> file = fileHolding(dir, "one\ntwo and more\nthree\n");
    ASSERT_TRUE(file);
    ASSERT_TRUE(QFile::resize(dir.filePath(QStringLiteral("lines.ndjson")), 7));
    EXPECT_EQ(file->lineAt(0).text, "one");
    const NdjsonFile::Line cut = file->lineAt(4);
    EXPECT_EQ(cut.text, "two");
    EXPECT_EQ(cut.next, file->size());
    EXPECT_EQ(file->lineAt(18).text, "");
    EXPECT_EQ(file->readAll(), "one\ntwo");
}

} // namespace
