// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>
#include <QUrl>

/** Which addresses Tessivar fetches from, and which it hands to the browser. */
namespace WebAddress {
/**
 * An address Tessivar may fetch: https with a host, or http to a literal loopback address
 * (127.0.0.0/8, ::1), where the test and demo services listen.
 */
bool mayFetch(const QUrl &url);
/** An address from someone else's answer that may go to the browser: https with a host. */
bool mayOpen(const QUrl &url);
/** A setting's text as an address: invalid when the text is empty or not a valid absolute address. */
QUrl fromSetting(const QString &text);
} // namespace WebAddress
