// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "platform/buildsettings.h"

using namespace Qt::StringLiterals;

namespace {
QString fromEnvironment(const char *name, QString fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}
} // namespace

QString BuildSettings::tradeApiBaseUrl()
{
    return fromEnvironment("TESSIVAR_TRADE_API_URL", u"https://www.pathofexile.com/api"_s);
}

QString BuildSettings::tradeSiteBaseUrl()
{
    return fromEnvironment("TESSIVAR_TRADE_SITE_URL", u"https://www.pathofexile.com"_s);
}

// The update and donation addresses are the packager's to give (src/platform/CMakeLists.txt);
// a build without them checks for no updates and shows no donate button.
QString BuildSettings::updateFeedUrl()
{
    return fromEnvironment("TESSIVAR_UPDATE_FEED_URL", QStringLiteral(TESSIVAR_UPDATE_FEED_URL));
}

QString BuildSettings::donationUrl()
{
    return fromEnvironment("TESSIVAR_DONATION_URL", QStringLiteral(TESSIVAR_DONATION_URL));
}

QString BuildSettings::donationPageUrl()
{
    return fromEnvironment("TESSIVAR_DONATION_PAGE_URL", QStringLiteral(TESSIVAR_DONATION_PAGE_URL));
}

QString BuildSettings::appVersion()
{
    return QStringLiteral(TESSIVAR_VERSION);
}

QDateTime BuildSettings::now()
{
    const QDateTime fixed = QDateTime::fromString(qEnvironmentVariable("TESSIVAR_NOW"), Qt::ISODateWithMs);
    return fixed.isValid() && fixed.timeSpec() != Qt::LocalTime ? fixed : QDateTime::currentDateTime();
}
