// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "desktop/webaddress.h"

#include <QHostAddress>

using namespace Qt::StringLiterals;

bool WebAddress::mayFetch(const QUrl &url)
{
    if (mayOpen(url))
        return true;
    if (!url.isValid() || url.scheme() != u"http" || url.host().isEmpty())
        return false;
    // Only a literal address: a name such as "localhost" is what a resolver says it is.
    const QHostAddress host(url.host());
    return !host.isNull() && host.isLoopback();
}

bool WebAddress::mayOpen(const QUrl &url)
{
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty();
}

QUrl WebAddress::fromSetting(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return {};
    return url;
}
