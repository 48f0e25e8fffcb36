// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick

// Grips along the edges and in the corners of a window without a frame: dragging one lets
// the window system resize the window from there.
Item {
    id: root

    property real grip: 6

    component Grip: MouseArea {
        required property int edges
        hoverEnabled: true
        cursorShape: {
            const horizontal = edges & (Qt.LeftEdge | Qt.RightEdge);
            const vertical = edges & (Qt.TopEdge | Qt.BottomEdge);
            if (horizontal && vertical)
                return (edges === (Qt.LeftEdge | Qt.TopEdge) || edges === (Qt.RightEdge | Qt.BottomEdge))
                        ? Qt.SizeFDiagCursor : Qt.SizeBDiagCursor;
            return horizontal ? Qt.SizeHorCursor : Qt.SizeVerCursor;
        }
        onPressed: Window.window.startSystemResize(edges)
    }

    Grip { edges: Qt.LeftEdge; x: 0; y: root.grip * 2; width: root.grip; height: root.height - root.grip * 4 }
    Grip { edges: Qt.RightEdge; x: root.width - root.grip; y: root.grip * 2; width: root.grip; height: root.height - root.grip * 4 }
    Grip { edges: Qt.TopEdge; x: root.grip * 2; y: 0; width: root.width - root.grip * 4; height: root.grip }
    Grip { edges: Qt.BottomEdge; x: root.grip * 2; y: root.height - root.grip; width: root.width - root.grip * 4; height: root.grip }
    Grip { edges: Qt.LeftEdge | Qt.TopEdge; x: 0; y: 0; width: root.grip * 2; height: root.grip * 2 }
    Grip { edges: Qt.RightEdge | Qt.TopEdge; x: root.width - root.grip * 2; y: 0; width: root.grip * 2; height: root.grip * 2 }
    Grip { edges: Qt.LeftEdge | Qt.BottomEdge; x: 0; y: root.height - root.grip * 2; width: root.grip * 2; height: root.grip * 2 }
    Grip { edges: Qt.RightEdge | Qt.BottomEdge; x: root.width - root.grip * 2; y: root.height - root.grip * 2; width: root.grip * 2; height: root.grip * 2 }
}
