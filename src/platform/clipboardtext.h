// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

/** What Tessivar asks a clipboard's owner for, and how much of it, on X11 and on Wayland alike. */
namespace ClipboardText {

/**
 * The most bytes taken from an owner. A longer answer is no item text (the item limit is far
 * below), so it is dropped rather than read on.
 */
inline constexpr qsizetype maxBytes = 256 * 1024;

/** How long an owner may take to hand its text over; a game busy under Wine can take seconds. */
inline constexpr int readDeadlineMs = 5000;

/** The text types, most wanted first: UTF-8 by name, X11's UTF-8 atom, plain text (read as UTF-8). */
const QList<QByteArray> &textTypes();

/**
 * The type to ask for among those offered, by the order of textTypes(); a charset is matched
 * without regard to case. nullopt when nothing offered is text.
 */
std::optional<QByteArray> preferredType(const QList<QByteArray> &offered);

} // namespace ClipboardText
