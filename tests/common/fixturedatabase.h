// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "data/poedatabase.h"

#include <QByteArrayList>
#include <QTemporaryDir>

/**
 * A small game database written from hand-written ndjson lines by the project's own
 * index writer, in a temporary directory that lives as long as this object.
 */
class FixtureDatabase
{
public:
    FixtureDatabase(const QByteArrayList &itemLines, const QByteArrayList &statLines);

    /** The directory holding the seven files. */
    QString path() const { return m_dir.path(); }
    /** Loads the files into a database of its own. */
    PoEDatabase load() const;

private:
    QTemporaryDir m_dir;
};
