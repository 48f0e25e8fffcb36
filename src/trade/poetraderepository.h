// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "parsing/parseditem.h"
#include "trade/cancellation.h"
#include "trade/divinerate.h"
#include "trade/poetradeapitype.h"
#include "trade/searchoptions.h"
#include "trade/traderesult.h"

#include <QCoroTask>
#include <QSet>
#include <QString>

#include <memory>
#include <variant>

class PoEDatabase;

/** Prices an item on the trade service. */
class PoETradeRepositoryType
{
public:
    virtual ~PoETradeRepositoryType() = default;

    /**
     * Searches for the item and returns the cheapest listings: the bulk exchange for an
     * exchangeable item with a trade tag and no enabled stat, otherwise the item search and
     * the first 20 listings. Throws what the API client throws.
     */
    [[nodiscard]] virtual QCoro::Task<TradeResult> searchAndFetch(ParsedItem item, QString league,
                                                                  QSet<QString> disabledFilters,
                                                                  SearchOptions options,
                                                                  CancellationToken cancel) = 0;
    /** A search for the item narrowed to one listing's price and seller, of any status; its query id. */
    [[nodiscard]] virtual QCoro::Task<QString>
    createTargetedQuery(TradeFetchResult::ItemListing listing, ParsedItem originalItem, QString league,
                        QSet<QString> disabledFilters, SearchOptions options, CancellationToken cancel) = 0;
    /**
     * What a divine orb is worth in chaos in the league, for the summary of a price check;
     * nullopt when unknown. Throws only CancelledError. A repository without a source of the
     * rate knows none.
     */
    [[nodiscard]] virtual QCoro::Task<std::optional<double>> divineInChaos(QString league,
                                                                           CancellationToken cancel);
};

class PoETradeRepository : public PoETradeRepositoryType
{
public:
    /** The item search fetches at most this many listings, in batches of fetchBatchSize. */
    static constexpr qsizetype maxListings = 20;
    static constexpr qsizetype fetchBatchSize = 10;

    /** Builds its searches with the database (unique bases), which must outlive the repository. */
    PoETradeRepository(std::shared_ptr<PoETradeAPIType> apiClient, const PoEDatabase &database);

    QCoro::Task<TradeResult> searchAndFetch(ParsedItem item, QString league, QSet<QString> disabledFilters,
                                            SearchOptions options, CancellationToken cancel) override;
    QCoro::Task<QString> createTargetedQuery(TradeFetchResult::ItemListing listing, ParsedItem originalItem,
                                             QString league, QSet<QString> disabledFilters,
                                             SearchOptions options, CancellationToken cancel) override;
    /** From the bulk exchange, asked at most every half hour per league (DivineRate). */
    QCoro::Task<std::optional<double>> divineInChaos(QString league, CancellationToken cancel) override;

    /**
     * Whether the summary of the item's listings counts divine prices at the divine rate and may
     * be told in divine. Not for the Divine Orb itself: at its own rate it is always one divine.
     */
    static bool summaryTakesDivineRate(const ParsedItem &item);
    /** Whether the item is priced through the bulk exchange: exchangeable, a trade tag, no enabled stat. */
    static bool usesBulkExchange(const ParsedItem &item, const QSet<QString> &disabledFilters);
    /** The exchange body for a bulk item: chaos and divine offered for its trade tag. */
    static BulkTradeQueryPayload bulkQuery(const ParsedItem &item, const SearchOptions &options);
    /** What a search for the item posts: the exchange body for a bulk item, else the item search's body. */
    using SearchBody = std::variant<BulkTradeQueryPayload, TradeQueryPayload>;
    static SearchBody searchBody(const PoEDatabase &database, const ParsedItem &item,
                                 const QSet<QString> &disabledFilters, const SearchOptions &options);
    /**
     * The listings of an exchange answer: one per entry with an offer, priced per unit from
     * its first offer, cheapest first, and the larger stock first at equal prices.
     */
    static QList<TradeFetchResult::ItemListing> bulkListings(const BulkTradeSearchResult &answer,
                                                             const ParsedItem &item);

private:
    std::shared_ptr<PoETradeAPIType> m_apiClient;
    const PoEDatabase &m_database;
    DivineRate m_divineRate;
};
