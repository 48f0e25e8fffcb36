// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
pragma ComponentBehavior: Bound

import QtQuick
import Tessivar.Views

// The counted prices on one scale: a mark per seller at its place between the lowest and the
// highest price (0 to 1), and the typical price as a taller mark in the accent colour.
Item {
    id: root

    property var marks: []
    property real typicalMark: 0.5

    // The marks' centres stay inside, so the ends are drawn whole.
    readonly property real inset: 2

    function xOf(position: real): real {
        return root.inset + position * (root.width - 2 * root.inset);
    }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: root.inset
        width: root.width - 2 * root.inset
        height: 1
        color: Qt.alpha(Theme.primaryText, 0.25)
    }
    Repeater {
        model: root.marks
        delegate: Rectangle {
            required property real modelData
            x: root.xOf(modelData) - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 2
            height: 8
            radius: 1
            color: Qt.alpha(Theme.primaryText, 0.6)
        }
    }
    Rectangle {
        objectName: "typicalMark"
        x: root.xOf(root.typicalMark) - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 3
        height: root.height
        radius: 1.5
        color: Theme.accent
    }
}
