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
        // Why the game's copies cannot be seen on this desktop, and what to do about it.
        Text {
            objectName: "clipboardNotice"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text.length > 0
            topPadding: 12
            width: Math.min(implicitWidth, root.width - 32)
            text: AppViewModel.clipboardNotice
            font: Theme.oldFenris(14)
            color: Theme.secondaryText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        // The update banner sits 16 points below the hint while an update is available.
        UpdateBanner {
            objectName: "updateBanner"
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 16
        }
    }
}
