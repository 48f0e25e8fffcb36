// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import Tessivar.Views

// The waiting screen's "New Update Available (...)" banner. It takes no room until the
// updater has found a newer version; its action opens the updater's dialog. The waiting
// screen shows at launch, and that is when the quiet update check starts.
Item {
    id: root

    property real topPadding: 0

    implicitWidth: button.implicitWidth
    implicitHeight: topPadding + button.implicitHeight
    visible: UpdaterManager.isUpdateAvailable
    Component.onCompleted: UpdaterManager.start()

    AbstractButton {
        id: button
        objectName: "updateBannerButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.topPadding
        topPadding: 8
        bottomPadding: 8
        leftPadding: 16
        rightPadding: 16
        text: UpdaterManager.bannerText
        Accessible.name: text
        onClicked: UpdaterManager.checkForUpdates()

        background: Rectangle {
            radius: 8
            color: Qt.alpha(Theme.accent, button.hovered || button.pressed ? 0.25 : 0.15)
            border.width: 1
            border.color: Qt.alpha(Theme.accent, 0.3)
        }
        contentItem: Row {
            spacing: 6

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow.down.circle.fill"
                size: 16
                color: Theme.accent
            }
            Text {
                objectName: "updateBannerText"
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font: Theme.oldFenris(14)
                color: Theme.primaryText
            }
        }
    }

    UpdateDialogView {
        objectName: "updateDialog"
    }
}
