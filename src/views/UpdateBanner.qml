// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick

// The place of the "New Update Available (...)" banner on the waiting screen. It takes no
// room until the updater says an update is available; the updater fills it in.
Item {
    property real topPadding: 0

    implicitWidth: 0
    implicitHeight: 0
    visible: false
}
