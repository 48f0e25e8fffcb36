// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/cancellation.h"
#include "trade/remoteleague.h"

#include <QCoroTask>
#include <QList>

/**
 * The trade service's calls. Every call runs on the main thread's event loop and throws
 * APIError, NetworkError, DecodingError, or CancelledError once its token is cancelled.
 */
class PoETradeAPIType
{
public:
    virtual ~PoETradeAPIType() = default;

    [[nodiscard]] virtual QCoro::Task<QList<RemoteLeague>> fetchLeagues(CancellationToken cancel) = 0;
};
