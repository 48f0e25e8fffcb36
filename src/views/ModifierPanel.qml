// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick

// The place of the modifier filter panel: the search options, the item's property filters
// and its modifiers with their bounds. It fills the room the layout gives it; the panel's
// own views replace this file.
Item {
    objectName: "modifierPanel"
}
