// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "cli/itemcommand.h"

#include "cli/clicommon.h"
#include "item/itemparser.h"

#include <QCommandLineParser>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace Cli {

// Steps run in a fixed order: arguments, then the command's own options, then the input files,
// then the game data. A bad option therefore exits before any file is read or any data is loaded.
int runItemCommand(const QString &command, const QString &description, const QStringList &arguments,
                   const std::function<QByteArray(const PoEDatabase &, const ParsedItem &)> &toJson,
                   const QList<QCommandLineOption> &extraOptions,
                   const std::function<std::optional<int>(const QCommandLineParser &)> &readOptions)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    addCommonOptions(parser);
    parser.addOptions(extraOptions);
    parser.addPositionalArgument(
        u"FILE"_s, u"Item texts as the game copies them; standard input when none."_s, u"[FILE...]"_s);
    if (const auto exit = parseArguments(parser, command, arguments))
        return *exit;
    if (readOptions) {
        if (const auto exit = readOptions(parser))
            return *exit;
    }

    const std::optional<QList<InputText>> inputs = readInputs(parser.positionalArguments());
    if (!inputs)
        return Usage;
    const PoEDatabase *database = loadDatabase(parser);
    if (!database)
        return DataUnavailable;

    // One parser is built from the loaded database and reused for every input.
    const ItemParser itemParser(*database);
    int exitCode = Ok;
    // Each input writes exactly one line, its JSON or "null", so output line N belongs to input N.
    // A text that is not an item does not stop the loop; it only leaves the exit code at
    // NotAnItem.
    for (const InputText &input : *inputs) {
        const std::optional<ParsedItem> item = parseInput(itemParser, input, command);
        if (item) {
            out() << QString::fromUtf8(toJson(*database, *item)) << u'\n';
            continue;
        }
        out() << u"null\n"_s;
        exitCode = NotAnItem;
    }
    // Both streams are flushed because failure messages on standard error are interleaved with the
    // "null" lines.
    out().flush();
    err().flush();
    return exitCode;
}

} // namespace Cli
