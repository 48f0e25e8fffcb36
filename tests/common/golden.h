// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QByteArray>
#include <QString>

/**
 * Compares output with the golden file at path. On a mismatch the output is written beside
 * it as "<path>.actual" and the test fails with a command to diff the two; on a match a
 * stale ".actual" file is removed.
 */
void expectGolden(const QString &path, const QByteArray &actual);
