// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import Tessivar.Views

// The donation button of the window's top-trailing corner: asks the donation service which
// page to open and opens it in the browser. Hidden when the build names no donation page.
AbstractButton {
    id: control

    implicitWidth: 24
    implicitHeight: 24
    padding: 0
    visible: DonationService.isAvailable
    focusPolicy: Qt.NoFocus
    text: "Buy me a Coffee"
    Accessible.name: text
    background: null
    contentItem: Image {
        source: "ic_kofi_donate.svg"
        sourceSize.width: 48
        sourceSize.height: 48
        fillMode: Image.Stretch
        smooth: true
        opacity: control.hovered || control.pressed ? 1 : 0.85
    }
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: text
    onClicked: DonationService.openDonateLink()
}
