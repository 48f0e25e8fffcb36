// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/poetraderepository.h"

#include "trade/poetradequerybuilder.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

using ItemListing = TradeFetchResult::ItemListing;

// Gathers the trade id of every stat in every modifier into one set, so an id shared by several
// stats appears once. Then it removes the disabled ids. An empty result means no stat would narrow
// the search, and usesBulkExchange relies on that.
QSet<QString> enabledTradeIds(const ParsedItem &item, const QSet<QString> &disabledFilters)
{
    QSet<QString> ids;
    for (const ParsedModifier &modifier : item.modifiers) {
        for (const ParsedStat &stat : modifier.stats) {
            for (const QString &id : stat.tradeId)
                ids.insert(id);
        }
    }
    // subtract removes the disabled ids in place and returns the same set, which is what the
    // function returns.
    return ids.subtract(disabledFilters);
}

// Makes one exchange entry look like an item search listing, so it can be shown and summarised the
// same way. Only the first offer is read. first() needs a non-empty list, so bulkListings skips
// entries without offers before calling this. Name and base type come from the parsed item rather
// than the answer, and every mod and property list is set empty.
ItemListing bulkListing(const BulkTradeListing &entry, const ParsedItem &item)
{
    const BulkOffer &offer = entry.listing.offers.first();
    ItemListing listing;
    listing.id = entry.id;
    listing.listing.indexed = entry.listing.indexed;
    listing.listing.account = entry.listing.account;
    // An offer of no items has no unit price; it is listed last instead of as infinity.
    const double unitPrice = offer.exchange.amount / offer.item.amount;
    // For example, 150 chaos for 20 items gives a unit price of 7.5 chaos. An amount of 0 makes
    // the division infinite, or NaN when both sides are 0. Such a case fails these checks and
    // leaves the price unset.
    if (offer.item.amount > 0 && std::isfinite(unitPrice))
        listing.listing.price = ItemListing::PriceDetails{unitPrice, offer.exchange.currency};
    listing.listing.stock = offer.item.stock;
    listing.item.ilvl = 0;
    listing.item.name = item.name;
    // Falls back to the item's name when the parsed item has no base type.
    listing.item.baseType = item.baseType.value_or(item.name);
    listing.item.explicitMods = QStringList();
    listing.item.implicitMods = QStringList();
    listing.item.fracturedMods = QStringList();
    listing.item.enchantMods = QStringList();
    listing.item.craftedMods = QStringList();
    listing.item.corrupted = false;
    listing.item.properties = QList<TradeItemProperty>();
    return listing;
}

// Fetches the ids in slices of fetchBatchSize, one API call per slice, and checks for cancellation
// before each call. For example, 20 ids make two calls, for ids 0–9 and 10–19. The arguments are
// taken by value so the coroutine owns them across its waits. The fetched listings are then put
// back into the order of ids.
QCoro::Task<QList<ItemListing>> fetchListingsInBatches(std::shared_ptr<PoETradeAPIType> api, QStringList ids,
                                                       QString queryId, CancellationToken cancel)
{
    QList<ItemListing> fetched;
    for (qsizetype start = 0; start < ids.size(); start += PoETradeRepository::fetchBatchSize) {
        cancel.throwIfCancelled();
        const TradeFetchResult answer =
            co_await api->fetch(ids.mid(start, PoETradeRepository::fetchBatchSize), queryId, cancel);
        fetched.append(answer.result);
    }

    // When an answer names one listing twice, the first copy counts.
    QHash<QString, qsizetype> byId;
    // Maps each listing id to the index of its first copy in fetched.
    for (qsizetype i = 0; i < fetched.size(); ++i) {
        if (!byId.contains(fetched.at(i).id))
            byId.insert(fetched.at(i).id, i);
    }
    // Walks ids in the search's order and picks each fetched listing by id. A listing that comes
    // back in a different order still lands in its search position. An id that no answer returned
    // is skipped, so the result can be shorter than ids.
    QList<ItemListing> ordered;
    ordered.reserve(ids.size());
    for (const QString &id : ids) {
        const auto it = byId.constFind(id);
        if (it != byId.constEnd())
            ordered.append(fetched.at(*it));
    }
    co_return ordered;
}

} // namespace

// m_divineRate is built from m_apiClient after the move. This works because m_apiClient is
// declared before m_divineRate, so it is already set when m_divineRate is constructed.
PoETradeRepository::PoETradeRepository(std::shared_ptr<PoETradeAPIType> apiClient,
                                       const PoEDatabase &database)
    : m_apiClient(std::move(apiClient)), m_database(database), m_divineRate(m_apiClient)
{}

// The base class's answer: a repository with no rate source reports no rate.
QCoro::Task<std::optional<double>> PoETradeRepositoryType::divineInChaos(QString, CancellationToken)
{
    co_return std::nullopt;
}

// Hands the league and token to DivineRate, which owns the lookup and its caching.
QCoro::Task<std::optional<double>> PoETradeRepository::divineInChaos(QString league, CancellationToken cancel)
{
    return m_divineRate.chaosPerDivine(std::move(league), std::move(cancel));
}

bool PoETradeRepository::summaryTakesDivineRate(const ParsedItem &item)
{
    // True for an item without a trade tag, and for every tagged item except the one whose tag is
    // DivineRate::tradeTag.
    return !item.tradeTag || *item.tradeTag != DivineRate::tradeTag;
}

