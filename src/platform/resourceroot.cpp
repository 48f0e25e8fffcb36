// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/resourceroot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QString ResourceRoot::defaultRoot()
{
    const QString fromEnv = qEnvironmentVariable("TESSIVAR_DATA_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;

    const QString exeDir =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    if (QFileInfo(exeDir + u"/Resources"_s).isDir())
        return exeDir;

    const QString installed = QString::fromUtf8(TESSIVAR_INSTALL_DATADIR);
    if (QFileInfo(installed).isDir())
        return installed;

    return exeDir;
}
