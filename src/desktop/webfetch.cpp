// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "desktop/webfetch.h"

#include "desktop/webaddress.h"

using namespace Qt::StringLiterals;
using Failure = HttpFetchResult::Failure;

namespace {

// The redirect check handed to HttpFetch::send. It ignores the address being redirected from, so
// each hop is judged only by its target, under the same rule as the first address.
bool mayFollow(const QUrl &, const QUrl &target)
{
    return WebAddress::mayFetch(target);
}

// Turns a failed fetch into the text for WebAnswer::error. The byte limit is passed in because the
// result carries no figure for tooLarge. Failure::none gives an empty string, which
// WebAnswer::hasAnswer reads as an answer.
QString failureText(const HttpFetchResult &result, qint64 maxBodyBytes)
{
    switch (result.failure) {
    case Failure::none:
        break;
    case Failure::cancelled:
        return u"The request was cancelled."_s;
    case Failure::noNetwork:
        return u"The network is not available."_s;
    case Failure::tooLarge:
        return u"The answer is larger than %1 bytes."_s.arg(maxBodyBytes);
    case Failure::redirectRefused:
        // RemoveUserInfo keeps any user name or password in the refused address out of the
        // message.
        return u"Refused to follow a redirect to %1."_s.arg(
            result.refusedRedirect.toDisplayString(QUrl::RemoveUserInfo));
    case Failure::timedOut:
        return u"The request timed out."_s;
    case Failure::tlsFailed:
    // These two failures show the fetch's own error string instead of a fixed sentence.
    case Failure::connectionFailed:
        return result.errorString;
    case Failure::notHttp:
        return u"The answer was not HTTP."_s;
    }
    return {};
}

} // namespace

QCoro::Task<WebAnswer> WebFetch::get(QPointer<QNetworkAccessManager> network, QUrl url,
                                     HttpFetch::Limits limits, QPointer<const CancelSignal> cancel)
{
    // A refused address never reaches the network. Status 0 and an empty body mark that no answer
    // came.
    if (!WebAddress::mayFetch(url))
        co_return WebAnswer{u"Refused to fetch %1: only https addresses are fetched."_s.arg(
                                url.toDisplayString(QUrl::RemoveUserInfo)),
                            0,
                            {}};
    HttpRequest request;
    request.request = QNetworkRequest(url);
    HttpFetchResult result =
        co_await HttpFetch::send(network, std::move(request), limits, &mayFollow, std::move(cancel));
    // Any failure gives error text with status 0. Otherwise the error stays empty, so a 404 or 500
    // still counts as an answer.
    if (result.failure != Failure::none)
        co_return WebAnswer{failureText(result, limits.maxBodyBytes), 0, {}};
    co_return WebAnswer{{}, result.answer.statusCode, std::move(result.answer.body)};
}
