// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "app/searchfilterstate.h"

#include "platform/wholenumber.h"

#include <cmath>

namespace {
// The option whose trade service value is the one held; the first ("any") for none.
template<typename Option> Option optionOf(const QList<Option> &options, const std::optional<QString> &value)
{
    // Matches by the trade service value, not by label. A held value that matches no option falls
    // back to the first option.
    for (const Option option : options) {
        if (apiValue(option) == value)
            return option;
    }
    return options.first();
}
} // namespace

ListedTimeOption SearchFilterState::selectedListedTime() const
{
    return optionOf(allListedTimeOptions(), m_options.listedTime);
}

CurrencyOption SearchFilterState::selectedCurrency() const
{
    return optionOf(allCurrencyOptions(), m_options.currency);
}

void SearchFilterState::setSelectedListedTimeLabel(const QString &label)
{
    // An unknown label is ignored: nothing changes and no signal is sent.
    if (const auto option = listedTimeOptionFromRaw(label))
        setSelectedListedTime(*option);
}

void SearchFilterState::setSelectedCurrencyLabel(const QString &label)
{
    if (const auto option = currencyOptionFromRaw(label))
        setSelectedCurrency(*option);
}

QStringList SearchFilterState::listedTimeLabels()
{
    QStringList labels;
    // Labels follow the order of allListedTimeOptions and are the same raw values that
    // setSelectedListedTimeLabel accepts back.
    for (ListedTimeOption option : allListedTimeOptions())
        labels.append(rawValue(option));
    return labels;
}

QStringList SearchFilterState::currencyLabels()
{
    QStringList labels;
    for (CurrencyOption option : allCurrencyOptions())
        labels.append(rawValue(option));
    return labels;
}

std::optional<qint64> SearchFilterState::integerFromVariant(const QVariant &value)
{
    // QML null or undefined arrives as an invalid or null variant and clears the bound.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? wholeNumber(std::round(number)) : std::nullopt;
}

std::optional<double> SearchFilterState::decimalFromVariant(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    // NaN and infinities are refused, so a decimal bound that is held is always finite.
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

SearchOptions SearchFilterState::toSearchOptions() const
{
    SearchOptions options = m_options;
    // The percentages are reset only in the returned copy; m_options keeps what the sliders show.
    options.itemLevelPercentage = defaultMinRollPercentage;
    options.qualityPercentage = defaultMinRollPercentage;
    return options;
}

void SearchFilterState::applyItemDefaults(const SearchOptions &defaults)
{
// Each adopted field goes through its own setter, so a signal fires only for a value that actually
// changes. KEEP expands to nothing, so the fifth group of filters keeps the player's values.
#define ADOPT(name, Name) set##Name(defaults.name);
#define KEEP(name, Name)
    TESSIVAR_SEARCH_FILTERS(ADOPT, ADOPT, ADOPT, ADOPT, KEEP)
#undef ADOPT
#undef KEEP
}
