// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessivar.Views

// One item property filter: its switch with the item's value, and while it is on, its
// bounds and slider, indented under it.
ColumnLayout {
    id: row

    required property var model
    required property string filter
    required property string label
    required property bool checked
    required property bool showsFields
    required property bool hasMax
    required property bool hasSlider
    required property string minText
    required property string maxText
    required property var percentage
    required property string percentText
    required property bool decimals

    Layout.fillWidth: true
    spacing: 2

    PanelCheckBox {
        objectName: row.filter
        Layout.fillWidth: true
        text: row.label
        checked: row.checked
        onToggled: row.model.checked = checked
    }
    // The bounds, and the slider beside them where the width allows, else below.
    Flow {
        Layout.leftMargin: 22
        Layout.fillWidth: true
        visible: row.showsFields
        spacing: 10

        BoundFields {
            name: row.filter
            minText: row.minText
            maxText: row.maxText
            hasMax: row.hasMax
            decimals: row.decimals
            onMinEdited: text => row.model.minText = text
            onMaxEdited: text => row.model.maxText = text
        }
        StatSlider {
            visible: row.hasSlider
            name: row.filter
            percentage: row.percentage ?? 0.8
            percentText: row.percentText
            onMoved: value => row.model.percentage = value
        }
    }
}
