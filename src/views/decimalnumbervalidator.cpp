// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "views/decimalnumbervalidator.h"

#include "platform/decimalnumber.h"

QValidator::State DecimalNumberValidator::validate(QString &input, int &) const
{
    if (input.isEmpty() || decimalFromText(input))
        return Acceptable;
    if (input == u"-")
        return Intermediate;
    // A whole number and its point: the decimals come next.
    const QStringView typed(input);
    const QStringView beforePoint = typed.endsWith(u'.') ? typed.chopped(1) : QStringView();
    if (!beforePoint.contains(u'.') && decimalFromText(beforePoint))
        return Intermediate;
    return Invalid;
}
