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

QString BuildSettings::updateFeedUrl()
{
    return fromEnvironment("TESSIVAR_UPDATE_FEED_URL", u"https://tessivar.org/appcast.xml"_s);
}

QString BuildSettings::donationUrl()
{
    return fromEnvironment("TESSIVAR_DONATION_URL", u"https://tessivar.org/api/donate"_s);
}

QDateTime BuildSettings::now()
{
    const QDateTime fixed = QDateTime::fromString(qEnvironmentVariable("TESSIVAR_NOW"), Qt::ISODateWithMs);
    return fixed.isValid() && fixed.timeSpec() != Qt::LocalTime ? fixed : QDateTime::currentDateTime();
}
