// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessivar.Views

// One matched stat of the item: the heading of its modifier above the first line of it, the
// switch with the line in the colour of its kind, and while it is on, the roll's bounds and
// the slider of its minimum. Space on the focused switch toggles it.
ColumnLayout {
    id: row

    required property var model
    required property int index

    readonly property bool isOn: row.model.enabled

    Layout.fillWidth: true
    visible: !row.model.isHidden
    spacing: 4

    PanelSectionHeader {
        visible: row.model.startsSection
        text: row.model.sectionTitle
    }
    AbstractButton {
        id: toggle
        objectName: "modifierRow" + row.index
        Layout.fillWidth: true
        topPadding: 4
        bottomPadding: 4
        leftPadding: 2
        rightPadding: 2
        focusPolicy: Qt.StrongFocus
        checkable: false
        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: row.isOn
        Accessible.name: row.model.text
        onClicked: row.model.enabled = !row.isOn

        contentItem: RowLayout {
            spacing: 6
            SymbolIcon {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 2
                name: row.isOn ? "checkmark.square.fill" : "square"
                size: 14
                color: row.isOn ? Theme.accent : Theme.secondaryText
            }
            Text {
                objectName: "modifierText"
                Layout.fillWidth: true
                text: row.model.text
                wrapMode: Text.Wrap
                font: Theme.oldFenris(12)
                color: row.isOn ? Theme.modifierText(row.model.modifierType) : Theme.secondaryText
            }
        }
        background: Rectangle {
            radius: 4
            color: toggle.visualFocus ? Qt.alpha(Theme.accent, 0.16)
                                      : toggle.hovered ? Qt.alpha(Theme.primaryText, 0.06) : "transparent"
            border.width: toggle.visualFocus ? 1 : 0
            border.color: Theme.accent
        }
    }
    // The bounds, and the slider beside them where the width allows, else below.
    Flow {
        Layout.leftMargin: 22
        Layout.fillWidth: true
        visible: row.model.showsBounds
        spacing: 10

        BoundFields {
            name: "stat" + row.index
            minText: row.model.minText
            maxText: row.model.maxText
            onMinEdited: text => row.model.minText = text
            onMaxEdited: text => row.model.maxText = text
        }
        StatSlider {
            name: "stat" + row.index
            percentage: row.model.minRollPercentage
            percentText: row.model.percentText
            onMoved: value => row.model.minRollPercentage = value
        }
    }
}
