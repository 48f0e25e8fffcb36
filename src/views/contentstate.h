// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/appviewmodel.h"

/**
 * The rules of the main content that decide what shows: the layout for a width, whether the
 * price table gives way to "No listings to display.", which column the table's fourth one is,
 * which search controls are enabled and what the status text says. QML binds to these and
 * decides nothing itself.
 */
class ContentState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(bool showsNoListings READ showsNoListings NOTIFY changed)
    Q_PROPERTY(bool showsErrorBanner READ showsErrorBanner NOTIFY changed)
    Q_PROPERTY(bool showsStockColumn READ showsStockColumn NOTIFY changed)
    Q_PROPERTY(bool canReloadLeagues READ canReloadLeagues NOTIFY changed)
    Q_PROPERTY(bool canSearch READ canSearch NOTIFY changed)
    Q_PROPERTY(bool canOpenInBrowser READ canOpenInBrowser NOTIFY changed)
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QString statusHelp READ statusHelp NOTIFY changed)
    Q_PROPERTY(QString waitingHint READ waitingHint CONSTANT)
    Q_PROPERTY(qreal priceTableMinimumWidth MEMBER priceTableMinimumWidthValue CONSTANT)

public:
    /** What the status place of the search controls shows, checked in this order. */
    enum Status
    {
        LoadingLeagues, // a progress indicator
        LeaguesFailed,  // "LEAGUES FAILED", the reason as help
        Matched,        // "MATCHED: " and the count
        NoStatus,
    };
    Q_ENUM(Status)

    /** Below this width the content is one column; from it on, a split view. */
    static constexpr qreal splitLayoutWidth = 600;
    static constexpr qreal sidePanelMinimumWidth = 200;
    static constexpr qreal sidePanelMaximumWidth = 400;
    static constexpr qreal priceTableMinimumWidth = 310;
    const qreal priceTableMinimumWidthValue = priceTableMinimumWidth;

    using QObject::QObject;

    AppViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(AppViewModel *viewModel);

    /** No listings, no search running, an item, no message: the table gives way to the text. */
    bool showsNoListings() const;
    /** There is a message to show. */
    bool showsErrorBanner() const;
    /** The current item is sold in bulk: the fourth column is "Stock", else "iLvl". */
    bool showsStockColumn() const;
    bool canReloadLeagues() const;
    bool canSearch() const;
    bool canOpenInBrowser() const;
    Status status() const;
    QString statusText() const;
    QString statusHelp() const;
    /** "Copy an item in Path of Exile (Ctrl+C)", with the copy key of this platform. */
    static QString waitingHint();

    /** The search button's action, also Enter in a filter field: a search, unless one is running. */
    Q_INVOKABLE void search();

    Q_INVOKABLE static bool isWideLayout(qreal width) { return width >= splitLayoutWidth; }
    /** The side panel's ideal width in the split view at a content width, within its bounds. */
    Q_INVOKABLE static qreal sidePanelWidth(qreal width);
    /** A width the player dragged the divider to, kept within the panel's bounds and the table's minimum. */
    Q_INVOKABLE static qreal clampedSidePanelWidth(qreal wanted, qreal width);

Q_SIGNALS:
    void viewModelChanged();
    void changed();

private:
    QPointer<AppViewModel> m_viewModel;
    QList<QMetaObject::Connection> m_connections;
};
