// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/searchoptions.h"

#include "platform/jsonread.h"
#include "platform/jsonwriter.h"

using namespace Qt::StringLiterals;
using namespace JsonRead;

void writeJson(JsonWriter &w, const SearchOptions &o)
{
    w.beginObject();
    w.member(u"offline", o.offline);
    w.member(u"merchantOnly", o.merchantOnly);
    w.optionalMember(u"listedTime", o.listedTime);
    w.optionalMember(u"currency", o.currency);
    w.member(u"useItemLevel", o.useItemLevel);
    w.optionalMember(u"itemLevelMin", o.itemLevelMin);
    w.optionalMember(u"itemLevelMax", o.itemLevelMax);
    w.member(u"itemLevelPercentage", o.itemLevelPercentage);
    w.member(u"useQuality", o.useQuality);
    w.optionalMember(u"qualityMin", o.qualityMin);
    w.optionalMember(u"qualityMax", o.qualityMax);
    w.member(u"qualityPercentage", o.qualityPercentage);
    w.member(u"useCorrupted", o.useCorrupted);
    w.member(u"useSockets", o.useSockets);
    w.member(u"useWhiteSockets", o.useWhiteSockets);
    w.member(u"useMapTier", o.useMapTier);
    w.optionalMember(u"mapTierMin", o.mapTierMin);
    w.optionalMember(u"mapTierMax", o.mapTierMax);
    w.member(u"useMapQuantity", o.useMapQuantity);
    w.optionalMember(u"mapQuantityMin", o.mapQuantityMin);
    w.optionalMember(u"mapQuantityMax", o.mapQuantityMax);
    w.member(u"mapQuantityPercentage", o.mapQuantityPercentage);
    w.member(u"useMapRarity", o.useMapRarity);
    w.optionalMember(u"mapRarityMin", o.mapRarityMin);
    w.optionalMember(u"mapRarityMax", o.mapRarityMax);
    w.member(u"mapRarityPercentage", o.mapRarityPercentage);
    w.member(u"useMapPackSize", o.useMapPackSize);
    w.optionalMember(u"mapPackSizeMin", o.mapPackSizeMin);
    w.optionalMember(u"mapPackSizeMax", o.mapPackSizeMax);
    w.member(u"mapPackSizePercentage", o.mapPackSizePercentage);
    w.endObject();
}

QByteArray toJson(const SearchOptions &options)
{
    JsonWriter w;
    writeJson(w, options);
    return w.take();
}

SearchOptions SearchOptions::fromJson(const QJsonObject &o, const QString &path)
{
    SearchOptions s;
    s.offline = requireBool(o, u"offline", path);
    s.merchantOnly = requireBool(o, u"merchantOnly", path);
    s.listedTime = optionalString(o, u"listedTime", path);
    s.currency = optionalString(o, u"currency", path);
    s.useItemLevel = requireBool(o, u"useItemLevel", path);
    s.itemLevelMin = optionalInteger(o, u"itemLevelMin", path);
    s.itemLevelMax = optionalInteger(o, u"itemLevelMax", path);
    s.itemLevelPercentage = requireNumber(o, u"itemLevelPercentage", path);
    s.useQuality = requireBool(o, u"useQuality", path);
    s.qualityMin = optionalInteger(o, u"qualityMin", path);
    s.qualityMax = optionalInteger(o, u"qualityMax", path);
    s.qualityPercentage = requireNumber(o, u"qualityPercentage", path);
    s.useCorrupted = requireBool(o, u"useCorrupted", path);
    s.useSockets = requireBool(o, u"useSockets", path);
    s.useWhiteSockets = requireBool(o, u"useWhiteSockets", path);
    s.useMapTier = requireBool(o, u"useMapTier", path);
    s.mapTierMin = optionalInteger(o, u"mapTierMin", path);
    s.mapTierMax = optionalInteger(o, u"mapTierMax", path);
    s.useMapQuantity = requireBool(o, u"useMapQuantity", path);
    s.mapQuantityMin = optionalInteger(o, u"mapQuantityMin", path);
    s.mapQuantityMax = optionalInteger(o, u"mapQuantityMax", path);
    s.mapQuantityPercentage = requireNumber(o, u"mapQuantityPercentage", path);
    s.useMapRarity = requireBool(o, u"useMapRarity", path);
    s.mapRarityMin = optionalInteger(o, u"mapRarityMin", path);
    s.mapRarityMax = optionalInteger(o, u"mapRarityMax", path);
    s.mapRarityPercentage = requireNumber(o, u"mapRarityPercentage", path);
    s.useMapPackSize = requireBool(o, u"useMapPackSize", path);
    s.mapPackSizeMin = optionalInteger(o, u"mapPackSizeMin", path);
    s.mapPackSizeMax = optionalInteger(o, u"mapPackSizeMax", path);
    s.mapPackSizePercentage = requireNumber(o, u"mapPackSizePercentage", path);
    return s;
}

