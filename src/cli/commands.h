// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QStringList>

// One function per command of tessivar-cli. Each gets its arguments without the program
// and command names and returns the process's exit code (see Cli::ExitCode).
int runParse(const QStringList &arguments);
int runSetup(const QStringList &arguments);
int runQuery(const QStringList &arguments);
int runPrice(const QStringList &arguments);
int runLeagues(const QStringList &arguments);
/** The copied item beside one listing of a fetch answer saved from the trade service. */
int runCompare(const QStringList &arguments);
/** Watches the clipboard; needs a display, so it creates its own GUI application. */
int runWatch(int argc, char **argv);
