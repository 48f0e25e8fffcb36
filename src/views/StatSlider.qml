// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessivar.Views

// The share of a value that becomes its minimum, 50 % to 100 % in steps of 5 %, with its
// label. Each move is reported; the model puts the value on its step and recomputes the
// minimum.
RowLayout {
    id: control

    property string name
    property real percentage: 0.8
    property string percentText

    signal moved(real value)

    spacing: 6

    Slider {
        objectName: control.name + "Slider"
        Layout.preferredWidth: 130
        implicitHeight: 22
        from: 0.5
        to: 1.0
        stepSize: 0.05
        snapMode: Slider.SnapAlways
        value: control.percentage
        Accessible.name: "Minimum as a share of the value"
        onMoved: control.moved(value)
    }
    Text {
        objectName: control.name + "Percent"
        Layout.preferredWidth: 30
        text: control.percentText
        font: Theme.oldFenris(10)
        color: Theme.secondaryText
        horizontalAlignment: Text.AlignRight
    }
}
