// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/cli/clicommon.h"

#include "data/poedatabase.h"

#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace Cli {

// Helpers shared by the command-line commands: output and error streams, a parser set-up with help
// and a data-directory option, argument parsing that turns help or a usage error into an exit
// code, loading of the shared game database, and reading of item texts from files or standard
// input. Commands call addCommonOptions, then parseArguments, then loadDatabase and readInputs as
// they need them. Each failure writes its message to standard error and flushes it at once, so the
// message is out before the caller returns its exit code.
QTextStream &out()
{
    // A function-local static, made on the first call and shared by every caller; QTextStream
    // buffers its writes, so callers flush when they are done.
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

void addCommonOptions(QCommandLineParser &parser)
{
    parser.addHelpOption();
    parser.addOption({u"data-dir"_s, u"Read the game data from DIR."_s, u"DIR"_s});
}

// Returns an exit code when the command must stop now (Usage after a parse error, Ok after
// printing help, e.g. for {"--help"}), and nullopt when the command should go on.
std::optional<int> parseArguments(QCommandLineParser &parser, const QString &command,
                                  const QStringList &arguments)
{
    // QCommandLineParser expects the program name first.
    if (!parser.parse(QStringList{u"tessivar-cli "_s + command} + arguments)) {
        err() << u"tessivar-cli %1: %2\n"_s.arg(command, parser.errorText());
        err() << parser.helpText();
        err().flush();
        return Usage;
    }
    if (parser.isSet(u"help"_s)) {
        out() << parser.helpText();
        out().flush();
        return Ok;
    }
    return std::nullopt;
}

// Loads the process-wide shared database from --data-dir, or with no root when that option is
// absent; an Error thrown by load is printed and turned into nullptr.
const PoEDatabase *loadDatabase(const QCommandLineParser &parser)
{
    std::optional<QString> root;
    if (parser.isSet(u"data-dir"_s))
        root = parser.value(u"data-dir"_s);
    PoEDatabase &database = PoEDatabase::shared();
    try {
        database.load(root);
        return &database;
    } catch (const Error &e) {
        err() << u"tessivar-cli: could not load the game data: %1\n"_s.arg(e.description());
        err().flush();
        return nullptr;
    }
}

// With no files, all of standard input becomes a single text; otherwise each file becomes one
// text, in order. The first unreadable file ends the call with nullopt, so a partial list is never
// returned.
std::optional<QStringList> readInputs(const QStringList &files)
{
    QStringList texts;
    if (files.isEmpty()) {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly)) {
            err() << u"tessivar-cli: could not read standard input\n"_s;
            err().flush();
            return std::nullopt;
        }
        texts.append(QString::fromUtf8(in.readAll()));
        return texts;
    }
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            err() << u"tessivar-cli: could not read %1: %2\n"_s.arg(path, file.errorString());
            err().flush();
            return std::nullopt;
        }
        texts.append(QString::fromUtf8(file.readAll()));
    }
    return texts;
}

void printNotAnItem(const QString &command, const QString &where)
{
    err()
        << u"tessivar-cli %1: %2 is not a Path of Exile item (its first line must begin with \"Item Class: \")\n"_s
               .arg(command, where);
    err().flush();
}

} // namespace Cli
