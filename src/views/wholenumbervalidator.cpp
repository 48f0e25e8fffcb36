// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "views/wholenumbervalidator.h"

#include "platform/wholenumber.h"

QValidator::State WholeNumberValidator::validate(QString &input, int &) const
{
    if (input.isEmpty() || wholeNumberFromText(input))
        return Acceptable;
    return input == QLatin1String("-") ? Intermediate : Invalid;
}
