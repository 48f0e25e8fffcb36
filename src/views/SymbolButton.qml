// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import Tessivar.Views

// An icon-only button: a symbol, hover help, and the label text for accessibility.
Button {
    id: control

    property string symbol
    property string help
    property real symbolSize: 16
    property color symbolColor: Theme.primaryText

    implicitWidth: Math.max(implicitHeight, 30)
    padding: 4
    focusPolicy: Qt.TabFocus
    Accessible.name: text
    display: AbstractButton.IconOnly
    contentItem: SymbolIcon {
        name: control.symbol
        size: control.symbolSize
        color: control.highlighted ? Theme.accent : control.symbolColor
        opacity: control.enabled ? 1 : 0.4
    }
    ToolTip.visible: hovered && help.length > 0
    ToolTip.delay: 600
    ToolTip.text: help
}
