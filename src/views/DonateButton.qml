// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick

// The place of the donation button in the window's top-trailing corner (24 x 24 points),
// beside the settings button. Empty until the donation service is wired in.
Item {
    implicitWidth: 24
    implicitHeight: 24
}
