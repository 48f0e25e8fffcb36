// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import Tessivar.Views

// A borderless symbol button (the banner's dismiss, a row's compare, the corner buttons).
AbstractButton {
    id: control

    property string symbol
    property string help
    property real symbolSize: 14
    property color symbolColor: Theme.secondaryText

    implicitWidth: symbolSize + 8
    implicitHeight: symbolSize + 8
    focusPolicy: Qt.NoFocus
    Accessible.name: text
    contentItem: SymbolIcon {
        name: control.symbol
        size: control.symbolSize
        color: control.symbolColor
        opacity: !control.enabled ? 0.4 : control.hovered || control.pressed ? 1 : 0.85
    }
    ToolTip.visible: hovered && help.length > 0
    ToolTip.delay: 600
    ToolTip.text: help
}
