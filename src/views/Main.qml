// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import Tessivar.Views

// The main window: no title bar, a translucent backdrop, the content, and in the top
// strip (which moves the window) the donation, settings and close buttons.
ApplicationWindow {
    id: window
    objectName: "mainWindow"

    title: "Tessivar"
    flags: Qt.Window | Qt.FramelessWindowHint
    color: "transparent"
    minimumWidth: 800
    minimumHeight: 600
    width: 1000
    height: 700
    font: Theme.oldFenris(12)
    background: null
    Component.onCompleted: Theme.applyPalette(this)

    function openSettings() {
        settings.show();
        settings.raise();
        settings.requestActivate();
    }

    // Dark or light like the desktop, opaque enough to read over any game scene.
    Rectangle {
        objectName: "backdrop"
        anchors.fill: parent
        radius: 10
        color: Qt.alpha(Theme.appBackground, 0.92)
        border.width: 1
        border.color: Qt.alpha(Theme.primaryText, 0.15)
    }

    // Dragging the top strip, or any place of the window that is not a control, moves it.
    MouseArea {
        objectName: "moveArea"
        anchors.fill: parent
        onPressed: window.startSystemMove()
    }

    Item {
        id: topStrip
        objectName: "topStrip"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 32

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            text: "Tessivar"
            font: Theme.diablo(14)
            color: Theme.secondaryText
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            DonateButton {
                objectName: "donateButton"
            }
            PlainSymbolButton {
                objectName: "settingsButton"
                symbol: "gearshape"
                text: "Settings"
                help: "Settings (Ctrl+,)"
                symbolSize: 16
                onClicked: window.openSettings()
            }
            PlainSymbolButton {
                objectName: "closeButton"
                symbol: "xmark"
                text: "Quit"
                help: "Quit Tessivar (Ctrl+Q)"
                symbolSize: 16
                onClicked: Qt.quit()
            }
        }
    }

    ContentView {
        objectName: "content"
        anchors.fill: parent
        anchors.topMargin: topStrip.height
        anchors.leftMargin: 1
        anchors.rightMargin: 1
        anchors.bottomMargin: 6
        clip: true
    }

    WindowEdges {
        anchors.fill: parent
    }

    Shortcut {
        sequence: "Ctrl+,"
        context: Qt.ApplicationShortcut
        onActivated: window.openSettings()
    }
    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }

    SettingsWindow {
        id: settings
    }
}
