// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import Tessivar.Views

// A picture loaded from the network in the background: a small progress indicator while it
// loads, the placeholder when there is no loadable address or the load fails.
Item {
    id: root

    property url source
    property Component placeholder

    Image {
        id: image
        anchors.fill: parent
        source: root.source
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        sourceSize.height: Math.ceil(root.height * 2) // enough for a 2x screen, no more in memory
        visible: status === Image.Ready
    }
    BusyIndicator {
        anchors.centerIn: parent
        width: Math.min(root.width, 20)
        height: width
        running: image.status === Image.Loading
        visible: running
    }
    Loader {
        anchors.centerIn: parent
        active: String(root.source).length === 0 || image.status === Image.Error
        sourceComponent: root.placeholder
    }
}
