// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "views/contentstate.h"

#include "app/appviewmodel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void ContentState::setViewModel(AppViewModel *viewModel)
{
    // The same pointer again means nothing to reconnect and no signals to emit.
    if (m_viewModel == viewModel)
        return;
    // Drops every connection to the old view model and its listing model first, so their signals
    // stop firing changed.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_viewModel = viewModel;
    if (viewModel) {
        // Every property here notifies through the one changed signal, so any of these signals
        // makes QML re-read them all.
        for (auto signal : {&AppViewModel::currentItemChanged, &AppViewModel::isSearchingChanged,
                            &AppViewModel::errorMessageChanged, &AppViewModel::isLoadingLeaguesChanged,
                            &AppViewModel::leagueErrorMessageChanged, &AppViewModel::lastQueryIdChanged,
                            &AppViewModel::totalResultsCountChanged})
            m_connections.append(connect(viewModel, signal, this, &ContentState::changed));
        // Resets, inserts and removes on the listing model change its row count, which
        // showsNoListings reads.
        PriceListingModel *listings = viewModel->priceListings();
        m_connections.append(
            connect(listings, &QAbstractItemModel::modelReset, this, &ContentState::changed));
        m_connections.append(
            connect(listings, &QAbstractItemModel::rowsInserted, this, &ContentState::changed));
        m_connections.append(
            connect(listings, &QAbstractItemModel::rowsRemoved, this, &ContentState::changed));
    }
    // Also emitted when the view model becomes null, so bindings fall back to the false and empty
    // answers.
    Q_EMIT viewModelChanged();
    Q_EMIT changed();
}

bool ContentState::showsNoListings() const
{
    // The text replaces the table only after a finished, empty search for an item; an error
    // message shows the banner instead.
    return m_viewModel && m_viewModel->priceListings()->rowCount() == 0 && !m_viewModel->isSearching() &&
           m_viewModel->hasItem() && !m_viewModel->errorMessage();
}

bool ContentState::showsErrorBanner() const
{
    return m_viewModel && m_viewModel->errorMessage().has_value();
}

bool ContentState::showsStockColumn() const
{
    return m_viewModel && m_viewModel->currentItem() && m_viewModel->currentItem()->exchangeable;
}

bool ContentState::canReloadLeagues() const
{
    return m_viewModel && !m_viewModel->isLoadingLeagues();
}

bool ContentState::canSearch() const
{
    return m_viewModel && !m_viewModel->isSearching();
}

void ContentState::search()
{
    // Repeats the canSearch check so an Enter pressed while a search runs starts nothing.
    if (canSearch())
        m_viewModel->performSearch();
}

bool ContentState::canOpenInBrowser() const
{
    return m_viewModel && m_viewModel->lastQueryId().has_value();
}

ContentState::Status ContentState::status() const
{
    // The checks go in the enum's order: while leagues load, a count of 5 still gives
    // LoadingLeagues, and a league error hides a match count.
    if (!m_viewModel)
        return NoStatus;
    if (m_viewModel->isLoadingLeagues())
        return LoadingLeagues;
    if (m_viewModel->leagueErrorMessage())
        return LeaguesFailed;
    // A count of 0 gives NoStatus, so statusText and statusHelp are empty.
    if (m_viewModel->totalResultsCount() >= 1)
        return Matched;
    return NoStatus;
}

QString ContentState::statusText() const
{
    switch (status()) {
    case LeaguesFailed:
        return u"LEAGUES FAILED"_s;
    case Matched:
        return u"MATCHED: "_s + QString::number(m_viewModel->totalResultsCount());
    case LoadingLeagues:
    case NoStatus:
        break;
    }
    return {};
}

QString ContentState::statusHelp() const
{
    switch (status()) {
    case LoadingLeagues:
        return u"Loading leagues"_s;
    case LeaguesFailed:
        // status() picked LeaguesFailed only because a league error message exists, so this
        // returns that message.
        return m_viewModel->leagueErrorMessage().value_or(QString());
    case Matched:
    case NoStatus:
        break;
    }
    return {};
}

QString ContentState::waitingHint()
{
#ifdef Q_OS_MACOS
    return u"Copy an item in Path of Exile (Cmd+C)"_s;
#else
    return u"Copy an item in Path of Exile (Ctrl+C)"_s;
#endif
}

qreal ContentState::sidePanelWidth(qreal width)
{
    // The room left beside the table, kept within the panel's bounds; then at least 35% of the
    // width and at least 300. At 800: 490, capped to 400; ideal max(400, 300) = 400. At 600: 290;
    // ideal max(290, max(210, 300)) = 300; clamped 300.
    const qreal fitted =
        std::min(std::max(width - priceTableMinimumWidth, sidePanelMinimumWidth), sidePanelMaximumWidth);
    const qreal ideal = std::max(fitted, std::max(0.35 * width, 300.0));
    return std::clamp(ideal, sidePanelMinimumWidth, sidePanelMaximumWidth);
}

qreal ContentState::clampedSidePanelWidth(qreal wanted, qreal width)
{
    // The widest the panel may be while the table keeps its minimum, but never under the panel's
    // minimum. At 500: 190, raised to 200, so a drag to 350 gives 200.
    const qreal largest =
        std::max(sidePanelMinimumWidth, std::min(sidePanelMaximumWidth, width - priceTableMinimumWidth));
    return std::clamp(wanted, sidePanelMinimumWidth, largest);
}
