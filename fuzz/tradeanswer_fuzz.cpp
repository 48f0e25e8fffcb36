// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// An answer of the trade service: its body through every decoder (search, fetch, exchange,
// leagues), each answer that decodes read back from its own JSON; and the same bytes as
// "Name: value" header lines through the rate-limit header parser.
#include "fuzzsupport.h"
#include "fuzztargets.h"

#include "platform/error.h"
#include "trade/bulktradesearchresult.h"
#include "trade/ratelimitheaders.h"
#include "trade/remoteleague.h"
#include "trade/tradefetchresult.h"
#include "trade/tradesearchresult.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
template<typename T> void decodeAndReadBack(const char *what, QByteArrayView body)
{
    std::optional<T> answer;
    try {
        answer = T::decode(body);
    } catch (const DecodingError &) {
        return;
    }
    const auto encode = [](const T &v) { return toJson(v); };
    const auto decode = [](const QByteArray &json) { return T::decode(json); };
    FuzzSupport::checkRoundTrip(what, *answer, encode, decode);
}

void readHeaders(QByteArrayView bytes)
{
    QList<QPair<QByteArray, QByteArray>> headers;
    for (const QByteArrayView line : QByteArray::fromRawData(bytes.data(), bytes.size()).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            headers.append({line.first(colon).toByteArray(), line.sliced(colon + 1).trimmed().toByteArray()});
    }
    const RateLimitHeaders parsed = RateLimitHeaders::parse(headers);
    // The parse promises these bounds whatever the answer says.
    if (parsed.rules.size() > RateLimitHeaders::maxRules)
        std::abort();
    for (const RateLimitHeaders::Rule &rule : parsed.rules) {
        if (rule.limits.size() > RateLimitHeaders::maxWindowsPerRule ||
            rule.state.size() > RateLimitHeaders::maxWindowsPerRule)
            std::abort();
        for (const auto &windows : {rule.limits, rule.state}) {
            for (const RateLimitHeaders::Window &w : windows) {
                if (w.hits < 0 || w.hits > RateLimitHeaders::maxHits || w.period.count() < 0 ||
                    w.period > RateLimitHeaders::maxPeriod || w.restriction.count() < 0 ||
                    w.restriction > RateLimitHeaders::maxRestriction)
                    std::abort();
            }
        }
    }
    if (const auto wait = parsed.waitAsked();
        wait && (wait->count() < 0 || *wait > RateLimitHeaders::maxRestriction))
        std::abort();
}
} // namespace

int FuzzTargets::tradeAnswer(const uint8_t *data, size_t size)
{
    const QByteArrayView body(reinterpret_cast<const char *>(data), qsizetype(size));
    decodeAndReadBack<TradeSearchResult>("a search answer", body);
    decodeAndReadBack<TradeFetchResult>("a fetch answer", body);
    decodeAndReadBack<BulkTradeSearchResult>("an exchange answer", body);
    try {
        const QList<RemoteLeague> leagues = decodeRemoteLeagues(body);
        (void)leagues;
    } catch (const DecodingError &) {
    }
    readHeaders(body);
    return 0;
}
