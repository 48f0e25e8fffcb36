// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class PoEDatabase;

namespace Cli {

/**
 * The shared body of the commands that turn item texts into JSON ("parse", "setup"):
 * reads the files (standard input without any), loads the game data and prints one JSON
 * document per text, in the order of the files. A text that is not an item prints "null"
 * on its line, a one-line message on standard error, and makes the exit code NotAnItem.
 *
 * A command with options of its own passes them in extraOptions and reads them in
 * readOptions, which runs before any input is read and returns an exit code to stop.
 */
int runItemCommand(const QString &command, const QString &description, const QStringList &arguments,
                   const std::function<QByteArray(const PoEDatabase &, const ParsedItem &)> &toJson,
                   const QList<QCommandLineOption> &extraOptions = {},
                   const std::function<std::optional<int>(const QCommandLineParser &)> &readOptions = {});

} // namespace Cli
