// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>

/**
 * Whether a request sent through the manager has not finished yet. A request becomes a reply
 * of the manager's as it is sent, so waiting until this is false after a call lets whatever
 * the call sent finish (and be counted by the server) before a test checks that nothing more
 * happened.
 */
inline bool hasRequestsInFlight(const QNetworkAccessManager &network)
{
    const QList<QNetworkReply *> replies = network.findChildren<QNetworkReply *>();
    return std::any_of(replies.begin(), replies.end(),
                       [](const QNetworkReply *reply) { return !reply->isFinished(); });
}
