// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessivar.Views

// "Min:" and a number field (whole, or with decimals where the filter keeps them), and where
// the filter has one, "Max:" and a second field. An empty field is no bound. The fields show
// what the model holds and report each edit.
RowLayout {
    id: fields

    // objectNames of the two fields, for tests and accessibility.
    property string name
    property string minText
    property string maxText
    property bool hasMax: true
    property bool decimals: false

    signal minEdited(string text)
    signal maxEdited(string text)

    spacing: 6

    WholeNumberValidator {
        id: wholeValidator
    }
    DecimalNumberValidator {
        id: decimalValidator
    }

    Text {
        text: "Min:"
        font: Theme.oldFenris(10)
        color: Theme.secondaryText
    }
    TextField {
        objectName: fields.name + "Min"
        Layout.preferredWidth: 50
        placeholderText: "Min"
        text: fields.minText
        font: Theme.oldFenris(12)
        selectByMouse: true
        validator: fields.decimals ? decimalValidator : wholeValidator
        Accessible.name: "Minimum"
        onTextEdited: fields.minEdited(text)
    }
    Text {
        visible: fields.hasMax
        text: "Max:"
        font: Theme.oldFenris(10)
        color: Theme.secondaryText
    }
    TextField {
        objectName: fields.name + "Max"
        visible: fields.hasMax
        Layout.preferredWidth: 50
        placeholderText: "Max"
        text: fields.maxText
        font: Theme.oldFenris(12)
        selectByMouse: true
        validator: fields.decimals ? decimalValidator : wholeValidator
        Accessible.name: "Maximum"
        onTextEdited: fields.maxEdited(text)
    }
}
