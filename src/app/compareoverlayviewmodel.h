// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "app/appviewmodel.h"
#include "app/comparerowlistmodel.h"
#include "compare/comparerow.h"
#include "parsing/parseditem.h"
#include "trade/tradefetchresult.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <optional>

/**
 * The compare overlay's model: the comparison of the copied item with one listing's item
 * (ItemComparison) as one list of rows. Built once, when the comparison opens; a new
 * comparison is a new model.
 *
 * The window makes one with its AppViewModel as appViewModel, which builds the comparison of
 * that view model's current item and listing to compare as they are at that moment.
 */
class CompareOverlayViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AppViewModel *appViewModel READ appViewModel WRITE setAppViewModel NOTIFY appViewModelChanged)
    Q_PROPERTY(CompareRowListModel *rows READ rows CONSTANT)

public:
    explicit CompareOverlayViewModel(QObject *parent = nullptr);
    CompareOverlayViewModel(const ParsedItem &currentItem, const TradeFetchResult::ItemListing &listing,
                            QObject *parent = nullptr);

    const QList<CompareSection> &sections() const { return m_rows->sections(); }
    /** Every row of every section, for the overlay's list (its section role draws the title bars). */
    CompareRowListModel *rows() const { return m_rows; }

    AppViewModel *appViewModel() const { return m_appViewModel; }
    /** Builds the comparison of the view model's current item and listing to compare; empty without both. */
    void setAppViewModel(AppViewModel *appViewModel);
    /**
     * "Check in Trade": opens the compared listing's search on the trade site through the
     * app view model; nothing without a listing to compare, or while such a request runs.
     */
    Q_INVOKABLE void openInTrade();

Q_SIGNALS:
    void appViewModelChanged();

private:
    QPointer<AppViewModel> m_appViewModel;
    CompareRowListModel *m_rows;
};
