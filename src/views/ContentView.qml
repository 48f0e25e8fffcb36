// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessivar.Views

// The main content: the waiting screen before the first item; then the item in one column
// below 600 points of width, or a split view from 600 on; the compare overlay over it all.
Item {
    id: root

    ContentState {
        id: rules
        viewModel: AppViewModel
    }

    EmptyStateView {
        objectName: "emptyState"
        anchors.fill: parent
        visible: !AppViewModel.hasItem
    }

    Loader {
        id: layoutLoader
        objectName: "itemLayout"
        anchors.fill: parent
        active: AppViewModel.hasItem
        // Swapped without animation when the width crosses the split.
        sourceComponent: rules.isWideLayout(root.width) ? wideLayout : narrowLayout
    }

    Component {
        id: wideLayout
        RowLayout {
            id: split
            objectName: "wideLayout"
            spacing: 0

            // The side panel starts at its ideal width; the player can drag the divider.
            property real chosenWidth: -1
            readonly property real sideWidth: chosenWidth < 0 ? rules.sidePanelWidth(root.width)
                                                                : rules.clampedSidePanelWidth(chosenWidth, root.width)

            ColumnLayout {
                Layout.preferredWidth: split.sideWidth
                Layout.minimumWidth: split.sideWidth
                Layout.maximumWidth: split.sideWidth
                Layout.fillHeight: true
                spacing: 8

                ItemHeaderView {
                    Layout.fillWidth: true
                }
                SearchControlsView {
                    Layout.fillWidth: true
                    Layout.leftMargin: 10
                    Layout.rightMargin: 10
                }
                ErrorBannerView {
                    Layout.fillWidth: true
                    Layout.leftMargin: 10
                    Layout.rightMargin: 10
                    visible: rules.showsErrorBanner
                }
                ModifierPanel {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }
            Rectangle {
                objectName: "splitHandle"
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                color: Qt.alpha(Theme.primaryText, 0.15)

                MouseArea {
                    anchors.fill: parent
                    anchors.leftMargin: -3
                    anchors.rightMargin: -3
                    cursorShape: Qt.SplitHCursor
                    onPositionChanged: mouse => split.chosenWidth = mapToItem(split, mouse.x, 0).x
                }
            }
            PriceTableView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 0 // takes what the panel leaves
                Layout.minimumWidth: ContentState.priceTableMinimumWidth
            }
        }
    }

    Component {
        id: narrowLayout
        ColumnLayout {
            id: column
            objectName: "narrowLayout"
            spacing: 0

            ItemHeaderView {
                Layout.fillWidth: true
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: controls.implicitHeight + 16
                color: Qt.alpha(Theme.appBackground, 0.6)
                SearchControlsView {
                    id: controls
                    anchors.fill: parent
                    anchors.margins: 8
                }
            }
            ErrorBannerView {
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Layout.bottomMargin: 8
                visible: rules.showsErrorBanner
            }
            ModifierPanel {
                Layout.fillWidth: true
                Layout.preferredHeight: 0.4 * root.height
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Qt.alpha(Theme.primaryText, 0.12)
            }
            PriceTableView {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }

    Loader {
        objectName: "compareLayer"
        anchors.fill: parent
        active: AppViewModel.isComparing
        sourceComponent: CompareOverlay {}
    }
}
