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

        Component {
            id: wideLayout
            WideLayout {}
        }
        Component {
            id: narrowLayout
            NarrowLayout {}
        }
    }

    Loader {
        objectName: "compareLayer"
        anchors.fill: parent
        active: AppViewModel.isComparing
        sourceComponent: CompareOverlay {}
    }
}
