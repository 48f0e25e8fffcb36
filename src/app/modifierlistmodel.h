// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include <QAbstractListModel>

#include <utility>
#include <vector>

class AppViewModel;

/**
 * The current item's matched stats, one row each, in the order of the item's modifiers and
 * their lines. A row is enabled when none of its trade ids is switched off; switching a row
 * switches all of its ids together. Bounds edited here change the current item's stat.
 */
class ModifierListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role
    {
        ModifierTypeRole = Qt::UserRole + 1, // "explicit", "implicit", ...
        TextRole,
        StatRefRole,
        TradeIdsRole,
        EnabledRole, // editable
        IsHiddenRole,
        IsNegatedRole,
        HasRollRole,
        ValueRole,
        MinRole, // editable; null when absent
        MaxRole, // editable; null when absent
        BoundsMinRole,
        BoundsMaxRole,
        MinRollPercentageRole, // editable: sets the percentage (to its slider step) and recomputes the
                               // minimum
        // The filter panel's view of a row:
        SectionTitleRole,  // the modifier's kind as a heading: "Explicit", "Crafted", ...
        StartsSectionRole, // the first shown (not hidden) line of its modifier: the heading goes above it
        ShowsBoundsRole,   // enabled, with a roll that has bounds: the fields and the slider show
        MinTextRole,       // editable: the minimum as typed; empty = no bound
        MaxTextRole,       // editable: the maximum as typed; empty = no bound
        PercentTextRole,   // the slider's label, "80%"
    };
    Q_ENUM(Role)

    explicit ModifierListModel(AppViewModel *viewModel);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    /** Rebuilds the rows from the view model's current item. */
    void reload();
    /** The switched-off ids changed: every row's enabled state may have. */
    void enabledStatesChanged();
    /** Position of a row in the item: (modifier index, stat index). */
    std::pair<qsizetype, qsizetype> position(int row) const { return m_rows.at(size_t(row)); }

private:
    AppViewModel *m_viewModel;
    std::vector<std::pair<qsizetype, qsizetype>> m_rows;
};
