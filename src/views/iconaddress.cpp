// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "views/iconaddress.h"

using namespace Qt::StringLiterals;

std::optional<QUrl> IconAddress::loadable(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty())
        return std::nullopt;
    return url;
}
