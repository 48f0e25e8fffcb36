// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Layouts
import Tessivar.Views

// The item from 600 points of width on: the side column (header, search controls, message,
// modifier panel) beside the price table, split by a divider the player can drag.
RowLayout {
    id: split
    objectName: "wideLayout"
    spacing: 0

    ContentState {
        id: rules
        viewModel: AppViewModel
    }

    // The side panel starts at its ideal width; the player can drag the divider.
    property real chosenWidth: -1
    readonly property real sideWidth: chosenWidth < 0 ? rules.sidePanelWidth(split.width)
                                                        : rules.clampedSidePanelWidth(chosenWidth, split.width)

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
        Layout.minimumWidth: rules.priceTableMinimumWidth
    }
}
