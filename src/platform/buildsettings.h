// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QDateTime>
#include <QString>

/**
 * Fixed settings of the build. Each can be overridden by an environment variable so
 * that tests and offline demos point at a stand-in service on 127.0.0.1.
 */
namespace BuildSettings {
/** Base of the trade service's API, including "/api". Override: TESSIVAR_TRADE_API_URL. */
QString tradeApiBaseUrl();
/** Base of the trade web site. Override: TESSIVAR_TRADE_SITE_URL. */
QString tradeSiteBaseUrl();
/**
 * Update feed (an appcast); empty when this build checks for no updates. Set at configure
 * time with -DTESSIVAR_UPDATE_FEED_URL=...; override: TESSIVAR_UPDATE_FEED_URL.
 */
QString updateFeedUrl();
/**
 * Donation service, answering a GET with {"donate_url": ...}; empty when there is none.
 * Configure: -DTESSIVAR_DONATION_URL=...; override: TESSIVAR_DONATION_URL.
 */
QString donationUrl();
/**
 * The time listing ages are counted from: the clock. Override: TESSIVAR_NOW, an ISO 8601
 * time with a zone (the stand-in trade service dates its listings from it too), so tests
 * and screenshots show the same ages on every run. Ignored when it does not read.
 */
QDateTime now();
/**
 * The page the donate button opens when the service names none; empty hides the button.
 * Configure: -DTESSIVAR_DONATION_PAGE_URL=...; override: TESSIVAR_DONATION_PAGE_URL.
 */
QString donationPageUrl();
/** This build's version, "major.minor.patch". */
QString appVersion();
} // namespace BuildSettings
