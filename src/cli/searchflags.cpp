// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "cli/searchflags.h"

#include "cli/clicommon.h"
#include "trade/initialsearchoptions.h"

using namespace Qt::StringLiterals;

namespace Cli {

namespace {

// Options without an API value are left out. This list serves both the help text and the
// validation, so the accepted values are exactly the ones the help shows.
template<typename Option> QStringList apiValues(const QList<Option> &options)
{
    QStringList values;
    for (const Option option : options) {
        if (const std::optional<QString> value = apiValue(option))
            values.append(*value);
    }
    return values;
}

// The flag's value when it is one of the choices; false after printing the problem.
bool readChoice(const QCommandLineParser &parser, const QString &command, const QString &flag,
                const QStringList &choices, std::optional<QString> &value)
{
    // An unset flag is accepted and leaves value untouched.
    if (!parser.isSet(flag))
        return true;
    const QString given = parser.value(flag);
    // The match is exact and case-sensitive, and the message lists every accepted choice separated
    // by '|'.
    if (!choices.contains(given)) {
        err() << u"tessivar-cli %1: --%2 must be one of %3, not \"%4\"\n"_s.arg(command, flag,
                                                                                choices.join(u'|'), given);
        err().flush();
        return false;
    }
    value = given;
    return true;
}

} // namespace

QList<QCommandLineOption> searchFlagOptions()
{
    // offline and merchant-only are plain switches, while listed and currency each take one value
    // from a fixed list.
    return {
        {u"offline"_s, u"Include sellers who are offline."_s},
        {u"merchant-only"_s, u"Only listings that can be bought at once from a merchant."_s},
        {u"listed"_s,
         u"Only listings newer than AGE: %1."_s.arg(apiValues(allListedTimeOptions()).join(u'|')), u"AGE"_s},
        {u"currency"_s, u"Only prices in CURRENCY: %1."_s.arg(apiValues(allCurrencyOptions()).join(u'|')),
         u"CURRENCY"_s},
    };
}

std::optional<SearchFlags> readSearchFlags(const QCommandLineParser &parser, const QString &command)
{
    SearchFlags flags;
    flags.offline = parser.isSet(u"offline"_s);
    flags.merchantOnly = parser.isSet(u"merchant-only"_s);
    // The || short-circuits, so a bad --listed stops before --currency is checked and only the
    // first problem is printed.
    if (!readChoice(parser, command, u"listed"_s, apiValues(allListedTimeOptions()), flags.listedTime) ||
        !readChoice(parser, command, u"currency"_s, apiValues(allCurrencyOptions()), flags.currency))
        return std::nullopt;
    return flags;
}

SearchOptions firstSearchOptions(const ItemSetupUseCase::SetupResult &setup, const SearchFlags &flags)
{
    // Starts from the item's initial options, then sets all four fields from the flags, set or
    // not. An absent flag therefore puts false or an empty value in place of whatever the initial
    // options held.
    SearchOptions options = initialSearchOptions(setup);
    options.offline = flags.offline;
    options.merchantOnly = flags.merchantOnly;
    options.listedTime = flags.listedTime;
    options.currency = flags.currency;
    return options;
}

} // namespace Cli
