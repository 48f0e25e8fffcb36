// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include <QtQml/qqmlextensionplugin.h>

// The views' QML module, linked statically into the tests.
Q_IMPORT_QML_PLUGIN(Tessivar_ViewsPlugin)
