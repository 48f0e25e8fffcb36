// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import Tessivar.Views

// A switch of the filter panel, drawn like the modifier rows' boxes so that they read the
// same in light and dark: a filled accent box when on, an outline when off.
CheckBox {
    id: control

    font: Theme.oldFenris(12)
    spacing: 6
    leftPadding: 2
    topPadding: 3
    bottomPadding: 3

    indicator: SymbolIcon {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        name: control.checked ? "checkmark.square.fill" : "square"
        size: 14
        color: control.checked ? Theme.accent : Theme.secondaryText
    }
    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: Theme.primaryText
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 4
        color: control.visualFocus ? Qt.alpha(Theme.accent, 0.16)
                                   : control.hovered ? Qt.alpha(Theme.primaryText, 0.06) : "transparent"
        border.width: control.visualFocus ? 1 : 0
        border.color: Theme.accent
    }
}
