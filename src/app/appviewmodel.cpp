// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/appviewmodel.h"

#include "app/clipboardpoller.h"
#include "app/searchdiagnostics.h"
#include "item/itemsetupusecase.h"
#include "parsing/itemtextlimit.h"
#include "platform/logging.h"
#include "platform/urlopener.h"
#include "trade/apierror.h"
#include "trade/initialsearchoptions.h"
#include "trade/leagueselection.h"
#include "trade/poetradeurlbuilder.h"
#include "trade/taskoutcome.h"

#include <QCoroTask>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// An absent text becomes an invalid QVariant, which QML reads as undefined rather than as an empty
// string.
QVariant toVariant(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant();
}
} // namespace

// Order matters here. The countdown timer and the lifetime's rate-limit watch exist before
// anything can announce a wait. The league list holds the standard league before any load answers.
// Polling and the league load start last, once every member they touch exists.
AppViewModel::AppViewModel(const PoEDatabase &database,
                           std::shared_ptr<PoETradeRepositoryType> tradeRepository,
                           std::shared_ptr<LeagueRepositoryType> leagueRepository,
                           ClipboardPollerType *clipboardPoller, UrlOpener *urlOpener, QObject *parent)
    : QObject(parent), m_database(database), m_tradeRepository(std::move(tradeRepository)),
      m_leagueRepository(std::move(leagueRepository)), m_clipboardPoller(clipboardPoller),
      m_urlOpener(urlOpener), m_filters(new SearchFilterState(this)),
      m_priceListings(new PriceListingModel(this)), m_summary(new PriceSummaryState(this)),
      m_availableLeagues(new LeagueListModel(this)), m_modifiers(new ModifierListModel(this)),
      m_selectedLeagueId(LeagueOption::standard()), m_rateLimitCountdown(new QTimer(this))
{
    m_rateLimitCountdown->setInterval(1000);
    connect(m_rateLimitCountdown, &QTimer::timeout, this, &AppViewModel::updateRateLimitStatus);
    watchRateLimitWaits(m_lifetime);
    m_availableLeagues->setLeagues({LeagueOption{LeagueOption::standard(), true}});
    // Queued, so handleNewItem runs from the event loop and not inside the poller's own emit.
    connect(m_clipboardPoller, &ClipboardPollerType::itemDetected, this, &AppViewModel::handleNewItem,
            Qt::QueuedConnection);
    m_clipboardPoller->startPolling();
    loadLeagues();
}

// Cancels both running tasks and the lifetime token that targeted searches run under.
AppViewModel::~AppViewModel()
{
    // Tasks still running end with CancelledError and then leave this object alone.
    if (m_activeSearch)
        m_activeSearch->cancel();
    if (m_leagueLoad)
        m_leagueLoad->cancel();
    m_lifetime.cancel();
}

QString AppViewModel::itemName() const
{
    return m_currentItem ? m_currentItem->name : QString();
}

QString AppViewModel::itemBaseType() const
{
    return m_currentItem ? m_currentItem->baseType.value_or(QString()) : QString();
}

QString AppViewModel::itemRarity() const
{
    return m_currentItem && m_currentItem->rarity ? rawValue(*m_currentItem->rarity) : QString();
}

QString AppViewModel::itemCategory() const
{
    return m_currentItem ? m_currentItem->category.value_or(QString()) : QString();
}

QString AppViewModel::itemIcon() const
{
    return m_currentItem ? m_currentItem->icon.value_or(QString()) : QString();
}

void AppViewModel::setErrorMessage(std::optional<QString> message)
{
    assign(m_errorMessage, message, &AppViewModel::errorMessageChanged);
}

QVariant AppViewModel::errorMessageVariant() const
{
    return toVariant(m_errorMessage);
}

