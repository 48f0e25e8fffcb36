// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#ifdef TESSIVAR_TEST_GUI
#include <QGuiApplication>
#else
#include <QCoreApplication>
#endif
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("TZ", "UTC");
    QStandardPaths::setTestModeEnabled(true);
#ifdef TESSIVAR_TEST_GUI
    // Tests never need a real display; the offscreen platform keeps the clipboard in-process.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
