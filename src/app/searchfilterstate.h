// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#pragma once

#include "trade/searchoptions.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <optional>

// One filter of TESSIVAR_SEARCH_FILTERS as a property of the same name, with typed C++
// accessors and its own change signal. Optional bounds (whole or decimal, as the option's
// field is) reach QML as QVariant (null when absent) beside the typed accessors.
#define SEARCH_FILTER_FLAG(name, Name)                                                                       \
    Q_PROPERTY(bool name READ name WRITE set##Name NOTIFY name##Changed)                                     \
public:                                                                                                      \
    bool name() const                                                                                        \
    {                                                                                                        \
        return m_options.name;                                                                               \
    }                                                                                                        \
    void set##Name(bool value)                                                                               \
    {                                                                                                        \
        assign(&SearchOptions::name, value, &SearchFilterState::name##Changed);                              \
    }                                                                                                        \
    Q_SIGNAL void name##Changed();                                                                           \
                                                                                                             \
private:
#define SEARCH_FILTER_BOUND(name, Name)                                                                      \
    Q_PROPERTY(QVariant name READ name##Variant WRITE set##Name##Variant NOTIFY name##Changed)               \
public:                                                                                                      \
    decltype(SearchOptions::name) name() const                                                               \
    {                                                                                                        \
        return m_options.name;                                                                               \
    }                                                                                                        \
    void set##Name(decltype(SearchOptions::name) value)                                                      \
    {                                                                                                        \
        assign(&SearchOptions::name, value, &SearchFilterState::name##Changed);                              \
    }                                                                                                        \
    QVariant name##Variant() const                                                                           \
    {                                                                                                        \
        return toVariant(m_options.name);                                                                    \
    }                                                                                                        \
    void set##Name##Variant(const QVariant &value)                                                           \
    {                                                                                                        \
        set##Name(boundFromVariant(value, m_options.name));                                                  \
    }                                                                                                        \
    Q_SIGNAL void name##Changed();                                                                           \
                                                                                                             \
private:
#define SEARCH_FILTER_SHARE(name, Name)                                                                      \
    Q_PROPERTY(double name READ name WRITE set##Name NOTIFY name##Changed)                                   \
public:                                                                                                      \
    double name() const                                                                                      \
    {                                                                                                        \
        return m_options.name;                                                                               \
    }                                                                                                        \
    void set##Name(double value)                                                                             \
    {                                                                                                        \
        assign(&SearchOptions::name, value, &SearchFilterState::name##Changed);                              \
    }                                                                                                        \
    Q_SIGNAL void name##Changed();                                                                           \
                                                                                                             \
private:

/**
 * The search options the player edits: seller and listing choices, and the item property
 * filters with their bounds and percentage sliders, held as one SearchOptions value. The
 * modifier panel binds to these properties (each filter under its field's name); a search
 * reads them all at once through toSearchOptions().
 */
class SearchFilterState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool searchOffline READ searchOffline WRITE setSearchOffline NOTIFY searchOfflineChanged)
    Q_PROPERTY(bool searchMerchantOnly READ searchMerchantOnly WRITE setSearchMerchantOnly NOTIFY
                   searchMerchantOnlyChanged)
    Q_PROPERTY(QString selectedListedTime READ selectedListedTimeLabel WRITE setSelectedListedTimeLabel NOTIFY
                   selectedListedTimeChanged)
    Q_PROPERTY(QString selectedCurrency READ selectedCurrencyLabel WRITE setSelectedCurrencyLabel NOTIFY
                   selectedCurrencyChanged)
    Q_PROPERTY(QStringList listedTimeLabels READ listedTimeLabels CONSTANT)
    Q_PROPERTY(QStringList currencyLabels READ currencyLabels CONSTANT)
    TESSIVAR_SEARCH_FILTERS(SEARCH_FILTER_FLAG, SEARCH_FILTER_BOUND, SEARCH_FILTER_BOUND, SEARCH_FILTER_SHARE,
                            SEARCH_FILTER_BOUND)

public:
    using QObject::QObject;

    bool searchOffline() const { return m_options.offline; }
    void setSearchOffline(bool value)
    {
        assign(&SearchOptions::offline, value, &SearchFilterState::searchOfflineChanged);
    }
    bool searchMerchantOnly() const { return m_options.merchantOnly; }
    void setSearchMerchantOnly(bool value)
    {
        assign(&SearchOptions::merchantOnly, value, &SearchFilterState::searchMerchantOnlyChanged);
    }

    ListedTimeOption selectedListedTime() const;
    void setSelectedListedTime(ListedTimeOption value)
    {
        assign(&SearchOptions::listedTime, apiValue(value), &SearchFilterState::selectedListedTimeChanged);
    }
    CurrencyOption selectedCurrency() const;
    void setSelectedCurrency(CurrencyOption value)
    {
        assign(&SearchOptions::currency, apiValue(value), &SearchFilterState::selectedCurrencyChanged);
    }
    QString selectedListedTimeLabel() const { return rawValue(selectedListedTime()); }
    void setSelectedListedTimeLabel(const QString &label);
    QString selectedCurrencyLabel() const { return rawValue(selectedCurrency()); }
    void setSelectedCurrencyLabel(const QString &label);
    static QStringList listedTimeLabels();
    static QStringList currencyLabels();

    /**
     * The options of a search made now: every field as the player set it, except the item
     * level and quality percentages, which are always the default (they act only through
     * the minimums they produced).
     */
    SearchOptions toSearchOptions() const;

    /**
     * Adopts a new item's defaults: the item property filters with their bounds and the
     * percentages. The seller and listing choices and the three map maximums stay as the
     * player left them.
     */
    void applyItemDefaults(const SearchOptions &defaults);

Q_SIGNALS:
    void searchOfflineChanged();
    void searchMerchantOnlyChanged();
    void selectedListedTimeChanged();
    void selectedCurrencyChanged();

private:
    template<typename T>
    void assign(T SearchOptions::*field, const T &value, void (SearchFilterState::*changed)())
    {
        if (m_options.*field == value)
            return;
        m_options.*field = value;
        Q_EMIT(this->*changed)();
    }
    static QVariant toVariant(const std::optional<qint64> &value)
    {
        return value ? QVariant(*value) : QVariant();
    }
    static QVariant toVariant(const std::optional<double> &value)
    {
        return value ? QVariant(*value) : QVariant();
    }
    /** A whole number from the views; null, undefined or anything that is not a number means absent. */
    static std::optional<qint64> integerFromVariant(const QVariant &value);
    /** A finite number from the views, decimals kept; absent as for whole numbers. */
    static std::optional<double> decimalFromVariant(const QVariant &value);
    // The reading of a bound's QVariant that its field's type asks for.
    static std::optional<qint64> boundFromVariant(const QVariant &value, const std::optional<qint64> &)
    {
        return integerFromVariant(value);
    }
    static std::optional<double> boundFromVariant(const QVariant &value, const std::optional<double> &)
    {
        return decimalFromVariant(value);
    }

    SearchOptions m_options;
};

#undef SEARCH_FILTER_FLAG
#undef SEARCH_FILTER_BOUND
#undef SEARCH_FILTER_SHARE
