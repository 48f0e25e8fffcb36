// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Layouts
import Tessivar.Views

// One listing: price and currency (or "Offer"), the seller with a status dot, the age, the
// stock or item level, and the button that compares the listing with the copied item.
Item {
    id: root

    required property int index
    required property string priceText
    required property string priceCurrency
    required property string seller
    required property string onlineStatus
    required property string age
    required property var itemLevel
    required property var stock

    implicitHeight: 28

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 6

        Row {
            Layout.preferredWidth: 80
            Layout.maximumWidth: 80
            spacing: 4
            clip: true
            Text {
                objectName: "price"
                anchors.verticalCenter: parent.verticalCenter
                text: root.priceText.length > 0 ? root.priceText : "Offer"
                font: root.priceText.length > 0 ? Theme.oldFenris(12, Font.Bold) : Theme.oldFenris(12, Font.DemiBold)
                color: root.priceText.length > 0 ? Theme.primaryText : Theme.secondaryText
            }
            CurrencyIconView {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.priceText.length > 0
                currencyId: root.priceCurrency
            }
        }
        Row {
            Layout.fillWidth: true
            Layout.minimumWidth: 40
            spacing: 6
            Rectangle {
                objectName: "statusDot"
                anchors.verticalCenter: parent.verticalCenter
                width: 8
                height: 8
                radius: 4
                color: Theme.statusColor(root.onlineStatus)
            }
            Text {
                objectName: "seller"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 14
                text: root.seller
                font: Theme.oldFenris(12)
                color: Theme.primaryText
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Text {
            objectName: "age"
            Layout.preferredWidth: 90
            horizontalAlignment: Text.AlignRight
            text: root.age
            font: Theme.oldFenris(11)
            color: Theme.secondaryText
            elide: Text.ElideRight
        }
        Text {
            objectName: "levelOrStock"
            Layout.preferredWidth: 45
            horizontalAlignment: Text.AlignRight
            text: {
                const value = root.stock ?? root.itemLevel;
                return value === undefined || value === null ? "" : String(value);
            }
            font: Theme.oldFenris(11)
            color: Theme.secondaryText
            elide: Text.ElideLeft
        }
        PlainSymbolButton {
            objectName: "compareButton"
            Layout.preferredWidth: 24
            symbol: "arrow.left.and.right.square"
            text: "Compare"
            help: "Compare with your item"
            symbolSize: 14
            symbolColor: Theme.blue
            onClicked: AppViewModel.compareListing(root.index)
        }
    }
}
