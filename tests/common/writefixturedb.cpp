// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// Writes the tests' small game database into a directory, so that tessivar-cli can be tried
// on the test items without the generated game data:
//   tessivar-fixture-db /tmp/db && tessivar-cli parse --data-dir /tmp/db tests/data/items/*.txt
#include "common/testitems.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: tessivar-fixture-db DIRECTORY\n", stderr);
        return 2;
    }
    const QString error = TestItems::writeFixtureDatabase(arguments.at(1));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "tessivar-fixture-db: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
