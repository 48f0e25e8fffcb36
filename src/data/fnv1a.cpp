// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "data/fnv1a.h"

#include <QByteArray>

quint32 Fnv1a::hash32(QStringView text, quint32 h)
{
    // Every look-up hashes its key: encode to UTF-8 on the fly instead of into a new array.
    // A surrogate (pair or stray) takes the converter's path, which decides what a stray
    // one becomes.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            h = (h ^ u) * prime;
        } else if (u < 0x800) {
            h = (h ^ (0xC0 | (u >> 6))) * prime;
            h = (h ^ (0x80 | (u & 0x3F))) * prime;
        } else if (u < 0xD800 || u > 0xDFFF) {
            h = (h ^ (0xE0 | (u >> 12))) * prime;
            h = (h ^ (0x80 | ((u >> 6) & 0x3F))) * prime;
            h = (h ^ (0x80 | (u & 0x3F))) * prime;
        } else {
            return hash32(QByteArrayView(text.sliced(i).toUtf8()), h);
        }
    }
    return h;
}
