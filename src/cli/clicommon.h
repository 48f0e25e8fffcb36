// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "item/itemparser.h"
#include "parsing/parseditem.h"

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

class PoEDatabase;

/** What the commands of tessivar-cli share: exit codes, options, input and the game data. */
namespace Cli {

enum ExitCode
{
    Ok = 0,
    Usage = 2,
    NotAnItem = 3,
    DataUnavailable = 4,
    TradeServiceError = 5,
};

QTextStream &out();
QTextStream &err();

/** Adds --help and --data-dir to a command's parser. */
void addCommonOptions(QCommandLineParser &parser);

/**
 * Parses a command's arguments. On a usage error prints it with the command's help and
 * returns Usage; on --help prints the help and returns Ok; otherwise nullopt (go on).
 */
std::optional<int> parseArguments(QCommandLineParser &parser, const QString &command,
                                  const QStringList &arguments);

/**
 * Loads the program's game database (PoEDatabase::shared()) from --data-dir or the default
 * location and returns it; nullptr after printing the error when it cannot be loaded.
 */
const PoEDatabase *loadDatabase(const QCommandLineParser &parser);

/** One item text given to a command, with where it came from. */
struct InputText
{
    QString where; // the file's path, or "standard input"
    QString text;  // decoded as UTF-8 (invalid bytes become U+FFFD)
    /** Longer than any item (ItemTextLimit): read no further than needed to tell. */
    bool isTooLong = false;
};

/**
 * The texts to work on: each file's, or standard input's when there are no files. nullopt
 * after printing the error when a file cannot be read.
 */
std::optional<QList<InputText>> readInputs(const QStringList &files);

/**
 * The item in an input, or nullopt after saying on standard error why it is not one (too
 * long to be an item, or not an item's text).
 */
std::optional<ParsedItem> parseInput(const ItemParser &parser, const InputText &input,
                                     const QString &command);

/** Says on standard error that the text from `where` is not an item, and why. */
void printNotAnItem(const QString &command, const QString &where);

} // namespace Cli
