// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessivar.Views

// The settings: one tab, "General", with the window's one behaviour.
ColumnLayout {
    spacing: 0

    TabBar {
        id: tabs
        Layout.fillWidth: true
        TabButton {
            objectName: "generalTab"
            text: "General"
            contentItem: Row {
                spacing: 6
                SymbolIcon {
                    name: "gearshape"
                    size: 14
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: "General"
                    font: Theme.oldFenris(12)
                    color: Theme.primaryText
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
    StackLayout {
        currentIndex: tabs.currentIndex
        Layout.preferredWidth: 450
        Layout.preferredHeight: 120

        ColumnLayout {
            spacing: 8
            Item {
                implicitHeight: 8
            }
            Text {
                Layout.leftMargin: 20
                text: "Window Behavior"
                font: Theme.oldFenris(14)
                color: Theme.secondaryText
            }
            CheckBox {
                objectName: "alwaysOnTop"
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                text: "Always stay on top (when playing Path of Exile)"
                font: Theme.oldFenris(12)
                checked: AppSettings.alwaysOnTop
                onToggled: AppSettings.alwaysOnTop = checked
            }
            Item {
                Layout.fillHeight: true
            }
        }
    }
}
