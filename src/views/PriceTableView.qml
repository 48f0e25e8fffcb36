// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessivar.Views

// The listings of the last search, cheapest first as the trade service gave them; or
// "No listings to display." when an item has none and nothing is on its way.
Item {
    id: root

    ContentState {
        id: rules
        viewModel: AppViewModel
    }

    Text {
        objectName: "noListings"
        anchors.centerIn: parent
        visible: rules.showsNoListings
        text: "No listings to display."
        font: Theme.oldFenris(12)
        color: Theme.secondaryText
    }

    ColumnLayout {
        objectName: "priceTable"
        anchors.fill: parent
        visible: !rules.showsNoListings
        spacing: 0

        PriceSummaryView {
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            spacing: 6

            component HeaderText: Text {
                font: Theme.oldFenris(11)
                color: Theme.secondaryText
                elide: Text.ElideRight
            }
            HeaderText {
                Layout.preferredWidth: 80
                text: "Price"
            }
            HeaderText {
                Layout.fillWidth: true
                Layout.minimumWidth: 40
                text: "Seller"
            }
            HeaderText {
                Layout.preferredWidth: 90
                horizontalAlignment: Text.AlignRight
                text: "Age"
            }
            HeaderText {
                objectName: "fourthColumn"
                Layout.preferredWidth: 45
                horizontalAlignment: Text.AlignRight
                text: rules.showsStockColumn ? "Stock" : "iLvl"
            }
            Item {
                Layout.preferredWidth: 24
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Qt.alpha(Theme.primaryText, 0.12)
        }
        ListView {
            id: list
            objectName: "priceList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: AppViewModel.priceListings
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            delegate: PriceRowView {
                width: ListView.view.width
            }
        }
    }
}
