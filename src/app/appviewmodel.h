// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "app/leaguelistmodel.h"
#include "app/modifierlistmodel.h"
#include "app/pricelistingmodel.h"
#include "app/pricesummarystate.h"
#include "app/searchfilterstate.h"
#include "parsing/parseditem.h"
#include "trade/cancellation.h"
#include "trade/leaguerepository.h"
#include "trade/poetraderepository.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QVariant>

#include <chrono>
#include <memory>
#include <optional>

class ClipboardPollerType;
class PoEDatabase;
class UrlOpener;

/**
 * The one observable state of Tessivar: the copied item with its default search, the
 * search filters, the league list and choice, and the outcome of the last search. Every
 * copied item arrives from the clipboard poller; searches and league loads run as tasks on
 * the main thread's event loop, at most one of each; a newer one cancels the older, and a
 * cancelled task changes nothing.
 */
class AppViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SearchFilterState *filters READ filters CONSTANT)
    Q_PROPERTY(PriceListingModel *priceListings READ priceListings CONSTANT)
    /** What the listings of the last search say the item is worth; empty until they are in. */
    Q_PROPERTY(PriceSummaryState *summary READ summary CONSTANT)
    Q_PROPERTY(LeagueListModel *availableLeagues READ availableLeagues CONSTANT)
    Q_PROPERTY(ModifierListModel *modifiers READ modifiers CONSTANT)

    Q_PROPERTY(bool hasItem READ hasItem NOTIFY currentItemChanged)
    Q_PROPERTY(QString itemName READ itemName NOTIFY currentItemChanged)
    Q_PROPERTY(QString itemBaseType READ itemBaseType NOTIFY currentItemChanged)
    Q_PROPERTY(QString itemRarity READ itemRarity NOTIFY currentItemChanged)
    Q_PROPERTY(QString itemCategory READ itemCategory NOTIFY currentItemChanged)
    Q_PROPERTY(QString itemIcon READ itemIcon NOTIFY currentItemChanged)

    Q_PROPERTY(bool isSearching READ isSearching NOTIFY isSearchingChanged)
    Q_PROPERTY(bool isTargetedSearching READ isTargetedSearching NOTIFY isTargetedSearchingChanged)
    Q_PROPERTY(QVariant errorMessage READ errorMessageVariant WRITE setErrorMessageVariant NOTIFY
                   errorMessageChanged)
    Q_PROPERTY(QString selectedLeagueId READ selectedLeagueId NOTIFY selectedLeagueIdChanged)
    Q_PROPERTY(QString customLeagueId READ customLeagueId NOTIFY customLeagueIdChanged)
    Q_PROPERTY(bool isLoadingLeagues READ isLoadingLeagues NOTIFY isLoadingLeaguesChanged)
    Q_PROPERTY(QVariant leagueErrorMessage READ leagueErrorMessageVariant NOTIFY leagueErrorMessageChanged)
    Q_PROPERTY(QStringList disabledModifierTradeIds READ disabledModifierTradeIdList NOTIFY
                   disabledModifierTradeIdsChanged)
    Q_PROPERTY(QVariant lastQueryId READ lastQueryIdVariant NOTIFY lastQueryIdChanged)
    Q_PROPERTY(qint64 totalResultsCount READ totalResultsCount NOTIFY totalResultsCountChanged)
    Q_PROPERTY(bool isComparing READ isComparing NOTIFY itemToCompareChanged)
    /**
     * "Waiting 4 s for the trade site's rate limit" while a search, league load or targeted
     * search waits before its next request, counting down each second; empty otherwise.
     */
    Q_PROPERTY(QString rateLimitStatus READ rateLimitStatus NOTIFY rateLimitStatusChanged)
    /** One line for the waiting screen when this desktop hides the game's copies; empty otherwise. */
    Q_PROPERTY(QString clipboardNotice READ clipboardNotice NOTIFY clipboardNoticeChanged)

