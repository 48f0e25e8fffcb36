// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/modifierlistmodel.h"

#include "app/appviewmodel.h"
#include "app/sliderpercentage.h"
#include "item/minrollcalculator.h"
#include "platform/wholenumber.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {
// An absent min or max becomes an invalid QVariant, so the view gets no number instead of 0.
QVariant optionalNumber(const std::optional<double> &value)
{
    return value ? QVariant(*value) : QVariant();
}

// Null or undefined from a text field clears the bound; anything else must be a finite number.
std::optional<std::optional<double>> boundFromVariant(const QVariant &value)
{
    // The outer optional says whether the input was usable, and the inner one is the bound itself.
    // Null or invalid gives an empty inner value, which clears the bound. "abc", NaN or infinity
    // give nullopt, which setData refuses. 12 gives 12.
    if (!value.isValid() || value.isNull())
        return std::optional<double>();
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return std::optional<double>(number);
}
// A bound as the panel's whole-number field shows it; empty when absent.
QString boundText(const std::optional<double> &value)
{
    if (!value)
        return QString();
    // A value that wholeNumber() accepts prints without decimals (12.0 as "12"). Any other value
    // prints in the shortest form that still represents it exactly.
    if (const auto whole = wholeNumber(*value))
        return QString::number(*whole);
    return QString::number(*value, 'f', QLocale::FloatingPointShortest);
}

// A modifier kind as a heading: its raw value with a capital first letter.
QString sectionTitle(ModifierType type)
{
    QString title = rawValue(type);
    // This guards the empty case, where writing title[0] would be out of range.
    if (!title.isEmpty())
        title[0] = title.at(0).toUpper();
    return title;
}
} // namespace

// The view model is also the Qt parent, so this model is deleted with it and m_viewModel stays
// valid for the model's whole life.
ModifierListModel::ModifierListModel(AppViewModel *viewModel)
    : QAbstractListModel(viewModel), m_viewModel(viewModel)
{}

int ModifierListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ModifierListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The stored (modifier, stat) pairs hold only for the item they were built from. Each row is
    // read through the view model's current item, so reload() has to follow every change of that
    // item.
    const auto [m, s] = position(index.row());
    const ParsedModifier &modifier = m_viewModel->currentItem()->modifiers.at(m);
    const ParsedStat &stat = modifier.stats.at(s);
    switch (role) {
    case ModifierTypeRole:
        return rawValue(modifier.type);
    case Qt::DisplayRole:
    case TextRole:
        return stat.text;
    case StatRefRole:
        return stat.statRef;
    case TradeIdsRole:
        return stat.tradeId;
    case EnabledRole:
        // The enabled state is not stored here; the view model decides it from the stat's trade
        // ids.
        return m_viewModel->isStatEnabled(stat);
    case IsHiddenRole:
        return stat.isHidden;
    case IsNegatedRole:
        return stat.isNegated;
    case HasRollRole:
        return stat.roll.has_value();
    case ValueRole:
        return stat.roll ? QVariant(stat.roll->value) : QVariant();
    case MinRole:
        return stat.roll ? optionalNumber(stat.roll->min) : QVariant();
    case MaxRole:
        return stat.roll ? optionalNumber(stat.roll->max) : QVariant();
    case BoundsMinRole:
        return stat.roll && stat.roll->bounds ? QVariant(stat.roll->bounds->min) : QVariant();
    case BoundsMaxRole:
        return stat.roll && stat.roll->bounds ? QVariant(stat.roll->bounds->max) : QVariant();
    case MinRollPercentageRole:
        return stat.minRollPercentage;
    case SectionTitleRole:
        return sectionTitle(modifier.type);
    case StartsSectionRole:
        // True only for the first stat of its modifier that is not hidden. With stats [hidden,
        // shown, shown], stat 1 starts the section and stat 2 does not. A hidden stat never starts
        // one.
        return !stat.isHidden && std::none_of(modifier.stats.cbegin(), modifier.stats.cbegin() + s,
                                              [](const ParsedStat &earlier) { return !earlier.isHidden; });
    case ShowsBoundsRole:
        // A disabled row hides its bounds even when it has them, which is why
        // enabledStatesChanged() refreshes this role too.
        return stat.roll && stat.roll->bounds && m_viewModel->isStatEnabled(stat);
    case MinTextRole:
        return boundText(stat.roll ? stat.roll->min : std::nullopt);
    case MaxTextRole:
        return boundText(stat.roll ? stat.roll->max : std::nullopt);
    case PercentTextRole:
        return SliderPercentage::label(stat.minRollPercentage);
    }
    return {};
}

