// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import Tessivar.Views

// What the listings say the item is worth, on one line above the table: the typical price,
// how many sellers it rests on and their range, "Few sellers" when they are few, and a strip
// of the counted prices. Hovering tells how it was found. Nothing when no listing counted.
Item {
    id: root

    readonly property PriceSummaryState summary: AppViewModel.summary
    readonly property var divineIcon: CurrencyIcons.lookup("divine")

    objectName: "priceSummary"
    visible: root.summary.hasSummary
    implicitHeight: visible ? 30 : 0

    // Anchored rather than laid out: the text keeps its whole width until the strip needs the room.
    RemoteIcon {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        source: root.divineIcon.source
        placeholder: Component {
            SymbolIcon {
                name: "coins"
                size: 15
                color: Theme.secondaryText
            }
        }
    }
    Text {
        id: line
        objectName: "summaryText"
        anchors.left: icon.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, strip.x - x - 12 - (caveat.visible ? caveat.implicitWidth + 6 : 0))
        text: root.summary.text
        font: Theme.oldFenris(13, Font.Bold)
        color: Theme.primaryText
        elide: Text.ElideRight
    }
    Text {
        id: caveat
        objectName: "summaryCaveat"
        anchors.left: line.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        visible: text.length > 0
        text: root.summary.caveat
        font: Theme.oldFenris(11, Font.DemiBold)
        color: Theme.orange
    }
    PriceStrip {
        id: strip
        objectName: "summaryStrip"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(140, root.width / 4)
        height: 16
        marks: root.summary.marks
        typicalMark: root.summary.typicalMark
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    ToolTip.visible: hover.containsMouse
    ToolTip.delay: 300
    ToolTip.text: root.summary.explanation
}