void AppViewModel::setErrorMessageVariant(const QVariant &message)
{
    // An invalid or null QVariant, as QML sends for null or undefined, clears the message; any
    // other value is taken as its string.
    setErrorMessage(message.isValid() && !message.isNull() ? std::optional(message.toString())
                                                           : std::nullopt);
}

QVariant AppViewModel::leagueErrorMessageVariant() const
{
    return toVariant(m_leagueErrorMessage);
}

QVariant AppViewModel::lastQueryIdVariant() const
{
    return toVariant(m_lastQueryId);
}

QStringList AppViewModel::disabledModifierTradeIdList() const
{
    // Sorted, since a QSet's order is unspecified and the list should not reorder between reads.
    QStringList ids(m_disabledModifierTradeIds.cbegin(), m_disabledModifierTradeIds.cend());
    ids.sort();
    return ids;
}

void AppViewModel::setDisabledModifierTradeIds(QSet<QString> ids)
{
    // An equal set changes nothing and sends no signal.
    if (ids == m_disabledModifierTradeIds)
        return;
    m_disabledModifierTradeIds = std::move(ids);
    // The modifier list refreshes its enabled states before the property signal goes out.
    m_modifiers->enabledStatesChanged();
    Q_EMIT disabledModifierTradeIdsChanged();
}

void AppViewModel::watchRateLimitWaits(const CancellationToken &token)
{
    CancellationNotifier *notifier = token.notifier();
    // A positive count of milliseconds starts or restarts the wait shown, owned by the notifier
    // that sent it. Zero or less ends a wait, but only the one being shown.
    connect(notifier, &CancellationNotifier::rateLimitWait, this, [this, notifier](qint64 ms) {
        if (ms > 0) {
            m_rateLimitWaiter = notifier;
            // For ms 2500 the wait ends 2.5 s from now; the one-second timer refreshes the text
            // until the end is announced.
            m_rateLimitWaitEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
            m_rateLimitCountdown->start();
        } else if (m_rateLimitWaiter == notifier) {
            // Only the end of the wait shown clears it: a cancelled search's wait ends after
            // the search that replaced it may have started its own.
            m_rateLimitWaiter.clear();
            m_rateLimitCountdown->stop();
        }
        updateRateLimitStatus();
    });
}

void AppViewModel::updateRateLimitStatus()
{
    // The time left is rounded up to whole milliseconds, so 1.0004 ms left becomes 2 ms. With no
    // waiter the text is empty.
    const QString text = m_rateLimitWaiter ? rateLimitWaitText(std::chrono::ceil<std::chrono::milliseconds>(
                                                 m_rateLimitWaitEnd - std::chrono::steady_clock::now()))
                                           : QString();
    assign(m_rateLimitStatus, text, &AppViewModel::rateLimitStatusChanged);
}

void AppViewModel::setItemToCompare(std::optional<TradeFetchResult::ItemListing> listing)
{
    assign(m_itemToCompare, listing, &AppViewModel::itemToCompareChanged);
}

void AppViewModel::compareListing(int row)
{
    const auto &listings = m_priceListings->listings();
    // Rows outside the listings are ignored.
    if (row >= 0 && row < listings.size())
        setItemToCompare(listings.at(row));
}

// --- items -----------------------------------------------------------------------------

