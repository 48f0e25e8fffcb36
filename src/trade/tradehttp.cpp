// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/tradehttp.h"

#include "trade/apierror.h"

using namespace Qt::StringLiterals;
using Failure = HttpFetchResult::Failure;

namespace {

bool isSameHostRedirect(const QUrl &from, const QUrl &to)
{
    return to.isValid() && to.host().compare(from.host(), Qt::CaseInsensitive) == 0 &&
           (to.scheme() == u"https" || (to.scheme() == u"http" && from.scheme() == u"http"));
}

} // namespace

QCoro::Task<HttpAnswer> TradeHttp::send(QPointer<QNetworkAccessManager> network, HttpRequest request,
                                        CancellationToken cancel)
{
    // Checked before sending, so a token that is already cancelled never starts a request.
    cancel.throwIfCancelled();
    // The request carries its own transfer timeout (PoETradeURLBuilder): no deadline besides.
    HttpFetchResult result = co_await HttpFetch::send(
        network, std::move(request), {maxAnswerBytes, std::nullopt}, &isSameHostRedirect, cancel.notifier());
    // Checked again after the await, so a cancellation during the fetch wins over any result, a
    // success included.
    cancel.throwIfCancelled();
    switch (result.failure) {
    case Failure::none:
        co_return std::move(result.answer);
    case Failure::cancelled:
        throw CancelledError();
    case Failure::noNetwork:
        throw NetworkError(u"The network is not available."_s);
    case Failure::tooLarge:
        throw APIError::answerTooLarge(maxAnswerBytes);
    case Failure::redirectRefused:
        // Only the scheme, host and port of the refused target reach the message.
        throw NetworkError(u"The trade service redirected the request to %1, which is not followed."_s.arg(
            result.refusedRedirect.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemovePath |
                                                   QUrl::RemoveQuery | QUrl::RemoveFragment)));
    case Failure::timedOut:
        throw NetworkError(u"The request timed out."_s);
    case Failure::tlsFailed:
        throw NetworkError(u"The secure connection to the trade service failed: %1"_s.arg(
            result.tlsErrors.isEmpty() ? result.errorString : result.tlsErrors.join(u"; "_s)));
    case Failure::connectionFailed:
        throw NetworkError(result.errorString);
    case Failure::notHttp:
        throw APIError::invalidResponse();
    }
    throw APIError::invalidResponse(); // not reached: every failure is named above
}
