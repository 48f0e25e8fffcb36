// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import Tessivar.Views

// League picker and reload, private league, search, open in the browser, and the status.
// The controls wrap onto a second line when the column is too narrow for one.
Flow {
    id: root

    spacing: 6

    ContentState {
        id: rules
        viewModel: AppViewModel
    }

    ComboBox {
        id: leaguePicker
        objectName: "leaguePicker"
        width: 170
        model: AppViewModel.availableLeagues
        textRole: "id"
        valueRole: "id"
        displayText: AppViewModel.selectedLeagueId
        currentIndex: indexOfValue(AppViewModel.selectedLeagueId)
        Accessible.name: "League"
        onActivated: AppViewModel.selectLeague(currentValue)
        delegate: ItemDelegate {
            id: leagueRow
            required property string id
            required property int index
            width: ListView.view ? ListView.view.width : implicitWidth
            text: id
            highlighted: ListView.view ? ListView.view.currentIndex === index : false
            contentItem: Text {
                text: leagueRow.text
                font: leagueRow.font
                color: Theme.primaryText
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
        }
        // Many leagues stay usable: the list scrolls within the window.
        popup.height: Math.min(popup.implicitHeight, 360)
    }
    SymbolButton {
        objectName: "reloadLeagues"
        symbol: "arrow.clockwise"
        text: "Refresh leagues"
        help: "Refresh leagues"
        enabled: rules.canReloadLeagues
        height: leaguePicker.height
        onClicked: AppViewModel.loadLeagues()
    }
    TextField {
        objectName: "privateLeague"
        width: 180
        height: leaguePicker.height
        placeholderText: "Private League"
        text: AppViewModel.customLeagueId
        onTextEdited: AppViewModel.updateCustomLeague(text)
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: "Enter a private league name, for example: My League (PL12345)"
    }
    SymbolButton {
        objectName: "searchButton"
        symbol: "magnifyingglass"
        text: "Search Trade"
        help: "Search trade"
        highlighted: true
        enabled: rules.canSearch
        height: leaguePicker.height
        onClicked: AppViewModel.performSearch()
    }
    SymbolButton {
        objectName: "openInBrowser"
        symbol: "arrow.up.forward.app"
        text: "Trade"
        help: "Open this search on the official trade site in your browser"
        enabled: rules.canOpenInBrowser
        height: leaguePicker.height
        onClicked: AppViewModel.openTradeInBrowser()
    }
    Item {
        objectName: "status"
        width: Math.max(statusText.implicitWidth, busy.visible ? busy.width : 0)
        height: leaguePicker.height

        BusyIndicator {
            id: busy
            objectName: "loadingLeagues"
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            running: rules.status === ContentState.LoadingLeagues
            visible: running
            ToolTip.visible: visible && hoverArea.containsMouse
            ToolTip.text: rules.statusHelp
        }
        Text {
            id: statusText
            objectName: "statusText"
            anchors.verticalCenter: parent.verticalCenter
            text: rules.statusText
            visible: text.length > 0
            font: Theme.oldFenris(11, Font.Bold)
            color: rules.status === ContentState.LeaguesFailed ? Theme.orange : Theme.secondaryText
            ToolTip.visible: rules.statusHelp.length > 0 && hoverArea.containsMouse
            ToolTip.text: rules.statusHelp
        }
        MouseArea {
            id: hoverArea
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
    }
}