bool ModifierListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    const auto [m, s] = position(index.row());
    // Switching goes through the view model, which owns the switched-off ids. It works even for a
    // stat without a roll, unlike every role below.
    if (role == EnabledRole) {
        m_viewModel->setStatEnabled(m, s, value.toBool());
        return true; // enabledStatesChanged() reports the change
    }
    // Every other editable role writes into the roll, so a stat without one refuses the edit.
    ParsedStat *stat = m_viewModel->mutableStat(m, s);
    if (!stat || !stat->roll)
        return false;
    switch (role) {
    case MinRole:
    case MaxRole: {
        // nullopt means the value was unusable, and nothing changes; an empty inner value clears
        // the bound.
        const auto bound = boundFromVariant(value);
        if (!bound)
            return false;
        (role == MinRole ? stat->roll->min : stat->roll->max) = *bound;
        // The text twin of the same bound is reported too, so a field showing minText or maxText
        // refreshes after a numeric edit.
        Q_EMIT dataChanged(index, index, {role, role == MinRole ? MinTextRole : MaxTextRole});
        return true;
    }
    case MinTextRole:
    case MaxTextRole: {
        // This is the same two-level result as above, but the bound is a whole number, which is
        // stored as a double.
        const std::optional<std::optional<qint64>> bound = boundFromText(value.toString());
        if (!bound)
            return false;
        (role == MinTextRole ? stat->roll->min : stat->roll->max) =
            *bound ? std::optional<double>(double(**bound)) : std::nullopt;
        // The numeric twin is reported as well, since both roles read the same bound.
        Q_EMIT dataChanged(index, index, {role, role == MinTextRole ? MinRole : MaxRole});
        return true;
    }
    case MinRollPercentageRole: {
        bool ok = false;
        const double percentage = value.toDouble(&ok);
        // Non-numeric, infinite, zero and negative percentages are refused.
        if (!ok || !std::isfinite(percentage) || percentage <= 0)
            return false;
        // On the slider's step, so the minimum rounds as the set-up's own percentages do.
        stat->minRollPercentage = SliderPercentage::snapped(percentage).value_or(percentage);
        // The stat is recomputed from the snapped percentage. The roles reported below include the
        // minimum and its text, along with the slider label.
        MinRollCalculator::applyMinRoll(*stat);
        Q_EMIT dataChanged(index, index, {MinRollPercentageRole, MinRole, MinTextRole, PercentTextRole});
        return true;
    }
    }
    return false;
}

Qt::ItemFlags ModifierListModel::flags(const QModelIndex &index) const
{
    // Every valid row is marked editable. setData decides which roles accept an edit and returns
    // false for the rest.
    return QAbstractListModel::flags(index) | (index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

QHash<int, QByteArray> ModifierListModel::roleNames() const
{
    return {
        {ModifierTypeRole, "modifierType"},
        {TextRole, "text"},
        {StatRefRole, "statRef"},
        {TradeIdsRole, "tradeIds"},
        {EnabledRole, "enabled"},
        {IsHiddenRole, "isHidden"},
        {IsNegatedRole, "isNegated"},
        {HasRollRole, "hasRoll"},
        {ValueRole, "value"},
        {MinRole, "min"},
        {MaxRole, "max"},
        {BoundsMinRole, "boundsMin"},
        {BoundsMaxRole, "boundsMax"},
        {MinRollPercentageRole, "minRollPercentage"},
        {SectionTitleRole, "sectionTitle"},
        {StartsSectionRole, "startsSection"},
        {ShowsBoundsRole, "showsBounds"},
        {MinTextRole, "minText"},
        {MaxTextRole, "maxText"},
        {PercentTextRole, "percentText"},
    };
}

void ModifierListModel::reload()
{
    // Modifiers and their stats are flattened in order into (modifier, stat) pairs. Modifiers with
    // 1 and 2 stats give (0,0),(1,0),(1,1). With no current item the list stays empty.
    beginResetModel();
    m_rows.clear();
    if (const auto &item = m_viewModel->currentItem()) {
        for (qsizetype m = 0; m < item->modifiers.size(); ++m) {
            for (qsizetype s = 0; s < item->modifiers.at(m).stats.size(); ++s)
                m_rows.emplace_back(m, s);
        }
    }
    endResetModel();
}

void ModifierListModel::enabledStatesChanged()
{
    // One dataChanged covers every row, for the two roles that depend on enabled state. It is
    // skipped when empty, because index(-1) would be invalid.
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {EnabledRole, ShowsBoundsRole});
}
