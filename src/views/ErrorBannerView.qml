// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Layouts
import Tessivar.Views

// The last search's message, with a button that dismisses it.
Rectangle {
    id: root

    implicitHeight: row.implicitHeight + 24
    radius: 8
    color: Qt.alpha(Theme.red, 0.15)
    border.width: 1
    border.color: Qt.alpha(Theme.red, 0.3)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        SymbolIcon {
            name: "exclamationmark.triangle.fill"
            size: 16
            color: Theme.yellow
        }
        Text {
            objectName: "errorMessage"
            Layout.fillWidth: true
            text: AppViewModel.errorMessage ?? ""
            font: Theme.oldFenris(12)
            color: Theme.primaryText
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
        }
        PlainSymbolButton {
            objectName: "dismissError"
            symbol: "xmark.circle.fill"
            text: "Dismiss"
            symbolSize: 16
            onClicked: AppViewModel.errorMessage = null
        }
    }
}
