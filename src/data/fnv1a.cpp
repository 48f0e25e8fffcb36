// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "data/fnv1a.h"

#include <QByteArray>

quint32 Fnv1a::hash32(QStringView text)
{
    return hash32(QByteArrayView(text.toUtf8()));
}
