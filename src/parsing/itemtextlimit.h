// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QStringView>

/**
 * The longest text taken for an item. The game's item texts are a few thousand characters;
 * a clipboard of megabytes that merely begins like one is refused before parsing, so that
 * it can never hold up the main thread. The clipboard poller, the view model and
 * tessivar-cli all apply this one limit.
 */
namespace ItemTextLimit {

/** In UTF-16 code units, as QString counts. */
inline constexpr qsizetype maxLength = 64 * 1024;

/**
 * The most UTF-8 bytes a text within the limit can come from: no code unit is made of more
 * than three bytes, undecodable ones included. A reader that stops after this many bytes
 * plus one can tell an over-long text without reading all of it.
 */
inline constexpr qsizetype maxUtf8Bytes = 3 * maxLength;

inline bool exceeds(QStringView text)
{
    return text.size() > maxLength;
}

} // namespace ItemTextLimit