public:
    /**
     * Subscribes to the poller's items, starts polling and starts the first league load.
     * The database (each item's set-up reads it), the poller and the URL opener are not
     * owned and must outlive the view model.
     */
    AppViewModel(const PoEDatabase &database, std::shared_ptr<PoETradeRepositoryType> tradeRepository,
                 std::shared_ptr<LeagueRepositoryType> leagueRepository, ClipboardPollerType *clipboardPoller,
                 UrlOpener *urlOpener, QObject *parent = nullptr);
    ~AppViewModel() override;

    SearchFilterState *filters() const { return m_filters; }
    PriceListingModel *priceListings() const { return m_priceListings; }
    PriceSummaryState *summary() const { return m_summary; }
    LeagueListModel *availableLeagues() const { return m_availableLeagues; }
    ModifierListModel *modifiers() const { return m_modifiers; }

    const std::optional<ParsedItem> &currentItem() const { return m_currentItem; }
    bool hasItem() const { return m_currentItem.has_value(); }
    QString itemName() const;
    QString itemBaseType() const;
    QString itemRarity() const;
    QString itemCategory() const;
    QString itemIcon() const;

    bool isSearching() const { return m_isSearching; }
    bool isTargetedSearching() const { return m_isTargetedSearching; }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    void setErrorMessage(std::optional<QString> message);
    QVariant errorMessageVariant() const;
    void setErrorMessageVariant(const QVariant &message);
    const QString &selectedLeagueId() const { return m_selectedLeagueId; }
    const QString &customLeagueId() const { return m_customLeagueId; }
    bool isLoadingLeagues() const { return m_isLoadingLeagues; }
    const std::optional<QString> &leagueErrorMessage() const { return m_leagueErrorMessage; }
    QVariant leagueErrorMessageVariant() const;
    const QSet<QString> &disabledModifierTradeIds() const { return m_disabledModifierTradeIds; }
    QStringList disabledModifierTradeIdList() const;
    const std::optional<QString> &lastQueryId() const { return m_lastQueryId; }
    QVariant lastQueryIdVariant() const;
    qint64 totalResultsCount() const { return m_totalResultsCount; }
    /** The last search went to the bulk exchange: its query id names an exchange page. */
    bool lastSearchWasBulk() const { return m_lastSearchWasBulk; }
    const std::optional<TradeFetchResult::ItemListing> &itemToCompare() const { return m_itemToCompare; }
    void setItemToCompare(std::optional<TradeFetchResult::ItemListing> listing);
    bool isComparing() const { return m_itemToCompare.has_value(); }
    const QString &rateLimitStatus() const { return m_rateLimitStatus; }
    const QString &clipboardNotice() const { return m_clipboardNotice; }
    void setClipboardNotice(const QString &notice)
    {
        if (notice != std::exchange(m_clipboardNotice, notice))
            Q_EMIT clipboardNoticeChanged();
    }

    /**
     * Adopts a newly copied item: its set-up, the filters it asks for, a clean outcome. An
     * item whose text is over the item text limit (ItemTextLimit) is ignored.
     */
    void handleNewItem(const ParsedItem &item);

    /** Whether a stat is part of the search: none of its trade ids is switched off. */
    bool isStatEnabled(const ParsedStat &stat) const;
    /** Switches all trade ids of the current item's stat at (modifier, stat) together. */
    void setStatEnabled(qsizetype modifierIndex, qsizetype statIndex, bool enabled);
    /** The current item's stat, for in-place edits of its bounds; nullptr when out of range. */
    ParsedStat *mutableStat(qsizetype modifierIndex, qsizetype statIndex);

    /** Searches for the current item with the filters as they are now. */
    Q_INVOKABLE void performSearch();
    /**
     * Opens, in the browser, a search narrowed to one listing of the price table. Does
     * nothing while such a request still runs (isTargetedSearching).
     */
    void openInTrade(const TradeFetchResult::ItemListing &listing);
    Q_INVOKABLE void openInTrade(int priceListingRow);
    /** Opens the last search on the trade site, in the league selected now. */
    Q_INVOKABLE void openTradeInBrowser();

    Q_INVOKABLE void loadLeagues();
    void applyLoadedLeagues(QList<LeagueOption> leagues);
    Q_INVOKABLE void selectLeague(const QString &id);
    Q_INVOKABLE void updateCustomLeague(const QString &text);

    /** Switches one trade id on or off; starts no search. */
    Q_INVOKABLE void toggleModifier(const QString &tradeId);
    /** Opens the compare overlay for one row of the price table. */
    Q_INVOKABLE void compareListing(int priceListingRow);
    Q_INVOKABLE void closeCompare() { setItemToCompare(std::nullopt); }

