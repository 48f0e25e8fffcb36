// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import Tessivar.Views

// "iLvl 84", "Quality +20%": a title and a value on a small plate.
Rectangle {
    id: root

    property string title
    property string value

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 8
    radius: 4
    color: Theme.headerBackground
    border.width: 1
    border.color: Qt.alpha(Theme.primaryText, 0.12)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        Text {
            text: root.title
            font: Theme.oldFenris(10)
            color: Theme.secondaryText
        }
        Text {
            text: root.value
            font: Theme.oldFenris(10, Font.Medium)
            color: Theme.primaryText
        }
    }
}
