// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/poetradeapi.h"

#include "platform/logging.h"
#include "trade/apierror.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

// Owns a reply until the coroutine is done with it; the manager may delete it first when
// it goes away itself.
class ReplyGuard
{
public:
    explicit ReplyGuard(QNetworkReply *reply) : m_reply(reply) {}
    ~ReplyGuard() { reset(); }
    ReplyGuard(const ReplyGuard &) = delete;
    ReplyGuard &operator=(const ReplyGuard &) = delete;

    QNetworkReply *get() const { return m_reply.data(); }
    QNetworkReply *operator->() const { return m_reply.data(); }
    void reset()
    {
        if (m_reply)
            m_reply->deleteLater();
        m_reply.clear();
    }

private:
    QPointer<QNetworkReply> m_reply;
};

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
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(body);
    // An empty body would leave the player with an empty error message.
    if (decoder.hasError() || text.trimmed().isEmpty())
        return u"HTTP "_s + QString::number(statusCode);
    return text;
}

// Errors below the HTTP layer: the connection failed, broke off, or a proxy refused it.
bool isTransportError(QNetworkReply::NetworkError error)
{
    return (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied);
}

QCoro::Task<QByteArray> send(QPointer<QNetworkAccessManager> network,
                             std::chrono::milliseconds retryBaseDelay, TradeHttpRequest request,
                             QString label, CancellationToken cancel)
{
    applySessionHeaders(request.request);
    for (int attempt = 1;; ++attempt) {
        cancel.throwIfCancelled();
        if (!network)
            throw NetworkError(u"The network is not available."_s);
        ReplyGuard reply(request.method == "POST"
                             ? network->post(request.request, request.body)
                             : network->sendCustomRequest(request.request, request.method));
        // Queued, so that the caller of cancel() is not re-entered by this coroutine.
        QObject::connect(cancel.notifier(), &CancellationNotifier::cancelled, reply.get(),
                         &QNetworkReply::abort, Qt::QueuedConnection);
        co_await reply.get();

        // A transfer time-out and abort() both end as OperationCanceledError.
        cancel.throwIfCancelled();
        if (!reply.get())
            throw NetworkError(u"The network is not available."_s);
        const QNetworkReply::NetworkError error = reply->error();
        if (error == QNetworkReply::OperationCanceledError)
            throw NetworkError(u"The request timed out."_s);
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (isTransportError(error) || (error != QNetworkReply::NoError && !status.isValid()))
            throw NetworkError(reply->errorString());
        if (!status.isValid())
            throw APIError::invalidResponse();

        const int statusCode = status.toInt();
        if (statusCode == 429) {
            if (attempt > PoETradeAPI::maxRetries)
                throw APIError::rateLimited();
            const auto delay = retryBaseDelay * (1 << (attempt - 1));
            qCCritical(lcNetwork, "Rate limit exceeded on %s. Retrying in %fs (Attempt %ld/%ld)",
                       qUtf8Printable(label), std::chrono::duration<double>(delay).count(), long(attempt),
                       long(PoETradeAPI::maxRetries));
            reply.reset();
            co_await waitUnlessCancelled(cancel, delay);
            continue;
        }
        if (statusCode != 200)
            throw APIError::httpError(statusCode, httpErrorMessage(statusCode, reply->readAll()));
        co_return reply->readAll();
    }
}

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

PoETradeAPI::PoETradeAPI(QNetworkAccessManager *network, std::chrono::milliseconds retryBaseDelay)
    : m_network(network), m_retryBaseDelay(retryBaseDelay)
{}

const std::shared_ptr<PoETradeAPI> &PoETradeAPI::shared()
{
    static const std::shared_ptr<PoETradeAPI> instance =
        std::make_shared<PoETradeAPI>(new QNetworkAccessManager(QCoreApplication::instance()));
    return instance;
}

QByteArray PoETradeAPI::userAgent()
{
    return "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like Gecko) "
           "Chrome/120.0.0.0 Safari/537.36";
}

QCoro::Task<QByteArray> PoETradeAPI::performWithRetry(TradeHttpRequest request, QString label,
                                                      CancellationToken cancel)
{
    return send(m_network, m_retryBaseDelay, std::move(request), std::move(label), std::move(cancel));
}

QCoro::Task<QList<RemoteLeague>> PoETradeAPI::fetchLeagues(CancellationToken cancel)
{
    std::optional<TradeHttpRequest> request = PoETradeURLBuilder::urlRequest(PoETradeEndpoint::leagues());
    if (!request)
        throw APIError::invalidResponse();
    const QByteArray body = co_await performWithRetry(std::move(*request), u"leagues"_s, cancel);
    co_return decodeLogged(body, decodeRemoteLeagues);
}

QCoro::Task<QByteArray> PoETradeAPI::postJson(PoETradeEndpoint endpoint, QByteArray body, QString label,
                                              CancellationToken cancel)
{
    std::optional<TradeHttpRequest> request = PoETradeURLBuilder::urlRequest(endpoint);
    if (!request)
        throw APIError::invalidResponse();
    request->request.setRawHeader("Content-Type", "application/json");
    request->body = std::move(body);
    return performWithRetry(std::move(*request), std::move(label), std::move(cancel));
}

QCoro::Task<TradeSearchResult> PoETradeAPI::search(TradeQueryPayload query, QString league,
                                                   CancellationToken cancel)
{
    const QByteArray body =
        co_await postJson(PoETradeEndpoint::search(league), toJson(query), u"search"_s, cancel);
    co_return decodeLogged(body, TradeSearchResult::decode);
}

QCoro::Task<TradeFetchResult> PoETradeAPI::fetch(QStringList ids, QString queryId, CancellationToken cancel)
{
    std::optional<TradeHttpRequest> request =
        PoETradeURLBuilder::urlRequest(PoETradeEndpoint::fetch(ids, queryId));
    if (!request)
        throw APIError::invalidResponse();
    const QByteArray body = co_await performWithRetry(std::move(*request), u"fetch"_s, cancel);
    // The whole answer, indented, for diagnosing listings that look wrong; only built when
    // someone reads the info level.
    if (lcNetwork().isInfoEnabled()) {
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
    TradeQueryPayload payload;
    payload.query.status.option = u"any"_s;
    const QString name = QString(item.item.name).remove(u"<<set:MS>><<set:M>><<set:S>>"_s);
    if (!name.isEmpty())
        payload.query.name = name;
    if (!item.item.baseType.isEmpty())
        payload.query.type = item.item.baseType;
    TradeFilterDetail trade;
    if (const auto &price = item.listing.price)
        trade.price = PriceFilterValue{price->amount, price->amount, std::nullopt};
    trade.account = AccountFilterInput{item.listing.account.name};
    payload.query.filters.trade_filters = TradeTradeFilters{trade};
    payload.sort = {{u"price"_s, u"asc"_s}};

    const QByteArray body =
        co_await postJson(PoETradeEndpoint::search(league), toJson(payload), u"targetedSearch"_s, cancel);
    co_return decodeLogged(body, TradeSearchResult::decode).id;
}

QCoro::Task<BulkTradeSearchResult> PoETradeAPI::exchange(BulkTradeQueryPayload query, QString league,
                                                         CancellationToken cancel)
{
    const QByteArray body =
        co_await postJson(PoETradeEndpoint::exchange(league), toJson(query), u"exchange"_s, cancel);
    co_return decodeLogged(body, BulkTradeSearchResult::decode);
}
