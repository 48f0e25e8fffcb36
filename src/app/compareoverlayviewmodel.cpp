// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/compareoverlayviewmodel.h"

#include "compare/itemcomparison.h"

// The row model is created with this object as its Qt parent, so it is deleted with it and the
// pointer the CONSTANT rows property returns never changes.
CompareOverlayViewModel::CompareOverlayViewModel(QObject *parent)
    : QObject(parent), m_rows(new CompareRowListModel(this))
{}

CompareOverlayViewModel::CompareOverlayViewModel(const ParsedItem &currentItem,
                                                 const TradeFetchResult::ItemListing &listing,
                                                 QObject *parent)
    : CompareOverlayViewModel(parent)
{
    m_rows->setSections(ItemComparison::buildSections(currentItem, listing));
}

void CompareOverlayViewModel::setAppViewModel(AppViewModel *appViewModel)
{
    if (m_appViewModel == appViewModel)
        return;
    m_appViewModel = appViewModel;
    // The sections are built once, from the item and listing as they stand now. Later changes to
    // either on the view model do not rebuild them. A null view model, or one missing either item,
    // empties the list.
    if (appViewModel && appViewModel->currentItem() && appViewModel->itemToCompare())
        m_rows->setSections(
            ItemComparison::buildSections(*appViewModel->currentItem(), *appViewModel->itemToCompare()));
    else
        m_rows->setSections({});
    Q_EMIT appViewModelChanged();
}

void CompareOverlayViewModel::openInTrade()
{
    // Through the QPointer, this reads null once the view model is destroyed, and then nothing
    // happens.
    if (m_appViewModel && m_appViewModel->itemToCompare())
        m_appViewModel->openInTrade(*m_appViewModel->itemToCompare());
}
