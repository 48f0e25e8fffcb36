// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import Tessivar.Views

// "Corrupted", "Mirrored", "Unidentified": the word in its colour on a tint of it.
Rectangle {
    id: root

    property string text
    property color tint

    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 6
    radius: 4
    color: Qt.alpha(tint, 0.2)

    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        font: Theme.oldFenris(10)
        color: root.tint
    }
}
