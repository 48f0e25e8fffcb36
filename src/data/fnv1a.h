// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QByteArrayView>
#include <QStringView>

/** The 32-bit FNV-1a hash that keys the game database's index files. */
namespace Fnv1a {
inline constexpr quint32 offsetBasis = 2166136261u;
inline constexpr quint32 prime = 16777619u;

/** Hash of the bytes as they are; h continues the hash of the bytes before them. */
constexpr quint32 hash32(QByteArrayView bytes, quint32 h = offsetBasis)
{
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= prime;
    }
    return h;
}

/**
 * Hash of the text's UTF-8 bytes, with no normalisation of any kind; h continues the hash
 * of the text before it (a surrogate pair must not be split between the two).
 */
quint32 hash32(QStringView text, quint32 h = offsetBasis);
} // namespace Fnv1a
