// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import Tessivar.Views

// One row of the comparison: your item's line on the left, the seller's on the right, each
// in its modifier colour with its kind as a badge, and the difference of their numbers as
// a tag at the right end. The two cells share the width equally and keep one height.
Rectangle {
    id: row

    required property int index
    required property var leftText
    required property var leftColor
    required property var leftBadge
    required property var rightText
    required property var rightColor
    required property var rightBadge
    required property var diffPercent
    required property var diffColor
    required property bool isAlternate

    readonly property real cellWidth: (width - 1) / 2

    implicitHeight: Math.max(26, left.implicitHeight + 8, right.implicitHeight + 8)
    color: hover.hovered ? Qt.alpha(Theme.accent, 0.2)
                         : row.isAlternate ? Theme.alternateBackground : "transparent"

    HoverHandler {
        id: hover
    }

    component Badge: Rectangle {
        id: badge
        property alias text: label.text
        implicitWidth: label.implicitWidth + 8
        implicitHeight: label.implicitHeight + 4
        radius: 4
        color: Qt.alpha(Theme.secondaryText, 0.15)
        Text {
            id: label
            anchors.centerIn: parent
            font: Theme.oldFenris(9, Font.Bold)
            color: Theme.secondaryText
        }
    }

    // One cell's line: the text, at most two lines, then its badge; room kept at the right
    // end for the difference tag.
    component Side: Item {
        id: side
        property var text
        property var textColor
        property var badge
        property real reserved: 0

        readonly property bool hasText: text !== null && text !== undefined
        readonly property bool hasBadge: badge !== null && badge !== undefined

        implicitHeight: Math.max(line.visible ? line.height : 0, tag.visible ? tag.height : 0)

        Text {
            id: line
            visible: side.hasText
            width: Math.max(0, Math.min(implicitWidth, side.width - side.reserved - (tag.visible ? tag.width + 6 : 0)))
            anchors.verticalCenter: parent.verticalCenter
            text: side.hasText ? side.text : ""
            color: Theme.compareColor(side.textColor)
            font: Theme.oldFenris(13)
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Badge {
            id: tag
            visible: side.hasBadge
            x: line.visible ? line.width + 6 : 0
            anchors.verticalCenter: parent.verticalCenter
            text: side.hasBadge ? side.badge : ""
        }
    }

    Side {
        id: left
        objectName: "leftCell"
        x: 12
        width: row.cellWidth - 24
        anchors.verticalCenter: parent.verticalCenter
        text: row.leftText
        textColor: row.leftColor
        badge: row.leftBadge
    }
    Rectangle {
        x: row.cellWidth
        width: 1
        height: row.height
        color: Qt.alpha(Theme.primaryText, 0.12)
    }
    Side {
        id: right
        objectName: "rightCell"
        x: row.cellWidth + 1 + 12
        width: row.cellWidth - 24
        anchors.verticalCenter: parent.verticalCenter
        text: row.rightText
        textColor: row.rightColor
        badge: row.rightBadge
        reserved: diffTag.visible ? diffTag.width + 8 : 0
    }
    Rectangle {
        id: diffTag
        objectName: "diffTag"
        readonly property color tint: Theme.compareColor(row.diffColor)
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: row.diffPercent !== null && row.diffPercent !== undefined
        implicitWidth: diff.implicitWidth + 12
        implicitHeight: diff.implicitHeight + 4
        radius: height / 2
        color: Qt.alpha(tint, 0.15)
        border.width: 1
        border.color: Qt.alpha(tint, 0.3)
        Text {
            id: diff
            anchors.centerIn: parent
            text: diffTag.visible ? row.diffPercent : ""
            font: Theme.oldFenris(11, Font.Bold)
            color: diffTag.tint
        }
    }
}
