// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "compare/comparecolor.h"

#include <QMetaEnum>

QString colorName(CompareColor color)
{
    return QString::fromLatin1(QMetaEnum::fromType<CompareColor>().valueToKey(int(color)));
}
