// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QValidator>
#include <QtQml/qqmlregistration.h>

/**
 * The filter panel's fields for values with decimals (attacks per second, critical strike
 * chance): a decimal number as decimalFromText() reads it, or nothing (no bound). A lone "-"
 * and a whole number followed by "." are still being typed; anything else ("1,5", "1.2.",
 * "1e3") is refused, so typing or pasting it leaves the field as it was.
 */
class DecimalNumberValidator : public QValidator
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};