void AppViewModel::handleNewItem(const ParsedItem &item)
{
    // The poller refuses such texts; an item from any other source is held to the same limit.
    if (ItemTextLimit::exceeds(item.rawText)) {
        qCInfo(lcApp, "Ignored an item whose text has %lld characters: too long for an item.",
               static_cast<long long>(item.rawText.size()));
        return;
    }
    // A search still running for the previous item must never fill this item's table.
    if (m_activeSearch) {
        m_activeSearch->cancel();
        m_activeSearch.reset();
    }

    // The set-up item, not the one passed in, becomes the current item. The modifier list reloads
    // from it before currentItemChanged is sent.
    const ItemSetupUseCase::SetupResult result = ItemSetupUseCase::setup(m_database, item);
    m_currentItem = result.item;
    m_modifiers->reload();
    Q_EMIT currentItemChanged();
    // The filters take the item's defaults before the disabled ids are set, so both describe the
    // new item by the time performSearch() reads them.
    m_filters->applyItemDefaults(initialSearchOptions(result));
    setDisabledModifierTradeIds(result.disabledModifierTradeIds);

    // Everything from the previous item's search is cleared, including a search shown as running.
    m_priceListings->setListings({});
    m_summary->setSummary(std::nullopt);
    setErrorMessage(std::nullopt);
    setLastQueryId(std::nullopt);
    setTotalResultsCount(0);
    setIsSearching(false);
    setItemToCompare(std::nullopt);

    // Runs only after the reset, so an automatic search starts from this item's filters and empty
    // results.
    if (result.shouldAutoSearch)
        performSearch();
}

bool AppViewModel::isStatEnabled(const ParsedStat &stat) const
{
    // A stat with no trade ids is always enabled, since none_of over nothing is true.
    return std::none_of(stat.tradeId.cbegin(), stat.tradeId.cend(),
                        [this](const QString &id) { return m_disabledModifierTradeIds.contains(id); });
}

void AppViewModel::setStatEnabled(qsizetype modifierIndex, qsizetype statIndex, bool enabled)
{
    const ParsedStat *stat = mutableStat(modifierIndex, statIndex);
    if (!stat)
        return;
    // Works on a copy so that setDisabledModifierTradeIds can compare and signal once. All of the
    // stat's ids move together, and ids can be shared: with stats X {a, b} and Y {a} and a
    // disabled, enabling X removes a, which enables Y as well.
    QSet<QString> ids = m_disabledModifierTradeIds;
    for (const QString &id : stat->tradeId) {
        if (enabled)
            ids.remove(id);
        else
            ids.insert(id);
    }
    setDisabledModifierTradeIds(std::move(ids));
}

ParsedStat *AppViewModel::mutableStat(qsizetype modifierIndex, qsizetype statIndex)
{
    // Returns null when there is no item or either index is out of range. The pointer is into
    // m_currentItem and lasts only until the item changes.
    if (!m_currentItem || modifierIndex < 0 || modifierIndex >= m_currentItem->modifiers.size())
        return nullptr;
    QList<ParsedStat> &stats = m_currentItem->modifiers[modifierIndex].stats;
    if (statIndex < 0 || statIndex >= stats.size())
        return nullptr;
    return &stats[statIndex];
}

void AppViewModel::toggleModifier(const QString &tradeId)
{
    QSet<QString> ids = m_disabledModifierTradeIds;
    // remove() returns false when the id was not disabled, so the id flips between the two states.
    if (!ids.remove(tradeId))
        ids.insert(tradeId);
    setDisabledModifierTradeIds(std::move(ids));
}

// --- leagues ---------------------------------------------------------------------------

void AppViewModel::loadLeagues()
{
    // A superseded load is cancelled; its task then returns without touching the flags.
    if (m_leagueLoad)
        m_leagueLoad->cancel();
    setIsLoadingLeagues(true);
    setLeagueErrorMessage(std::nullopt);
    // A fresh token for each load, watched for its own rate-limit waits.
    m_leagueLoad = CancellationToken();
    watchRateLimitWaits(*m_leagueLoad);
    // Starts the task; the empty continuation only ties it to this object's lifetime.
    QCoro::connect(runLeagueLoad(*m_leagueLoad), this, [] {});
}

