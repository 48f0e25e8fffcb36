// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/poetradeapi.h"

#include "platform/logging.h"
#include "trade/apierror.h"
#include "trade/ratelimitgovernor.h"
#include "trade/tradehttp.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

using Clock = RateLimitGovernor::Clock;

// Applied once per call, before the retry loop, so every retry of the request carries the same
// headers.
void applySessionHeaders(QNetworkRequest &request)
{
    request.setRawHeader("User-Agent", PoETradeAPI::userAgent());
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("sec-fetch-dest", "empty");
    request.setRawHeader("sec-fetch-mode", "cors");
    request.setRawHeader("sec-fetch-site", "same-origin");
}

QString httpErrorMessage(int statusCode, const QByteArray &body)
{
    // Stateless decoding treats the body as one whole; invalid UTF-8 sets hasError(), and the
    // message falls back to the status alone, e.g. "HTTP 503".
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(body);
    // An empty body would leave the player with an empty error message.
    if (decoder.hasError() || text.trimmed().isEmpty())
        return u"HTTP "_s + QString::number(statusCode);
    return text;
}

// The kind of request the rate limits are kept for. A targeted search is a search to the
// service; the label is all a request carries of its endpoint.
QString rateLimitKind(const QString &label)
{
    // Labels other than "targetedSearch" are their own kind, e.g. "fetch" stays "fetch", so each
    // kind is limited separately.
    return label == u"targetedSearch" ? u"search"_s : label;
}

// Waits until the governor lets a request of this kind go; fails at once when its policy is
// restricted for longer than is worth waiting.
QCoro::Task<> waitForTurn(std::shared_ptr<RateLimitGovernor> governor, QString kind, QString label,
                          CancellationToken cancel)
{
    // Decides again after every wait, because other requests may have been sent or answered
    // meanwhile and changed the limits.
    for (;;) {
        const RateLimitGovernor::Decision decision = governor->decide(kind, Clock::now());
        if (decision.refused)
            throw APIError::rateLimitedFor(decision.wait);
        // Zero or a negative wait means the request may go now.
        if (decision.wait <= std::chrono::milliseconds::zero())
            co_return;
        qCInfo(lcNetwork, "Waiting %.3fs before %s for the trade site's rate limit",
               std::chrono::duration<double>(decision.wait).count(), qUtf8Printable(label));
        co_await waitForRateLimit(cancel, decision.wait);
    }
}

// Takes its own copies of the network pointer and the governor, so the coroutine does not depend
// on the client object once started.
QCoro::Task<QByteArray> send(QPointer<QNetworkAccessManager> network,
                             std::shared_ptr<RateLimitGovernor> governor,
                             std::chrono::milliseconds retryBaseDelay, HttpRequest request, QString label,
                             CancellationToken cancel)
{
    applySessionHeaders(request.request);
    const QString kind = rateLimitKind(label);
    // attempt counts sends from 1; it only grows on a 429 answer.
    for (int attempt = 1;; ++attempt) {
        co_await waitForTurn(governor, kind, label, cancel);
        // The ticket marks this request as in flight in the governor until answered() is called
        // with it.
        const quint64 ticket = governor->sent(kind, Clock::now());
        HttpAnswer answer;
        try {
            answer = co_await TradeHttp::send(network, request, cancel);
        } catch (...) {
            // A failed send, cancellation included, still closes the ticket, but without
            // rate-limit headers to learn from.
            governor->answered(ticket, Clock::now()); // it may have reached the service
            throw;
        }
        const RateLimitHeaders limits = RateLimitHeaders::parse(answer.headers);
        // The announced limits are handed to the governor before the status is looked at, so they
        // count for 429 answers too.
        governor->answered(ticket, Clock::now(), limits);

        if (answer.statusCode == 429) {
            // Retrying sooner than the service asks would only extend its restriction.
            const std::optional<std::chrono::seconds> asked = limits.waitAsked();
            if (asked) {
                // Later turns of this kind, in this call and in others, wait until the asked time
                // has passed.
                governor->restrict(kind, Clock::now() + *asked);
                // A wait longer than the governor's longest worth waiting fails the call at once
                // and is not retried.
                if (*asked > RateLimitGovernor::longestRestrictionWait) {
                    qCCritical(lcNetwork, "Rate limit exceeded on %s. The trade site asks to wait %llds",
                               qUtf8Printable(label), static_cast<long long>(asked->count()));
                    throw APIError::rateLimitedFor(*asked);
                }
            }
            // With maxRetries at 3, a fourth 429 in a row throws, so at most four requests are
            // sent.
            if (attempt > PoETradeAPI::maxRetries)
                throw APIError::rateLimited();
            const std::chrono::milliseconds delay =
                asked ? std::chrono::milliseconds(*asked) : retryBaseDelay * (1 << (attempt - 1));
            qCCritical(lcNetwork, "Rate limit exceeded on %s. Retrying in %fs (Attempt %ld/%ld)",
                       qUtf8Printable(label), std::chrono::duration<double>(delay).count(), long(attempt),
                       long(PoETradeAPI::maxRetries));
            // A wait the service asked for is the restriction, waited out by waitForTurn().
            if (!asked)
                co_await waitForRateLimit(cancel, delay);
            // Goes back to waitForTurn(), which waits out any restriction set above.
            continue;
        }
        // Any status other than 200 or 429, e.g. 404, fails with the decoded body as its message.
        if (answer.statusCode != 200)
            throw APIError::httpError(answer.statusCode, httpErrorMessage(answer.statusCode, answer.body));
        co_return answer.body;
    }
}