bool PoETradeRepository::usesBulkExchange(const ParsedItem &item, const QSet<QString> &disabledFilters)
{
    // All three conditions must hold. An exchangeable item that still has an enabled stat id goes
    // through the item search instead.
    return item.exchangeable && item.tradeTag.has_value() && enabledTradeIds(item, disabledFilters).isEmpty();
}

BulkTradeQueryPayload PoETradeRepository::bulkQuery(const ParsedItem &item, const SearchOptions &options)
{
    BulkTradeQueryPayload payload;
    // The "offline" option widens the status to "any" so offline sellers are included; otherwise
    // only online sellers are asked.
    payload.query.status.option = options.offline ? u"any"_s : u"online"_s;
    payload.query.have = {u"chaos"_s, u"divine"_s};
    payload.query.want = {item.tradeTag.value_or(QString())};
    return payload;
}

PoETradeRepository::SearchBody PoETradeRepository::searchBody(const PoEDatabase &database,
                                                              const ParsedItem &item,
                                                              const QSet<QString> &disabledFilters,
                                                              const SearchOptions &options)
{
    // searchBody reaches bulkQuery only through this test, so an item sent to bulkQuery always has
    // a trade tag.
    if (usesBulkExchange(item, disabledFilters))
        return bulkQuery(item, options);
    return PoETradeQueryBuilder::buildSearchBody(database, item, disabledFilters, options);
}

// Skips entries without offers. It then sorts by unit price, treating an unset price as infinity
// so it sorts last. At equal prices the larger stock comes first, with missing stock counted as 0.
// stable_sort keeps the exchange's own order on full ties. For example, 5 chaos with stock 40
// comes before 5 chaos with stock 10, and both come before an unpriced entry.
QList<TradeFetchResult::ItemListing> PoETradeRepository::bulkListings(const BulkTradeSearchResult &answer,
                                                                      const ParsedItem &item)
{
    QList<ItemListing> listings;
    for (const BulkTradeListing &entry : answer.result) {
        if (!entry.listing.offers.isEmpty())
            listings.append(bulkListing(entry, item));
    }
    const auto price = [](const ItemListing &l) {
        return l.listing.price ? l.listing.price->amount : std::numeric_limits<double>::infinity();
    };
    std::stable_sort(listings.begin(), listings.end(), [&](const ItemListing &a, const ItemListing &b) {
        if (price(a) != price(b))
            return price(a) < price(b);
        return a.listing.stock.value_or(0) > b.listing.stock.value_or(0);
    });
    return listings;
}

QCoro::Task<TradeResult> PoETradeRepository::searchAndFetch(ParsedItem item, QString league,
                                                            QSet<QString> disabledFilters,
                                                            SearchOptions options, CancellationToken cancel)
{
    const std::shared_ptr<PoETradeAPIType> api = m_apiClient; // this repository may go while we wait
    // Built before the first wait, while this repository is sure to exist.
    SearchBody body = searchBody(m_database, item, disabledFilters, options);

    // The exchange answers with the offers themselves, so this branch needs no fetch step and
    // passes on the answer's total.
    if (auto *bulk = std::get_if<BulkTradeQueryPayload>(&body)) {
        const BulkTradeSearchResult answer = co_await api->exchange(std::move(*bulk), league, cancel);
        co_return TradeResult{answer.id, answer.total, bulkListings(answer, item)};
    }

    const TradeSearchResult answer =
        co_await api->search(std::get<TradeQueryPayload>(std::move(body)), league, cancel);
    // With no ids there is nothing to fetch; the total is reported as 0 and no fetch call is made.
    if (answer.result.isEmpty())
        co_return TradeResult{answer.id, 0, {}};
    // Only the first maxListings ids are fetched. For example, 100 ids give 20 listings, fetched
    // in two batches of 10.
    QList<ItemListing> listings =
        co_await fetchListingsInBatches(api, answer.result.mid(0, maxListings), answer.id, cancel);
    co_return TradeResult{answer.id, answer.total, std::move(listings)};
}

// Rebuilds the item search body with the same options and disabled filters. It keeps any existing
// trade filters and narrows them to the listing's seller account and, when the listing has a
// price, to exactly that price (minimum equals maximum, in the listing's currency). Status "any"
// lets an offline seller match. This always uses the item search body, even for an item that
// searchAndFetch would price on the exchange.
QCoro::Task<QString> PoETradeRepository::createTargetedQuery(TradeFetchResult::ItemListing listing,
                                                             ParsedItem originalItem, QString league,
                                                             QSet<QString> disabledFilters,
                                                             SearchOptions options, CancellationToken cancel)
{
    // Copied before the wait, as in searchAndFetch, so the client stays alive through the call.
    const std::shared_ptr<PoETradeAPIType> api = m_apiClient;
    TradeQueryPayload body =
        PoETradeQueryBuilder::buildSearchBody(m_database, originalItem, disabledFilters, options);
    TradeFilterDetail trade =
        body.query.filters.trade_filters ? body.query.filters.trade_filters->filters : TradeFilterDetail();
    if (const auto &price = listing.listing.price)
        trade.price = PriceFilterValue{price->amount, price->amount, price->currency};
    trade.account = AccountFilterInput{listing.listing.account.name};
    body.query.filters.trade_filters = TradeListingFilters{trade};
    body.query.status.option = u"any"_s;

    const TradeSearchResult answer =
        co_await api->search(std::move(body), std::move(league), std::move(cancel));
    co_return answer.id;
}
