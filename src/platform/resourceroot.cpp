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

    // Installed: share/tessivar beside bin/, wherever the tree was put (a package, a prefix of
    // the player's choosing, a folder it was unpacked into).
    const QString installed =
        QDir::cleanPath(exeDir + u'/' + QString::fromUtf8(TESSIVAR_DATADIR_FROM_BINDIR));
    if (QFileInfo(installed + u"/Resources"_s).isDir())
        return installed;

    return exeDir;
}