Q_SIGNALS:
    void currentItemChanged();
    void isSearchingChanged();
    void isTargetedSearchingChanged();
    void errorMessageChanged();
    void selectedLeagueIdChanged();
    void customLeagueIdChanged();
    void isLoadingLeaguesChanged();
    void leagueErrorMessageChanged();
    void disabledModifierTradeIdsChanged();
    void lastQueryIdChanged();
    void totalResultsCountChanged();
    void itemToCompareChanged();
    void rateLimitStatusChanged();
    void clipboardNoticeChanged();
    /**
     * A search ended and its outcome is in the properties: listings (or "No listings found.")
     * and their summary when it succeeded, the failure's text in errorMessage otherwise. Not
     * sent when cancelled.
     */
    void searchFinished(bool succeeded);

private:
    template<typename T> void assign(T &member, const T &value, void (AppViewModel::*changed)())
    {
        if (member == value)
            return;
        member = value;
        Q_EMIT(this->*changed)();
    }
    void setIsSearching(bool value) { assign(m_isSearching, value, &AppViewModel::isSearchingChanged); }
    void setIsTargetedSearching(bool value)
    {
        assign(m_isTargetedSearching, value, &AppViewModel::isTargetedSearchingChanged);
    }
    void setIsLoadingLeagues(bool value)
    {
        assign(m_isLoadingLeagues, value, &AppViewModel::isLoadingLeaguesChanged);
    }
    void setSelectedLeagueId(const QString &id)
    {
        assign(m_selectedLeagueId, id, &AppViewModel::selectedLeagueIdChanged);
    }
    void setCustomLeagueId(const QString &id)
    {
        assign(m_customLeagueId, id, &AppViewModel::customLeagueIdChanged);
    }
    void setLeagueErrorMessage(const std::optional<QString> &m)
    {
        assign(m_leagueErrorMessage, m, &AppViewModel::leagueErrorMessageChanged);
    }
    void setLastQueryId(const std::optional<QString> &id)
    {
        assign(m_lastQueryId, id, &AppViewModel::lastQueryIdChanged);
    }
    void setTotalResultsCount(qint64 total)
    {
        assign(m_totalResultsCount, total, &AppViewModel::totalResultsCountChanged);
    }
    void setDisabledModifierTradeIds(QSet<QString> ids);
    /** Shows the rate-limit waits the token's call announces. */
    void watchRateLimitWaits(const CancellationToken &token);
    void updateRateLimitStatus();

    QCoro::Task<> runSearch(ParsedItem item, SearchOptions options, CancellationToken cancel);
    QCoro::Task<> runTargetedSearch(TradeFetchResult::ItemListing listing, ParsedItem item,
                                    SearchOptions options, CancellationToken cancel);
    QCoro::Task<> runLeagueLoad(CancellationToken cancel);
    void openWebSearch(const QString &queryId, bool exchange);

    const PoEDatabase &m_database;
    std::shared_ptr<PoETradeRepositoryType> m_tradeRepository;
    std::shared_ptr<LeagueRepositoryType> m_leagueRepository;
    ClipboardPollerType *m_clipboardPoller;
    UrlOpener *m_urlOpener;

    SearchFilterState *m_filters;
    PriceListingModel *m_priceListings;
    PriceSummaryState *m_summary;
    LeagueListModel *m_availableLeagues;
    ModifierListModel *m_modifiers;

    std::optional<ParsedItem> m_currentItem;
    bool m_isSearching = false;
    bool m_isTargetedSearching = false;
    std::optional<QString> m_errorMessage;
    QString m_selectedLeagueId;
    QString m_customLeagueId;
    bool m_isLoadingLeagues = false;
    std::optional<QString> m_leagueErrorMessage;
    QSet<QString> m_disabledModifierTradeIds;
    std::optional<QString> m_lastQueryId;
    qint64 m_totalResultsCount = 0;
    bool m_lastSearchWasBulk = false;
    std::optional<TradeFetchResult::ItemListing> m_itemToCompare;
    QString m_rateLimitStatus;
    QString m_clipboardNotice;
    // The call whose wait is shown (the latest to start one), and when that wait ends.
    QPointer<CancellationNotifier> m_rateLimitWaiter;
    std::chrono::steady_clock::time_point m_rateLimitWaitEnd;
    QTimer *m_rateLimitCountdown;

    // Cancelling a token ends its task with CancelledError; a task whose token was cancelled
    // touches nothing here, not even after this object is gone.
    std::optional<CancellationToken> m_activeSearch;
    std::optional<CancellationToken> m_leagueLoad;
    CancellationToken m_lifetime; // targeted searches, which are not tracked one by one
};
