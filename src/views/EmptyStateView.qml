// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import Tessivar.Views

// The waiting screen before the first item.
Item {
    id: root

    ContentState {
        id: rules
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 32)
        spacing: 0

        Text {
            objectName: "waitingTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Waiting for item..."
            font: Theme.oldFenris(24)
            color: Theme.secondaryText
        }
        Item {
            width: 1
            height: 4
        }
        Text {
            objectName: "waitingHint"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, root.width - 32)
            text: rules.waitingHint
            font: Theme.oldFenris(16)
            color: Theme.tertiaryText
            elide: Text.ElideRight
        }
        // The update banner sits 16 points below the hint while an update is available.
        UpdateBanner {
            objectName: "updateBanner"
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 16
        }
    }
}
