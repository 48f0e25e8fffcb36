// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessivar.Views

// Your item beside a listed one, line against line, over the dimmed window. The comparison
// is built once when the overlay opens. A click on the dimmed background, the close button
// or Escape closes it; "Check in Trade" opens the listing's search on the trade site.
Item {
    id: overlay
    objectName: "compareOverlay"

    CompareOverlayViewModel {
        id: comparison
        appViewModel: AppViewModel
    }

    Shortcut {
        sequence: "Escape"
        onActivated: AppViewModel.closeCompare()
    }

    Rectangle {
        objectName: "compareBackdrop"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.6)

        // Takes every click, wheel turn and hover, so nothing under the overlay reacts.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onClicked: AppViewModel.closeCompare()
            onWheel: wheel => wheel.accepted = true
        }
    }

    // A soft shadow: a few widening, fading outlines behind the panel.
    Item {
        anchors.fill: parent
        anchors.margins: 40
        Repeater {
            model: 6
            Rectangle {
                required property int index
                anchors.fill: parent
                anchors.margins: -index * 3
                radius: 12 + index * 3
                color: "transparent"
                border.width: 3
                border.color: Qt.rgba(0, 0, 0, 0.33 * (1 - index / 6) / 3)
            }
        }
    }

    Rectangle {
        id: panel
        objectName: "comparePanel"
        anchors.fill: parent
        anchors.margins: 40
        radius: 12
        color: Theme.appBackground
        clip: true

        // Clicks on the panel stay in it.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Rectangle {
                objectName: "compareHeader"
                Layout.fillWidth: true
                implicitHeight: 44
                color: Theme.headerBackground
                radius: panel.radius
                // Square lower corners: the header's bottom edge meets the table area.
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: parent.radius
                    color: parent.color
                }
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Compare Items"
                    font: Theme.oldFenris(14)
                    color: Theme.primaryText
                }
                PlainSymbolButton {
                    objectName: "closeCompare"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "xmark.circle.fill"
                    text: "Close"
                    help: "Close (Esc)"
                    symbolSize: 16
                    onClicked: AppViewModel.closeCompare()
                }
            }

            Rectangle {
                objectName: "compareTable"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: 12
                radius: 8
                color: Theme.appBackground
                border.width: 1
                border.color: Qt.alpha(Theme.primaryText, 0.15)
                clip: true

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 1
                    spacing: 0

                    Item {
                        Layout.fillWidth: true
                        Layout.rightMargin: scrollBar.visible ? scrollBar.width : 0 // over the rows' columns
                        implicitHeight: 32
                        Text {
                            objectName: "leftHeader"
                            x: 12
                            width: parent.width / 2 - 24
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Your Item"
                            font: Theme.oldFenris(13, Font.Bold)
                            color: Theme.blue
                            elide: Text.ElideRight
                        }
                        Rectangle {
                            x: (parent.width - 1) / 2
                            width: 1
                            height: parent.height
                            color: Qt.alpha(Theme.primaryText, 0.12)
                        }
                        Text {
                            objectName: "rightHeader"
                            x: parent.width / 2 + 12
                            width: parent.width / 2 - 24
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Seller's Item"
                            font: Theme.oldFenris(13, Font.Bold)
                            color: Theme.orange
                            elide: Text.ElideRight
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Qt.alpha(Theme.primaryText, 0.15)
                    }
                    // The scroll bar sits beside the rows, never over a difference tag.
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        spacing: 0
                        ListView {
                            id: rows
                            objectName: "compareRows"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            model: comparison.rows
                            ScrollBar.vertical: scrollBar
                            section.property: "sectionTitle"
                            section.delegate: Rectangle {
                                id: bar
                                required property string section
                                objectName: "compareSection"
                                width: ListView.view.width
                                implicitHeight: title.implicitHeight + 8
                                color: Theme.headerBackground
                                Text {
                                    id: title
                                    objectName: "compareSectionTitle"
                                    x: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: bar.section
                                    font: Theme.oldFenris(11, Font.DemiBold)
                                    color: Theme.secondaryText
                                }
                            }
                            delegate: CompareTableRow {
                                objectName: "compareRow"
                                width: ListView.view.width
                            }
                        }
                        ScrollBar {
                            id: scrollBar
                            Layout.fillHeight: true
                            // Shown whenever there is more to see; no empty strip otherwise.
                            visible: rows.contentHeight > rows.height
                            policy: ScrollBar.AlwaysOn
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 12
                spacing: 10

                // What the tags mean: the seller's number against yours.
                Text {
                    Layout.fillWidth: true
                    text: "<font color=\"" + Theme.compareColor("green") + "\">+%</font> seller's number larger   "
                          + "<font color=\"" + Theme.compareColor("red") + "\">−%</font> smaller"
                    textFormat: Text.StyledText
                    font: Theme.oldFenris(10)
                    color: Theme.secondaryText
                    elide: Text.ElideRight
                }
                Button {
                    id: checkInTrade
                    objectName: "checkInTrade"
                    // Prominent in either palette: text on the accent colour.
                    background: Rectangle {
                        implicitHeight: 30
                        radius: 6
                        color: checkInTrade.down ? Qt.darker(Theme.accent, 1.15) : Theme.accent
                        opacity: checkInTrade.enabled ? 1 : 0.55
                        border.width: checkInTrade.visualFocus ? 2 : 0
                        border.color: Theme.primaryText
                    }
                    enabled: !AppViewModel.isTargetedSearching
                    text: "Check in Trade"
                    font: Theme.oldFenris(12)
                    onClicked: comparison.openInTrade()
                    contentItem: RowLayout {
                        spacing: 0
                        BusyIndicator {
                            objectName: "checkInTradeProgress"
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                            Layout.rightMargin: 4
                            running: AppViewModel.isTargetedSearching
                            visible: running
                        }
                        Text {
                            text: "Check in Trade"
                            font: Theme.oldFenris(12)
                            color: Theme.accentText
                        }
                        SymbolIcon {
                            Layout.leftMargin: 6
                            name: "arrow.up.right.square"
                            size: 14
                            color: Theme.accentText
                        }
                    }
                }
            }
        }
    }
}
