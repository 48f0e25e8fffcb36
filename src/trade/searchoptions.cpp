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
// Pasting #name after u"" makes the key the field's own name: u"" "itemLevelPercentage" becomes
// u"itemLevelPercentage". FLAG and SHARE are always written; BOUND, DECIMAL and KEPT go through
// optionalMember.
#define WRITE_VALUE(name, Name) w.member(u"" #name, o.name);
#define WRITE_BOUND(name, Name) w.optionalMember(u"" #name, o.name);
    TESSIVAR_SEARCH_FILTERS(WRITE_VALUE, WRITE_BOUND, WRITE_BOUND, WRITE_VALUE, WRITE_BOUND)
#undef WRITE_VALUE
#undef WRITE_BOUND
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
// KEPT reuses READ_BOUND, so the map maximums are read as optional integers, just like the
// minimums. FLAG and SHARE keys are required, so stored options that lack any percentage fail to
// decode.
#define READ_FLAG(name, Name) s.name = requireBool(o, u"" #name, path);
#define READ_BOUND(name, Name) s.name = optionalInteger(o, u"" #name, path);
#define READ_DECIMAL(name, Name) s.name = optionalNumber(o, u"" #name, path);
#define READ_SHARE(name, Name) s.name = requireNumber(o, u"" #name, path);
    TESSIVAR_SEARCH_FILTERS(READ_FLAG, READ_BOUND, READ_DECIMAL, READ_SHARE, READ_BOUND)
#undef READ_FLAG
#undef READ_BOUND
#undef READ_DECIMAL
#undef READ_SHARE
    return s;
}

namespace {
// One row per enum case: the label the picker shows, which is also the raw value, and the text
// sent to the service. The order of the rows is the picker order.
struct ListedTimeRow
{
    ListedTimeOption option;
    const char16_t *label;
    const char16_t *api; // nullptr: no filter
};

// The nullptr for anyTime makes apiValue return nullopt, so no listing-age filter is sent.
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

// Linear scan by option. The table holds only a handful of rows, so the cost is trivial.
template<typename Row, std::size_t N, typename Option> const Row &rowOf(const Row (&rows)[N], Option option)
{
    for (const Row &row : rows) {
        if (row.option == option)
            return row;
    }
    // If an enum case had no row, it would quietly map to the first, "any" row.
    return rows[0]; // unreachable: every case has a row
}

// The return type is taken from the table's option field, so one template serves both enums.
template<typename Row, std::size_t N>
auto fromLabel(const Row (&rows)[N], QStringView raw) -> std::optional<decltype(rows[0].option)>
{
    for (const Row &row : rows) {
        if (raw == QStringView(row.label))
            return row.option;
    }
    return std::nullopt;
}

// Maps a null api pointer to nullopt; otherwise copies the text into a QString.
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
    // Built once on the first call, with thread-safe static initialisation, by walking the table,
    // so it always matches the rows in order.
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

// "1 Week Ago" gives week1, while "1 week ago" gives nullopt.
std::optional<ListedTimeOption> listedTimeOptionFromRaw(QStringView raw)
{
    return fromLabel(listedTimeRows, raw);
}

std::optional<CurrencyOption> currencyOptionFromRaw(QStringView raw)
{
    return fromLabel(currencyRows, raw);
}
