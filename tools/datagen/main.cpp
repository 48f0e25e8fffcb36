// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// tessivar-datagen: makes Tessivar's game database from public game data.
#include "databasegenerator.h"
#include "gamedatainputs.h"
#include "tradedownload.h"

#include "data/indexwriter.h"
#include "platform/error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
// 0 means success. 1 means the download, reading, generating or writing failed. 2 means the
// command line was wrong.
enum ExitCode
{
    Ok = 0,
    Failed = 1,
    Usage = 2
};

// These names are used only for the size report after writing. QFileInfo::size gives 0 for a file
// that does not exist, so a missing name would show as 0 bytes.
const char *const fileNames[] = {"items.ndjson",
                                 "stats.ndjson",
                                 "items-name.index.bin",
                                 "items-ref.index.bin",
                                 "items-tradetag.index.bin",
                                 "stats-ref.index.bin",
                                 "stats-matcher.index.bin"};

// TESSIVAR_SOURCE_DIR is a build-time macro. cleanPath normalises separators and any "..", so the
// help text shows a tidy default.
QString defaultInputDirectory()
{
    return QDir::cleanPath(QString::fromUtf8(TESSIVAR_SOURCE_DIR) + u"/data/gamedata"_s);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"tessivar-datagen"_s);
    QCoreApplication::setApplicationVersion(QString::fromUtf8(TESSIVAR_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Makes Tessivar's game database (items.ndjson, stats.ndjson and five index files) from public\n"
        u"game data: the trade service's data exports (trade-api/), a community export of the game's\n"
        u"files (repoe/) and the game's stat descriptions (pob-derived/)."_s);
    parser.addHelpOption();
    parser.addPositionalArgument(u"output"_s,
                                 u"Directory to write the seven files to (created when missing)."_s);
    parser.addOption({u"input"_s,
                      u"Read the game data from DIR (default: %1)."_s.arg(defaultInputDirectory()), u"DIR"_s,
                      defaultInputDirectory()});
    parser.addOption({u"download"_s,
                      u"First save the trade service's current stats, items and static exports into DIR "
                      u"(needs the internet) and use them instead of the input's trade-api/."_s,
                      u"DIR"_s});
    parser.addOption({u"verbose"_s, u"List every input that was left out."_s});
    // parse() is used instead of process() so that errors go to stderr followed by the help text
    // and return exit code 2, rather than Qt exiting on its own.
    if (!parser.parse(QCoreApplication::arguments())) {
        err << u"tessivar-datagen: "_s << parser.errorText() << u"\n\n"_s << parser.helpText();
        return Usage;
    }
    if (parser.isSet(u"help"_s)) {
        out << parser.helpText();
        return Ok;
    }
    // Zero or several positional arguments are both usage errors.
    if (parser.positionalArguments().size() != 1) {
        err << u"tessivar-datagen: give exactly one output directory\n\n"_s << parser.helpText();
        return Usage;
    }
    const QString outputDir = parser.positionalArguments().constFirst();
    const QString inputDir = parser.value(u"input"_s);

    // The timer starts before the optional download, so the reported time includes it.
    QElapsedTimer timer;
    timer.start();
    std::optional<QString> tradeDir;
    if (parser.isSet(u"download"_s)) {
        tradeDir = parser.value(u"download"_s);
        // On a failed download, nothing is read and no file is written.
        if (!TradeDownload::saveExports(*tradeDir, err))
            return Failed;
    }

    out << u"Reading game data from %1\n"_s.arg(QDir::toNativeSeparators(inputDir));
    // Flushed so the message appears before the long read and generation step.
    out.flush();
    DatabaseGenerator::Database db;
    QString repoeVersion;
    try {
        // Reading and generation share one try block, so an Error from either is reported the same
        // way.
        const GameDataInputs inputs = GameDataInput::read(inputDir, tradeDir);
        // The version is copied out because inputs only lives inside the try block.
        repoeVersion = inputs.repoeVersion;
        db = DatabaseGenerator::generate(inputs);
    } catch (const Error &e) {
        err << u"tessivar-datagen: %1\n"_s.arg(e.description());
        // The hint is added only when the input path is not a directory at all, not for a bad file
        // inside a valid one.
        if (!QFileInfo(inputDir).isDir())
            err << u"Point --input at a copy of the game data (trade-api/, repoe/, pob-derived/).\n"_s;
        return Failed;
    }
    // writeDatabase reports failure by returning a non-empty message rather than by throwing.
    if (const QString error = IndexWriter::writeDatabase(outputDir, db.itemsNdjson, db.statsNdjson);
        !error.isEmpty()) {
        err << u"tessivar-datagen: "_s << error << u'\n';
        return Failed;
    }

    out << u"Game export version %1\n"_s.arg(repoeVersion);
    db.report.print(out, parser.isSet(u"verbose"_s));
    qint64 total = 0;
    out << u"Wrote %1:\n"_s.arg(QDir::toNativeSeparators(QDir(outputDir).absolutePath()));
    for (const char *name : fileNames) {
        const qint64 size = QFileInfo(outputDir + u'/' + QString::fromLatin1(name)).size();
        total += size;
        // The negative field width left-aligns the name in 24 columns. The C locale keeps the size
        // text the same whatever the user's locale.
        out << u"  %1 %2\n"_s.arg(QString::fromLatin1(name), -24).arg(QLocale::c().formattedDataSize(size));
    }
    out << u"  %1 in %2 s\n"_s.arg(QLocale::c().formattedDataSize(total))
               .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1);
    return Ok;
}
