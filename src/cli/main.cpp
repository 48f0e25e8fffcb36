// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// tessivar-cli: Tessivar's price checks without a window.
#include "cli/clicommon.h"
#include "cli/commands.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {
// name is matched exactly against the first argument, synopsis is printed verbatim in the usage
// text, and a null run marks a command that is listed but dispatched elsewhere.
struct Command
{
    const char *name;
    const char *synopsis;
    int (*run)(const QStringList &arguments);
};

// The commands appear in the usage text in this order. "watch" has no run function because main
// sends it to runWatch before any application object exists; the dispatch loop skips entries
// without one.
const Command commands[] = {
    {"parse", "parse [FILE...]             the copied item as JSON", runParse},
    {"setup", "setup [FILE...]             the item's default search set-up as JSON", runSetup},
    {"query", "query [FILE...] [OPTIONS]   the search body the first search sends", runQuery},
    {"price", "price [FILE...] --league L  search the trade service and print the prices", runPrice},
    {"leagues", "leagues [--json]            the leagues you can search in", runLeagues},
    {"compare",
     "compare [FILE] --listing ANSWER [--index N]\n"
     "                              the item beside a listing of a saved fetch answer",
     runCompare},
    {"watch", "watch --league L            watch the clipboard and price every copied item", nullptr},
};

// Takes the stream as a parameter so the same text can go to standard output for a requested help
// (exit 0) and to standard error after a mistake (exit 2).
void printUsage(QTextStream &stream)
{
    stream << u"Usage: tessivar-cli COMMAND [OPTIONS]\n\n"
              u"Price-checks Path of Exile items from the text the game copies (Ctrl+C on an item).\n"
              u"FILE is an item text; without one the text is read from standard input.\n\n"
              u"Commands:\n"_s;
    for (const Command &command : commands)
        stream << u"  "_s << QString::fromLatin1(command.synopsis) << u'\n';
    stream << u"\nCommon options:\n"
              u"  --data-dir DIR   read the game data from DIR\n"
              u"  --help           help for a command (tessivar-cli COMMAND --help)\n\n"
              u"The trade service's address comes from TESSIVAR_TRADE_API_URL when it is set.\n"
              u"Exit codes: 0 ok, 2 usage, 3 not an item, 4 game data could not be loaded,\n"
              u"            5 trade service error.\n"_s;
    stream.flush();
}
} // namespace

int main(int argc, char **argv)
{
    // This is tested on the raw argv before QCoreApplication is constructed, because runWatch
    // creates its own GUI application in its place.
    if (argc >= 2 && std::strcmp(argv[1], "watch") == 0)
        return runWatch(argc, argv);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"tessivar-cli"_s);
    // Info lines are diagnostics (a fetch logs its whole answer); QT_LOGGING_RULES can show them.
    QLoggingCategory::setFilterRules(u"org.tessivar.*.info=false"_s);
    QStringList arguments = QCoreApplication::arguments();
    // Drops the program's name. takeFirst below removes the command's name, so each run function
    // receives only its own arguments.
    arguments.removeFirst();

    // Running with no command prints the usage on standard error and exits with 2.
    if (arguments.isEmpty()) {
        printUsage(Cli::err());
        return Cli::Usage;
    }
    const QString name = arguments.takeFirst();
    if (name == u"--help" || name == u"-h" || name == u"help") {
        printUsage(Cli::out());
        return Cli::Ok;
    }
    for (const Command &command : commands) {
        // The name must match exactly and case-sensitively; "Parse" falls through to the
        // unknown-command message.
        if (name == QLatin1StringView(command.name) && command.run)
            return command.run(arguments);
    }
    Cli::err() << u"tessivar-cli: unknown command \"%1\"\n\n"_s.arg(name);
    printUsage(Cli::err());
    return Cli::Usage;
}
