// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/cli/clicommon.h"
#include "app/cli/commands.h"

using namespace Qt::StringLiterals;

int runWatch(int argc, char **argv)
{
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    Cli::err() << u"tessivar-cli: \"watch\" is not available in this build yet\n"_s;
    Cli::err().flush();
    return Cli::Usage;
}
