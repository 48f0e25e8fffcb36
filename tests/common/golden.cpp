// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/golden.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

void expectGolden(const QString &path, const QByteArray &actual)
{
    QFile expectedFile(path);
    // A missing golden file reads as empty, so a first run fails and leaves its output as the
    // .actual file, ready to be copied in.
    const QByteArray expected =
        expectedFile.open(QIODevice::ReadOnly) ? expectedFile.readAll() : QByteArray();
    QFile actualFile(path + u".actual"_s);
    if (expected == actual) {
        actualFile.remove();
        return;
    }
    // If the .actual file cannot be written, the failure is still reported and names the path it
    // tried.
    if (actualFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        actualFile.write(actual);
    ADD_FAILURE() << "output differs from " << path.toStdString() << "\nactual output written to "
                  << actualFile.fileName().toStdString() << "; compare with: diff <(jq . "
                  << path.toStdString() << ") <(jq . " << actualFile.fileName().toStdString() << ")";
}
