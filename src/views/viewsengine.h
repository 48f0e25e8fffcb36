// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>

class QQmlApplicationEngine;
class QQmlNetworkAccessManagerFactory;
class QQuickWindow;

/** Loading the views into a QML engine, the same way for the window program, its screenshots and tests. */
namespace ViewsEngine {
/** The address of a file of the views' module ("Main.qml"). */
QString fileUrl(const QString &fileName);
/**
 * Loads the main window (not shown yet) with the given picture loader (not owned; it must
 * outlive the engine). nullptr when it failed; the engine's warnings say why.
 */
QQuickWindow *loadMainWindow(QQmlApplicationEngine &engine, QQmlNetworkAccessManagerFactory *pictures);
} // namespace ViewsEngine
