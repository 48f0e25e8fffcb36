// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import Tessivar.Views

// The settings window, opened from the gear button or with Ctrl+,.
ApplicationWindow {
    id: settingsWindow
    objectName: "settingsWindow"
    title: "Tessivar Settings"
    width: content.implicitWidth
    height: content.implicitHeight
    minimumWidth: content.implicitWidth
    minimumHeight: content.implicitHeight
    font: Theme.oldFenris(12)
    Component.onCompleted: Theme.applyPalette(this)

    SettingsView {
        id: content
        anchors.fill: parent
    }
    Shortcut {
        sequence: "Ctrl+W"
        onActivated: settingsWindow.close()
    }
    Shortcut {
        sequence: "Escape"
        onActivated: settingsWindow.close()
    }
}
