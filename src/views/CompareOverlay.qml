// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import Tessivar.Views

// The place of the compare overlay, drawn over everything while a listing is being compared.
// Until the overlay's own views replace this file it only dims the window, and a click or
// Escape closes it.
Rectangle {
    objectName: "compareOverlay"
    color: Qt.rgba(0, 0, 0, 0.35)
    focus: true

    MouseArea {
        anchors.fill: parent
        onClicked: AppViewModel.closeCompare()
    }
    Keys.onEscapePressed: AppViewModel.closeCompare()
}