QCoro::Task<> AppViewModel::runLeagueLoad(CancellationToken cancel)
{
    const auto repository = m_leagueRepository; // kept alive for the whole call
    TaskOutcome<QList<LeagueOption>> outcome = co_await captureOutcome(repository->loadLeagues(cancel));
    if (cancel.isCancelled() || outcome.errorAs<CancelledError>())
        co_return; // the newer load owns the flags
    // On success the leagues are applied before the loading flag drops, so the list is complete
    // when the flag reads false.
    if (outcome.value) {
        applyLoadedLeagues(std::move(*outcome.value));
        setIsLoadingLeagues(false);
        co_return;
    }
    setIsLoadingLeagues(false);
    // On failure the list keeps what it had, such as the standard league set by the constructor.
    setLeagueErrorMessage(outcome.errorText());
}

void AppViewModel::applyLoadedLeagues(QList<LeagueOption> leagues)
{
    // An empty answer still leaves the standard league to choose.
    if (leagues.isEmpty())
        leagues = {LeagueOption{LeagueOption::standard(), true}};
    m_availableLeagues->setLeagues(leagues);
    setSelectedLeagueId(LeagueSelectionPolicy::resolvedSelectedLeagueId(m_selectedLeagueId, leagues));
    // Reads m_selectedLeagueId after the line above has set it, so the custom id follows the
    // resolved selection.
    setCustomLeagueId(LeagueSelectionPolicy::customLeagueId(m_selectedLeagueId, leagues).value_or(QString()));
}

void AppViewModel::selectLeague(const QString &id)
{
    setSelectedLeagueId(id);
    // An id not in the list shows in the custom field; a listed id clears that field.
    setCustomLeagueId(m_availableLeagues->contains(id) ? QString() : id);
}

void AppViewModel::updateCustomLeague(const QString &text)
{
    setCustomLeagueId(text);
    const QString trimmed = text.trimmed();
    // A non-blank text selects its trimmed form, so "  Foo " selects "Foo". A blank text keeps a
    // listed selection and otherwise falls back to the list's default league.
    if (!trimmed.isEmpty())
        setSelectedLeagueId(trimmed);
    else if (!m_availableLeagues->contains(m_selectedLeagueId))
        setSelectedLeagueId(LeagueSelectionPolicy::defaultLeagueId(m_availableLeagues->leagues()));
}

// --- searches --------------------------------------------------------------------------

void AppViewModel::performSearch()
{
    // No item, no search.
    if (!m_currentItem)
        return;
    qCInfo(lcApp).noquote() << SearchDiagnostics::describe(*m_currentItem);
    // Cancelled first so the old task's end leaves the new search's state alone.
    if (m_activeSearch)
        m_activeSearch->cancel();
    setIsSearching(true);
    setErrorMessage(std::nullopt);
    m_priceListings->setListings({});
    m_summary->setSummary(std::nullopt);
    m_activeSearch = CancellationToken();
    watchRateLimitWaits(*m_activeSearch);
    // The item and options are passed by value, so later edits do not reach a search that has
    // already started.
    QCoro::connect(runSearch(*m_currentItem, m_filters->toSearchOptions(), *m_activeSearch), this, [] {});
}

