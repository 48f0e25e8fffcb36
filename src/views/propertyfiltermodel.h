// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "app/appviewmodel.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

/**
 * The "Item Properties" rows of the filter panel that apply to the current item, in a fixed
 * order: a switch with the item's value in its label, and while it is on, the minimum (and
 * maximum) fields and the percentage slider its filter has. Every value is read from and
 * written to the view model's search filters; the model keeps none of its own. Moving a
 * slider recomputes the minimum from the item's value, as the item's set-up does.
 */
class PropertyFilterModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)

public:
    enum Role
    {
        FilterRole = Qt::UserRole + 1, // the switch's filter name: "useItemLevel", ...
        LabelRole,                     // "Item Level: 86"
        CheckedRole,                   // editable
        ShowsFieldsRole,               // on, and the filter has a minimum: the fields (and slider) show
        HasMaxRole,
        HasSliderRole,
        MinTextRole,     // editable: a whole number (a decimal one where DecimalsRole), or empty for no bound
        MaxTextRole,     // editable
        PercentageRole,  // editable: the slider, set to its step; recomputes the minimum
        PercentTextRole, // "80%"
        DecimalsRole,    // the bounds keep decimals: "1.2" attacks per second
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    AppViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(AppViewModel *viewModel);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void viewModelChanged();

private Q_SLOTS:
    void reload();
    void valuesChanged();

private:
    QPointer<AppViewModel> m_viewModel;
    std::vector<qsizetype> m_rows; // places in the table of property rows
};
