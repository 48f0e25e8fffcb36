// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/divinerate.h"

#include "platform/logging.h"
#include "trade/apierror.h"
#include "trade/poetraderepository.h"
#include "trade/pricesummary.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

struct DivineRate::State
{
    struct Known
    {
        // Nullopt stands for a question that failed or found no offer. Such an entry is kept only
        // for retryAfter instead of keptFor.
        std::optional<double> rate;
        // Set when the answer came back, not when the question went out.
        Clock::time_point askedAt;
    };

    std::shared_ptr<PoETradeAPIType> api;
    std::function<Clock::time_point()> now;
    QHash<QString, Known> known; // by league
    QSet<QString> asking;        // leagues whose question is in flight
};

DivineRate::DivineRate(std::shared_ptr<PoETradeAPIType> apiClient, std::function<Clock::time_point()> now)
    : m_state(std::make_shared<State>(State{std::move(apiClient), std::move(now), {}, {}}))
{}

BulkTradeQueryPayload DivineRate::query()
{
    BulkTradeQueryPayload payload;
    payload.query.status.option = u"online"_s;
    payload.query.have = {u"chaos"_s};
    payload.query.want = {tradeTag.toString()};
    return payload;
}

std::optional<double> DivineRate::fromExchange(const BulkTradeSearchResult &answer)
{
    ParsedItem divineOrb;
    divineOrb.name = u"Divine Orb"_s;
    // Summarised as an exchange source with no second argument, so it counts offers the way a bulk
    // item's summary does.
    const std::optional<PriceSummary> summary = PriceSummary::of(
        PoETradeRepository::bulkListings(answer, divineOrb), std::nullopt, PriceSummary::Source::Exchange);
    // Offers asking divine for a divine say nothing of its chaos value.
    if (!summary || summary->currency != u"chaos")
        return std::nullopt;
    return summary->typical;
}

QCoro::Task<std::optional<double>> DivineRate::chaosPerDivine(QString league, CancellationToken cancel)
{
    return ask(m_state, std::move(league), std::move(cancel));
}

QCoro::Task<std::optional<double>> DivineRate::ask(std::shared_ptr<State> state, QString league,
                                                   CancellationToken cancel)
{
    const auto known = state->known.constFind(league);
    // Without an entry, or while the entry is stale, this is what a caller gets if the league is
    // already being asked.
    const std::optional<double> knownRate = known != state->known.cend() ? known->rate : std::nullopt;
    if (known != state->known.cend()) {
        const auto age = state->now() - known->askedAt;
        // For example, a rate found 10 minutes ago is returned as it is (10 < 30). A failure 6
        // minutes ago is asked again (6 ≥ 5).
        if (age < (knownRate ? keptFor : retryAfter))
            co_return knownRate;
    }
    // While the exchange call is suspended below, another call for the same league stops here with
    // the earlier value instead of sending a second question.
    if (state->asking.contains(league))
        co_return knownRate;

    state->asking.insert(league);
    std::optional<double> rate;
    try {
        const BulkTradeSearchResult answer = co_await state->api->exchange(query(), league, cancel);
        rate = fromExchange(answer);
        if (!rate)
            qCWarning(lcNetwork, "No divine rate in %s: the exchange has no offer of one for chaos",
                      qUtf8Printable(league));
    } catch (const CancelledError &) {
        // Nothing is stored, so the earlier entry, if any, stays as it was.
        state->asking.remove(league); // asked again by the next price check
        throw;
    } catch (const std::exception &e) {
        // The summary goes without a rate; the price check itself has its listings already.
        qCWarning(lcNetwork, "No divine rate in %s: %s", qUtf8Printable(league), e.what());
    }
    // Failures are stored too, with nullopt and the current time, which starts the retryAfter
    // wait.
    state->asking.remove(league);
    state->known.insert(league, {rate, state->now()});
    co_return rate;
}
