// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "common/processrun.h"

#include <QProcess>

#include <gtest/gtest.h>

ProcessRun runProcess(const QString &program, const QStringList &arguments, const QByteArray &input,
                      const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForStarted()) << program.toStdString();
    process.write(input);
    // Closing the input gives the program end of file, so a program that reads standard input to
    // its end can finish.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    // A crash gives -1 in place of an exit code. Both outputs are read whole, after the end.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}