// Returns whatever decode returns; a DecodingError is logged with its description and rethrown
// unchanged.
template<typename Decode> auto decodeLogged(const QByteArray &body, Decode decode) -> decltype(decode(body))
{
    try {
        return decode(body);
    } catch (const DecodingError &e) {
        qCCritical(lcNetwork, "DecodingError: %s", qUtf8Printable(e.description()));
        throw;
    }
}

} // namespace

// Each client has its own governor, so two clients keep separate counts of the same limits.
PoETradeAPI::PoETradeAPI(QNetworkAccessManager *network, std::chrono::milliseconds retryBaseDelay)
    : m_network(network), m_retryBaseDelay(retryBaseDelay), m_governor(std::make_shared<RateLimitGovernor>())
{}

const std::shared_ptr<PoETradeAPI> &PoETradeAPI::shared()
{
    // Lives as long as the process, network manager and all. Torn down at exit, the manager
    // stops its connection thread while that thread may still hold a request the last reply
    // handed back to it, and the request is never freed; kept, nothing needs stopping.
    static const auto *const instance =
        new std::shared_ptr<PoETradeAPI>(std::make_shared<PoETradeAPI>(new QNetworkAccessManager));
    // The function-local static is built once, on the first call; C++ makes that initialization
    // happen once even with concurrent first calls.
    return *instance;
}

QByteArray PoETradeAPI::userAgent()
{
    return "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like Gecko) "
           "Chrome/120.0.0.0 Safari/537.36";
}

QCoro::Task<QByteArray> PoETradeAPI::performWithRetry(HttpRequest request, QString label,
                                                      CancellationToken cancel)
{
    // Members are passed by value, so the shared governor stays alive while the request is in
    // flight, even if this client is destroyed.
    return send(m_network, m_governor, m_retryBaseDelay, std::move(request), std::move(label),
                std::move(cancel));
}

QCoro::Task<QList<RemoteLeague>> PoETradeAPI::fetchLeagues(CancellationToken cancel)
{
    // No request can be built when the configured base address or a path segment is unusable; that
    // is reported as an invalid response.
    std::optional<HttpRequest> request = PoETradeURLBuilder::urlRequest(PoETradeEndpoint::leagues());
    if (!request)
        throw APIError::invalidResponse();
    const QByteArray body = co_await performWithRetry(std::move(*request), u"leagues"_s, cancel);
    co_return decodeLogged(body, decodeRemoteLeagues);
}

