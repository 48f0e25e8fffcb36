// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Layouts
import Tessivar.Views

// The heading of one section of the filter panel, with a hairline under it.
ColumnLayout {
    id: header

    property alias text: title.text

    Layout.fillWidth: true
    Layout.topMargin: 8
    spacing: 3

    Text {
        id: title
        objectName: "sectionTitle"
        Layout.fillWidth: true
        font: Theme.oldFenris(10, Font.Bold)
        color: Theme.secondaryText
        elide: Text.ElideRight
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Qt.alpha(Theme.primaryText, 0.1)
    }
}
