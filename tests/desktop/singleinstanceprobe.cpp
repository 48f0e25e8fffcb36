// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// A second program start for the single-instance tests:
//   singleinstance-probe FOLDER start   claims; prints the outcome; exits 0 when it raised the
//                                       running copy, 10 when it became the running copy, 1 on failure
//   singleinstance-probe FOLDER crash   claims, then ends at once as a crash would, leaving its
//                                       lock and socket behind
#include "desktop/singleinstance.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    SingleInstance instance(args.at(1));
    const SingleInstance::Outcome outcome = instance.claim();
    const char *names[] = {"primary", "raisedOther", "failed"};
    std::printf("%s\n", names[int(outcome)]);
    std::fflush(stdout);
    if (args.at(2) == QLatin1StringView("crash"))
        std::_Exit(outcome == SingleInstance::Outcome::primary ? 0 : 1);
    switch (outcome) {
    case SingleInstance::Outcome::raisedOther:
        return 0;
    case SingleInstance::Outcome::primary:
        return 10;
    case SingleInstance::Outcome::failed:
        break;
    }
    return 1;
}
