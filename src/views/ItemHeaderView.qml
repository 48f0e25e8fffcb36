// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessivar.Views

// The current item: its icon, name and base type in the rarity's colour, and its badges.
Rectangle {
    id: root

    color: Theme.headerBackground
    implicitHeight: layout.implicitHeight + 20

    ItemHeader {
        id: header
        viewModel: AppViewModel
    }

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        RemoteIcon {
            objectName: "itemIcon"
            visible: header.hasIcon
            source: header.iconSource
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            Layout.alignment: Qt.AlignTop
            placeholder: SymbolIcon {
                name: "photo"
                size: 20
                color: Theme.secondaryText
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                objectName: "itemTitle"
                Layout.fillWidth: true
                text: header.title
                font: Theme.oldFenris(16, Font.Bold)
                color: Theme.rarityColor(header.rarity)
                // The game's rarity colours are made for dark backgrounds; an outline keeps
                // them readable on a light desktop.
                style: Theme.isDark ? Text.Normal : Text.Outline
                styleColor: Qt.rgba(0, 0, 0, 0.55)
                elide: Text.ElideRight
            }
            Text {
                objectName: "itemSubtitle"
                Layout.fillWidth: true
                visible: text.length > 0
                text: header.subtitle
                font: Theme.oldFenris(14)
                color: Theme.rarityColor(header.rarity)
                style: Theme.isDark ? Text.Normal : Text.Outline
                styleColor: Qt.rgba(0, 0, 0, 0.55)
                elide: Text.ElideRight
            }
            Flickable {
                objectName: "badges"
                Layout.fillWidth: true
                Layout.topMargin: 4
                implicitHeight: badgeRow.implicitHeight
                visible: badgeRow.implicitWidth > 0
                contentWidth: badgeRow.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Row {
                    id: badgeRow
                    spacing: 6
                    Repeater {
                        model: header.badges
                        PropertyBadge {
                            required property var modelData
                            title: modelData.title
                            value: modelData.value
                        }
                    }
                    Repeater {
                        model: header.stateBadges
                        StateBadge {
                            required property var modelData
                            text: modelData.text
                            tint: modelData.colour === "purple" ? Theme.purple : Theme.red
                        }
                    }
                }
            }
        }
    }
}
