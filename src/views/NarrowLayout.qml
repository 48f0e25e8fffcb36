// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Layouts
import Tessivar.Views

// The item below 600 points of width: one column, the price table last.
ColumnLayout {
    id: column
    objectName: "narrowLayout"
    spacing: 0

    ContentState {
        id: rules
        viewModel: AppViewModel
    }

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
        Layout.preferredHeight: 0.4 * column.height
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
