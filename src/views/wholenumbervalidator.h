// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QValidator>
#include <QtQml/qqmlregistration.h>

/**
 * The filter panel's number fields: an optional "-" and digits of a value that fits 64 bits,
 * or nothing (no bound). A lone "-" is a number still being typed; anything else ("12abc",
 * thirty digits, "1.5") is refused, so typing or pasting it leaves the field as it was.
 */
class WholeNumberValidator : public QValidator
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};