QCoro::Task<QByteArray> PoETradeAPI::postJson(PoETradeEndpoint endpoint, QByteArray body, QString label,
                                              CancellationToken cancel)
{
    std::optional<HttpRequest> request = PoETradeURLBuilder::urlRequest(endpoint);
    if (!request)
        throw APIError::invalidResponse();
    // The JSON content type is only set here; GET requests go out without it.
    request->request.setRawHeader("Content-Type", "application/json");
    request->body = std::move(body);
    return performWithRetry(std::move(*request), std::move(label), std::move(cancel));
}

QCoro::Task<TradeSearchResult> PoETradeAPI::search(TradeQueryPayload query, QString league,
                                                   CancellationToken cancel)
{
    // The query is serialized to JSON before sending; the league goes into the path as one encoded
    // segment.
    const QByteArray body =
        co_await postJson(PoETradeEndpoint::search(league), toJson(query), u"search"_s, cancel);
    co_return decodeLogged(body, TradeSearchResult::decode);
}

QCoro::Task<TradeFetchResult> PoETradeAPI::fetch(QStringList ids, QString queryId, CancellationToken cancel)
{
    std::optional<HttpRequest> request =
        PoETradeURLBuilder::urlRequest(PoETradeEndpoint::fetch(ids, queryId));
    if (!request)
        throw APIError::invalidResponse();
    // At most ten ids per call are expected, joined by commas into one path segment list.
    const QByteArray body = co_await performWithRetry(std::move(*request), u"fetch"_s, cancel);
    // The whole answer, indented, for diagnosing listings that look wrong; only built when
    // someone reads the info level.
    if (lcNetwork().isInfoEnabled()) {
        // A body that is not valid JSON gives a null document and is not logged here;
        // decodeLogged() below still reports it.
        const QJsonDocument document = QJsonDocument::fromJson(body);
        if (!document.isNull())
            qCInfo(lcNetwork, "--- TradeFetchResult JSON Response ---\n%s",
                   document.toJson(QJsonDocument::Indented).constData());
    }
    co_return decodeLogged(body, TradeFetchResult::decode);
}

QCoro::Task<QString> PoETradeAPI::createTargetedQuery(TradeFetchResult::ItemListing item, QString league,
                                                      CancellationToken cancel)
{
    // Status "any" finds the listing whatever the seller's online state.
    TradeQueryPayload payload;
    payload.query.status.option = u"any"_s;
    // A copy is edited, so the listing keeps its name; the literal marker text is removed wherever
    // it occurs, and a name left empty adds no name.
    const QString name = QString(item.item.name).remove(u"<<set:MS>><<set:M>><<set:S>>"_s);
    if (!name.isEmpty())
        payload.query.name = name;
    if (!item.item.baseType.isEmpty())
        payload.query.type = item.item.baseType;
    TradeFilterDetail trade;
    // An exact price, min and max both equal to the listed amount, with no currency; listings
    // without a price get no price filter.
    if (const auto &price = item.listing.price)
        trade.price = PriceFilterValue{price->amount, price->amount, std::nullopt};
    // Narrows the search to the seller's account, so together with name, type and price it picks
    // out this listing.
    trade.account = AccountFilterInput{item.listing.account.name};
    payload.query.filters.trade_filters = TradeListingFilters{trade};
    payload.sort = {{u"price"_s, u"asc"_s}};

    const QByteArray body =
        co_await postJson(PoETradeEndpoint::search(league), toJson(payload), u"targetedSearch"_s, cancel);
    // Only the new query id is returned; the listing ids of the answer are dropped.
    co_return decodeLogged(body, TradeSearchResult::decode).id;
}

QCoro::Task<BulkTradeSearchResult> PoETradeAPI::exchange(BulkTradeQueryPayload query, QString league,
                                                         CancellationToken cancel)
{
    const QByteArray body =
        co_await postJson(PoETradeEndpoint::exchange(league), toJson(query), u"exchange"_s, cancel);
    co_return decodeLogged(body, BulkTradeSearchResult::decode);
}