namespace {
struct ListedTimeRow
{
    ListedTimeOption option;
    const char16_t *label;
    const char16_t *api; // nullptr: no filter
};

constexpr ListedTimeRow listedTimeRows[] = {
    {ListedTimeOption::anyTime, u"Any Time", nullptr},
    {ListedTimeOption::day1, u"1 Day Ago", u"1day"},
    {ListedTimeOption::days3, u"3 Days Ago", u"3days"},
    {ListedTimeOption::week1, u"1 Week Ago", u"1week"},
    {ListedTimeOption::weeks2, u"2 Weeks Ago", u"2weeks"},
    {ListedTimeOption::month1, u"1 Month Ago", u"1month"},
    {ListedTimeOption::months2, u"2 Months Ago", u"2months"},
};

struct CurrencyRow
{
    CurrencyOption option;
    const char16_t *label;
    const char16_t *api;
};

constexpr CurrencyRow currencyRows[] = {
    {CurrencyOption::any, u"Any Currency", nullptr},
    {CurrencyOption::chaos, u"Chaos Orb", u"chaos"},
    {CurrencyOption::divine, u"Divine Orb", u"divine"},
    {CurrencyOption::both, u"Both Orbs", u"chaos_divine"},
};

template<typename Row, std::size_t N, typename Option> const Row &rowOf(const Row (&rows)[N], Option option)
{
    for (const Row &row : rows) {
        if (row.option == option)
            return row;
    }
    return rows[0]; // unreachable: every case has a row
}

template<typename Row, std::size_t N>
auto fromLabel(const Row (&rows)[N], QStringView raw) -> std::optional<decltype(rows[0].option)>
{
    for (const Row &row : rows) {
        if (raw == QStringView(row.label))
            return row.option;
    }
    return std::nullopt;
}

std::optional<QString> apiText(const char16_t *api)
{
    return api ? std::optional<QString>(QString::fromUtf16(api)) : std::nullopt;
}
} // namespace

QString rawValue(ListedTimeOption option)
{
    return QString::fromUtf16(rowOf(listedTimeRows, option).label);
}

QString rawValue(CurrencyOption option)
{
    return QString::fromUtf16(rowOf(currencyRows, option).label);
}

std::optional<QString> apiValue(ListedTimeOption option)
{
    return apiText(rowOf(listedTimeRows, option).api);
}

std::optional<QString> apiValue(CurrencyOption option)
{
    return apiText(rowOf(currencyRows, option).api);
}

const QList<ListedTimeOption> &allListedTimeOptions()
{
    static const QList<ListedTimeOption> all = [] {
        QList<ListedTimeOption> out;
        for (const ListedTimeRow &row : listedTimeRows)
            out.append(row.option);
        return out;
    }();
    return all;
}

const QList<CurrencyOption> &allCurrencyOptions()
{
    static const QList<CurrencyOption> all = [] {
        QList<CurrencyOption> out;
        for (const CurrencyRow &row : currencyRows)
            out.append(row.option);
        return out;
    }();
    return all;
}

std::optional<ListedTimeOption> listedTimeOptionFromRaw(QStringView raw)
{
    return fromLabel(listedTimeRows, raw);
}

std::optional<CurrencyOption> currencyOptionFromRaw(QStringView raw)
{
    return fromLabel(currencyRows, raw);
}