QCoro::Task<> AppViewModel::runSearch(ParsedItem item, SearchOptions options, CancellationToken cancel)
{
    // Read when the task starts, which is right after performSearch() called it.
    const QString league = m_selectedLeagueId;
    const QSet<QString> disabled = m_disabledModifierTradeIds;
    const auto repository = m_tradeRepository;
    // Both are decided before the item is moved into the repository call. bulk also picks the page
    // the query opens on and which listings the summary counts.
    const bool bulk = PoETradeRepository::usesBulkExchange(item, disabled);
    const bool takesDivineRate = PoETradeRepository::summaryTakesDivineRate(item);
    TaskOutcome<TradeResult> outcome = co_await captureOutcome(
        repository->searchAndFetch(std::move(item), league, disabled, std::move(options), cancel));
    if (cancel.isCancelled() || outcome.errorAs<CancelledError>())
        co_return; // the search that replaced this one owns the state
    if (std::optional<TradeResult> &result = outcome.value) {
        setIsSearching(false);
        m_lastSearchWasBulk = bulk;
        setLastQueryId(result->queryId);
        setTotalResultsCount(result->total);
        // An empty result is still a success: the message is shown and searchFinished(true) is
        // sent.
        if (result->listings.isEmpty())
            setErrorMessage(u"No listings found."_s);
        else
            m_priceListings->setListings(std::move(result->listings));
        // The summary follows the listings shown; it may wait for the divine rate first.
        const auto source = bulk ? PriceSummary::Source::Exchange : PriceSummary::Source::Listings;
        // No summary is made when no listing counts for the source.
        if (PriceSummary::anyCounted(m_priceListings->listings(), source)) {
            std::optional<double> rate;
            if (takesDivineRate) {
                const TaskOutcome<std::optional<double>> asked =
                    co_await captureOutcome(repository->divineInChaos(league, cancel));
                // If cancelled while waiting for the rate, the task makes no summary and sends no
                // searchFinished; the listings and flags set above stay.
                if (cancel.isCancelled())
                    co_return;
                // A failed request and an answer with no rate both give nullopt, and the summary
                // is then made without a rate.
                rate = asked.value.value_or(std::nullopt);
            }
            m_summary->setSummary(PriceSummary::of(m_priceListings->listings(), rate, source));
        }
        Q_EMIT searchFinished(true);
        co_return;
    }
    setIsSearching(false);
    setErrorMessage(outcome.errorText());
    Q_EMIT searchFinished(false);
}

void AppViewModel::openInTrade(int priceListingRow)
{
    const auto &listings = m_priceListings->listings();
    // A row outside the listings opens nothing.
    if (priceListingRow >= 0 && priceListingRow < listings.size())
        openInTrade(listings.at(priceListingRow));
}

void AppViewModel::openInTrade(const TradeFetchResult::ItemListing &listing)
{
    // One request at a time: a second click while the first runs would open a second tab,
    // and the first to end would clear isTargetedSearching while the other still ran.
    if (!m_currentItem || m_isTargetedSearching)
        return;
    setIsTargetedSearching(true);
    // Runs under m_lifetime rather than a per-search token, so a new item or search does not
    // cancel it; only destruction does.
    QCoro::connect(runTargetedSearch(listing, *m_currentItem, m_filters->toSearchOptions(), m_lifetime), this,
                   [] {});
}

QCoro::Task<> AppViewModel::runTargetedSearch(TradeFetchResult::ItemListing listing, ParsedItem item,
                                              SearchOptions options, CancellationToken cancel)
{
    const QString league = m_selectedLeagueId;
    const QSet<QString> disabled = m_disabledModifierTradeIds;
    const auto repository = m_tradeRepository;
    TaskOutcome<QString> outcome = co_await captureOutcome(repository->createTargetedQuery(
        std::move(listing), std::move(item), league, disabled, std::move(options), cancel));
    if (cancel.isCancelled())
        co_return; // only when this view model is going away
    if (outcome.value) {
        // A targeted query always opens on the item search page.
        openWebSearch(*outcome.value, false);
        setIsTargetedSearching(false);
        co_return;
    }
    setIsTargetedSearching(false);
    setErrorMessage(u"Failed to create targeted search: "_s + outcome.errorText());
}

void AppViewModel::openTradeInBrowser()
{
    // Does nothing until a search has given a query id.
    if (m_lastQueryId)
        openWebSearch(*m_lastQueryId, m_lastSearchWasBulk);
}

void AppViewModel::openWebSearch(const QString &queryId, bool exchange)
{
    // An exchange query is not found on the item search's page.
    const std::optional<QUrl> url = exchange
                                        ? PoETradeURLBuilder::tradeExchangeWebURL(m_selectedLeagueId, queryId)
                                        : PoETradeURLBuilder::tradeWebURL(m_selectedLeagueId, queryId);
    // A URL that cannot be built opens nothing.
    if (url)
        m_urlOpener->open(*url);
}
