// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessivar.Views

// The updater's dialog over the window: the check the player started, then the new version
// with its release notes and a button that hands the download to the browser (the package
// manager installs it), or "up to date", or why the check failed.
Dialog {
    id: root

    readonly property UpdateDialog updateDialog: UpdaterManager.dialog
    readonly property bool found: updateDialog.hasUpdate

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(440, parent ? parent.width - 32 : 440)
    modal: true
    padding: 16
    title: "Software Update"
    font: Theme.oldFenris(12)
    onClosed: updateDialog.close()

    Connections {
        target: root.updateDialog
        function onChanged() {
            if (root.updateDialog.isOpen)
                root.open();
            else
                root.close();
        }
    }

    contentItem: ColumnLayout {
        spacing: 10

        Text {
            objectName: "updateDialogMessage"
            Layout.fillWidth: true
            text: root.updateDialog.message
            font: Theme.oldFenris(14, Font.DemiBold)
            color: Theme.primaryText
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 180
            contentWidth: availableWidth
            visible: root.found && root.updateDialog.releaseNotes.length > 0

            TextArea {
                objectName: "updateDialogNotes"
                text: root.updateDialog.releaseNotes
                textFormat: TextEdit.PlainText
                readOnly: true
                wrapMode: TextEdit.Wrap
                font: Theme.oldFenris(12)
            }
        }
        Text {
            Layout.fillWidth: true
            visible: root.found
            text: "Install it with your package manager once it is downloaded."
            font: Theme.oldFenris(12)
            color: Theme.secondaryText
            wrapMode: Text.Wrap
        }
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 24

        RowLayout {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Button {
                objectName: "updateDialogNotesButton"
                text: "Release Notes"
                visible: root.found && root.updateDialog.canOpenReleaseNotes
                onClicked: root.updateDialog.openReleaseNotes()
            }
            Button {
                objectName: "updateDialogClose"
                text: root.found ? "Later" : "Close"
                onClicked: root.updateDialog.close()
            }
            Button {
                objectName: "updateDialogDownload"
                text: "Download"
                visible: root.found && root.updateDialog.canDownload
                highlighted: true
                onClicked: root.updateDialog.download()
            }
        }
    }
}
