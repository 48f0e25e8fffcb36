// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "fuzzsupport.h"

#include "common/testitems.h"
#include "data/poedatabase.h"
#include "platform/error.h"

#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace FuzzSupport {

namespace {
// Loads from TESSIVAR_FUZZ_DATA_DIR when it is set and not empty. Otherwise it writes the fixture
// database into a temporary directory and loads that. Any failure ends the process with status 1.
PoEDatabase loadOnce()
{
    // The loader's info line would be printed for every run of the database target.
    QLoggingCategory::setFilterRules(QStringLiteral("org.tessivar.*=false"));
    PoEDatabase db;
    try {
        const QString root = qEnvironmentVariable("TESSIVAR_FUZZ_DATA_DIR");
        if (!root.isEmpty()) {
            db.load(root);
            return db;
        }
        // The temporary directory is removed when this function returns, after load() has run on
        // it.
        QTemporaryDir dir;
        const QString error = TestItems::writeFixtureDatabase(dir.path());
        if (!error.isEmpty()) {
            std::fprintf(stderr, "cannot write the fixture database: %s\n", qPrintable(error));
            std::exit(1);
        }
        db.load(dir.path());
    } catch (const Error &e) {
        std::fprintf(stderr, "cannot load the game database: %s\n", qPrintable(e.description()));
        std::exit(1);
    }
    return db;
}
} // namespace

const PoEDatabase &database()
{
    // A function-local static: the first call loads the database and every later call gets the
    // same one. C++ runs that first initialisation once, even across threads.
    static const PoEDatabase db = loadOnce();
    return db;
}

void roundTripFailed(const char *what, const QByteArray &first, const QByteArray &second)
{
    std::fprintf(stderr, "%s does not read back the same from its JSON.\nwritten:   %s\nread back: %s\n",
                 what, first.constData(), second.constData());
    // Uses abort() rather than exit() so that the fuzzer, or the seed replay's SIGABRT handler,
    // treats this as a finding.
    std::abort();
}

} // namespace FuzzSupport
