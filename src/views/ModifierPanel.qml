// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessivar.Views

// The filter panel: the search options, the item's property filters and every matched stat
// of the item with its switch, bounds and slider. Every control shows and changes the view
// model's state; none searches, except Enter, which searches as the search button does.
Rectangle {
    id: panel
    objectName: "modifierPanel"

    color: Qt.alpha(Theme.appBackground, 0.8)

    ContentState {
        id: rules
        viewModel: AppViewModel
    }
    PropertyFilterModel {
        id: properties
        viewModel: AppViewModel
    }

    // Fields, boxes and sliders leave Enter to the panel.
    Keys.onReturnPressed: rules.search()
    Keys.onEnterPressed: rules.search()

    // A control reached with Tab scrolls into view.
    Connections {
        target: panel.Window.window
        function onActiveFocusItemChanged() {
            const item = panel.Window.activeFocusItem;
            let inside = item;
            while (inside && inside !== sections)
                inside = inside.parent;
            if (!inside)
                return;
            const top = item.mapToItem(sections, 0, 0).y;
            if (top < scroll.contentY)
                scroll.contentY = Math.max(0, top - 8);
            else if (top + item.height > scroll.contentY + scroll.height)
                scroll.contentY = Math.min(scroll.contentHeight - scroll.height, top + item.height - scroll.height + 8);
        }
    }

    Flickable {
        id: scroll
        anchors.fill: parent
        visible: AppViewModel.hasItem
        contentWidth: width
        contentHeight: sections.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: sections
            objectName: "panelSections"
            x: 10
            width: scroll.width - 20
            spacing: 2

            PanelSectionHeader {
                text: "Search Options"
            }
            PanelCheckBox {
                objectName: "searchOffline"
                text: "Offline & Online"
                checked: AppViewModel.filters.searchOffline
                onToggled: AppViewModel.filters.searchOffline = checked
            }
            PanelCheckBox {
                objectName: "searchMerchantOnly"
                text: "Merchant Only"
                checked: AppViewModel.filters.searchMerchantOnly
                onToggled: AppViewModel.filters.searchMerchantOnly = checked
            }
            Flow {
                Layout.fillWidth: true
                spacing: 6
                ComboBox {
                    objectName: "listedPicker"
                    width: 150
                    model: AppViewModel.filters.listedTimeLabels
                    currentIndex: count > 0 ? find(AppViewModel.filters.selectedListedTime) : -1
                    font: Theme.oldFenris(12)
                    Accessible.name: "Listed"
                    onActivated: AppViewModel.filters.selectedListedTime = currentText
                }
                ComboBox {
                    objectName: "currencyPicker"
                    width: 150
                    model: AppViewModel.filters.currencyLabels
                    currentIndex: count > 0 ? find(AppViewModel.filters.selectedCurrency) : -1
                    font: Theme.oldFenris(12)
                    Accessible.name: "Currency"
                    onActivated: AppViewModel.filters.selectedCurrency = currentText
                }
            }

            PanelSectionHeader {
                visible: propertyRows.count > 0
                text: "Item Properties"
            }
            Repeater {
                id: propertyRows
                model: properties
                delegate: PropertyRow {}
            }

            Repeater {
                model: AppViewModel.modifiers
                delegate: ModifierRow {}
            }
            Item {
                implicitHeight: 10
            }
        }
    }
}
