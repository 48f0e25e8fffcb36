// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace Cli {

/**
 * The shared body of the commands that turn item texts into JSON ("parse", "setup"):
 * reads the files (standard input without any), loads the game data and prints one JSON
 * document per text, in the order of the files. A text that is not an item prints "null"
 * on its line, a one-line message on standard error, and makes the exit code NotAnItem.
 */
int runItemCommand(const QString &command, const QString &description, const QStringList &arguments,
                   const std::function<QByteArray(const ParsedItem &)> &toJson);

} // namespace Cli
