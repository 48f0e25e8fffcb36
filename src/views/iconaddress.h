// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

/** Whether a picture's address from the game data may be loaded. */
namespace IconAddress {
/** An absolute https address with a host; nullopt for anything else, which shows a placeholder. */
std::optional<QUrl> loadable(const QString &address);
} // namespace IconAddress
