// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

/**
 * How the database fuzz target reads one input as the game database's files. The first byte
 * chooses: even, the rest is the items file alone, and the target builds the other files from
 * it (so that look-ups reach the mutated records); odd, the rest holds the six files as they
 * are, cut at "\n@@\n".
 */
namespace DatabaseInput {

/** The database's files, in the order an input of all six holds them: the items file first. */
const QStringList &fileNames();

/** The files an input stands for: the items file alone, or all six (the missing ones empty). */
QList<QByteArrayView> files(QByteArrayView input);

/** The target's seeds, by file name: the tests' fixture database as its items alone and as its six files. */
QList<std::pair<QString, QByteArray>> fixtureSeeds();

} // namespace DatabaseInput
