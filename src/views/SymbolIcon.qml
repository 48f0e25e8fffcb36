// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import Tessivar.Views

// One symbol of the icon font, by its name ("magnifyingglass").
Text {
    property string name
    property real size: 14

    text: Theme.symbol(name)
    font: Theme.symbolFont(size)
    color: Theme.primaryText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
