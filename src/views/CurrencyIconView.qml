// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import Tessivar.Views

// A price's currency: its picture from the game data, with the currency's name as help; the
// currency id as text when the game data has no loadable picture for it, or it fails to load.
Item {
    id: root

    property string currencyId
    readonly property var entry: CurrencyIcons.lookup(currencyId)
    readonly property bool showsText: String(root.entry.source).length === 0 || image.status === Image.Error

    implicitWidth: showsText ? fallback.implicitWidth : 16
    implicitHeight: 16

    Image {
        id: image
        anchors.fill: parent
        source: root.entry.source
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 32
        sourceSize.height: 32
        visible: status === Image.Ready
    }
    BusyIndicator {
        anchors.fill: parent
        running: image.status === Image.Loading
        visible: running
    }
    Text {
        id: fallback
        objectName: "currencyText"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.showsText
        text: root.currencyId
        font: Theme.oldFenris(11, Font.DemiBold)
        color: Theme.secondaryText
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    ToolTip.visible: hover.containsMouse && root.entry.name.length > 0
    ToolTip.text: root.entry.name
}
