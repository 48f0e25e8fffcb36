// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/cli/clicommon.h"
#include "app/cli/commands.h"

using namespace Qt::StringLiterals;

int runParse(const QStringList &arguments)
{
    Q_UNUSED(arguments);
    Cli::err() << u"tessivar-cli: \"parse\" is not available in this build yet\n"_s;
    return Cli::Usage;
}
