// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QByteArray>
#include <QString>

class PoEDatabase;

/** What the fuzz targets share. */
namespace FuzzSupport {

/**
 * A game database for the targets that parse items: the one under TESSIVAR_FUZZ_DATA_DIR
 * (a resource root, as --data-dir takes) when set, else the tests' small fixture database.
 * Loaded once; quits the process when it cannot be loaded.
 */
const PoEDatabase &database();

/** Reports a value that did not survive encoding and decoding, and aborts (a finding). */
[[noreturn]] void roundTripFailed(const char *what, const QByteArray &first, const QByteArray &second);

/** Checks that a record reads back equal from its own JSON; aborts otherwise. */
template<typename T, typename Encode, typename Decode>
void checkRoundTrip(const char *what, const T &value, Encode encode, Decode decode)
{
    const QByteArray json = encode(value);
    const T back = decode(json);
    if (!(back == value))
        roundTripFailed(what, json, encode(back));
}

} // namespace FuzzSupport
