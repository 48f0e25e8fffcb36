// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "cli/clicommon.h"

#include "data/poedatabase.h"
#include "parsing/itemtextlimit.h"

#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace Cli {

QTextStream &out()
{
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

namespace {
// Reads no more than an item text can take, plus one byte to tell that there is more.
InputText readBounded(QFile &file, const QString &where)
{
    // A pipe gives its bytes in pieces: read until the end or one byte past the limit. The
    // pieces are small, as items are: a buffer of the whole limit for every read would make
    // the heap grow and shrink around every item.
    constexpr qint64 piece = 16 * 1024;
    QByteArray bytes;
    while (bytes.size() <= ItemTextLimit::maxUtf8Bytes) {
        const QByteArray more = file.read(qMin(piece, ItemTextLimit::maxUtf8Bytes + 1 - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    InputText input{where, QString::fromUtf8(bytes)};
    input.isTooLong = bytes.size() > ItemTextLimit::maxUtf8Bytes || ItemTextLimit::exceeds(input.text);
    return input;
}
} // namespace

std::optional<QList<InputText>> readInputs(const QStringList &files)
{
    QList<InputText> inputs;
    if (files.isEmpty()) {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly)) {
            err() << u"tessivar-cli: could not read standard input\n"_s;
            err().flush();
            return std::nullopt;
        }
        inputs.append(readBounded(in, u"standard input"_s));
        return inputs;
    }
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            err() << u"tessivar-cli: could not read %1: %2\n"_s.arg(path, file.errorString());
            err().flush();
            return std::nullopt;
        }
        inputs.append(readBounded(file, path));
    }
    return inputs;
}

std::optional<ParsedItem> parseInput(const ItemParser &parser, const InputText &input, const QString &command)
{
    if (input.isTooLong) {
        err() << u"tessivar-cli %1: %2 is too long to be a Path of Exile item (more than %3 characters)\n"_s
                     .arg(command, input.where)
                     .arg(ItemTextLimit::maxLength);
        err().flush();
        return std::nullopt;
    }
    std::optional<ParsedItem> item = parser.parse(input.text);
    if (!item)
        printNotAnItem(command, input.where);
    return item;
}

void printNotAnItem(const QString &command, const QString &where)
{
    err()
        << u"tessivar-cli %1: %2 is not a Path of Exile item (its first line must begin with \"Item Class: \")\n"_s
               .arg(command, where);
    err().flush();
}

} // namespace Cli
