// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// Writes the database fuzz target's seeds into a directory (scripts/run-fuzzers.sh):
//   tessivar-fuzz-database-seeds DIRECTORY
#include "databaseinput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Exactly one argument, the directory, is accepted; anything else is a usage error with status
    // 2, while failing to make or write gives status 1.
    if (arguments.size() != 2) {
        std::fputs("usage: tessivar-fuzz-database-seeds DIRECTORY\n", stderr);
        return 2;
    }
    const QDir dir(arguments.at(1));
    // mkpath creates the directory and any missing parents, and succeeds when it already exists.
    if (!dir.mkpath(u"."_s)) {
        std::fprintf(stderr, "tessivar-fuzz-database-seeds: cannot make %s\n", qPrintable(dir.path()));
        return 1;
    }
    for (const auto &[name, bytes] : DatabaseInput::fixtureSeeds()) {
        QFile file(dir.filePath(name));
        // Truncate so a seed left from an earlier run is overwritten whole; a short write counts
        // as a failure too.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "tessivar-fuzz-database-seeds: cannot write %s\n",
                         qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
