// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
// The rate-limit headers as the trade site sends them (and as a broken or hostile answer
// might), and the governor's decisions, each shown on a table with the time given.
#include "trade/ratelimitgovernor.h"
#include "trade/ratelimitheaders.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Headers = QList<QPair<QByteArray, QByteArray>>;

// "policy=P retry=R | Ip 8:10:60,15:60:120 / 1:10:0,1:60:0 | ..." for a compact table.
std::string describe(const RateLimitHeaders &h)
{
    // Writes each window as hits:period:restriction using the raw duration counts, joined with
    // commas.
    const auto windows = [](const QList<RateLimitHeaders::Window> &list) {
        QStringList out;
        for (const auto &w : list)
            out.append(u"%1:%2:%3"_s.arg(w.hits).arg(w.period.count()).arg(w.restriction.count()));
        return out.join(u',');
    };
    // An absent policy or Retry-After is shown as "-".
    QString text = u"policy="_s + h.policy.value_or(u"-"_s) + u" retry="_s +
                   (h.retryAfter ? QString::number(h.retryAfter->count()) : u"-"_s);
    // Rules appear in the order kept. Each shows its limits, then its state; an empty side is left
    // blank, as in "Ip 1:1:1 / ".
    for (const auto &rule : h.rules)
        text += u" | "_s + rule.name + u' ' + windows(rule.limits) + u" / "_s + windows(rule.state);
    return text.toStdString();
}

// Copies entry once per index, replaces every "#" with that index and joins the copies, e.g.
// ("R#", 3, ',') gives "R0,R1,R2".
QByteArray repeated(const QByteArray &entry, int times, char separator)
{
    QByteArrayList parts;
    for (int i = 0; i < times; ++i)
        parts.append(QByteArray(entry).replace("#", QByteArray::number(i)));
    return parts.join(separator);
}

struct HeaderCase
{
    const char *name;
    Headers headers;
    std::string expected;
};

// Lets googletest print the case name instead of a byte dump of the struct.
void PrintTo(const HeaderCase &c, std::ostream *os)
{
    *os << c.name;
}

class RateLimitHeaderParsing : public ::testing::TestWithParam<HeaderCase>
{
};

// Header names match in any letter case, and only the first of a repeated name is read. A policy
// with a space or control byte, or of 65 bytes, is dropped. A listed rule with no header of its
// own, one named twice, or one named like a path is dropped.
TEST_P(RateLimitHeaderParsing, ReadsWhatIsWellFormedAndStaysBounded)
{
    EXPECT_EQ(describe(RateLimitHeaders::parse(GetParam().headers)), GetParam().expected);
}

// In the malformed row, "8:10" (two parts), "a:b:c", "-1:10:60", the four-part entry, the empty
// entry and "1e3:1:1" are each skipped. " 5 : 2 : 1 " is kept with its spaces trimmed. Oversized
// numbers are clamped rather than rejected: hits to 1000000, period to 3600, restriction and
// Retry-After to 86400.
const HeaderCase headerCases[] = {
    {"searchAnswer",
     {{"X-Rate-Limit-Policy", "trade-search-request-limit"},
      {"X-Rate-Limit-Rules", "Ip"},
      {"X-Rate-Limit-Ip", "8:10:60,15:60:120,60:300:1800"},
      {"X-Rate-Limit-Ip-State", "1:10:0,1:60:0,1:300:0"}},
     "policy=trade-search-request-limit retry=- | Ip 8:10:60,15:60:120,60:300:1800 / 1:10:0,1:60:0,1:300:0"},
    {"twoRulesNamesInAnyCase",
     {{"x-rate-limit-policy", "trade-fetch-request-limit"},
      {"x-rate-limit-rules", "Account, Ip"},
      {"x-rate-limit-account", "3:5:60"},
      {"X-RATE-LIMIT-ACCOUNT-STATE", "1:5:0"},
      {"x-rate-limit-ip", "12:4:10"},
      {"x-rate-limit-ip-state", "2:4:0"}},
     "policy=trade-fetch-request-limit retry=- | Account 3:5:60 / 1:5:0 | Ip 12:4:10 / 2:4:0"},
    {"refusedWithRetryAfter",
     {{"Retry-After", " 60 "},
      {"X-Rate-Limit-Rules", "Ip"},
      {"X-Rate-Limit-Ip", "8:10:60"},
      {"X-Rate-Limit-Ip-State", "9:10:60"}},
     "policy=- retry=60 | Ip 8:10:60 / 9:10:60"},
    {"malformedEntriesAreLeftOut",
     {{"X-Rate-Limit-Rules", "Ip"},
      {"X-Rate-Limit-Ip", "8:10,a:b:c,-1:10:60,8:10:60:5,,8:10:60, 5 : 2 : 1 ,1e3:1:1"},
      {"X-Rate-Limit-Ip-State", "::,0:10:0"}},
     "policy=- retry=- | Ip 8:10:60,5:2:1 / 0:10:0"},
    {"hugeNumbersAreCutToTheLimits",
     {{"X-Rate-Limit-Rules", "Ip"},
      {"X-Rate-Limit-Ip", "99999999999999999999999999:99999999999999999999:18446744073709551617"},
      {"Retry-After", "99999999999999999999999999999"}},
     "policy=- retry=86400 | Ip 1000000:3600:86400 / "},
    {"retryAfterAsADateOrNegativeIsIgnored",
     {{"Retry-After", "Wed, 21 Oct 2015 07:28:00 GMT"}},
     "policy=- retry=-"},
    {"negativeRetryAfter", {{"Retry-After", "-3"}}, "policy=- retry=-"},
    {"firstValueOfANameCounts", {{"Retry-After", "4"}, {"retry-after", "90"}}, "policy=- retry=4"},
    {"policyThatIsNotAPlainWord",
     {{"X-Rate-Limit-Policy", "trade search\x01"},
      {"X-Rate-Limit-Rules", "Ip"},
      {"X-Rate-Limit-Ip", "1:1:1"}},
     "policy=- retry=- | Ip 1:1:1 / "},
    {"policyTooLong", {{"X-Rate-Limit-Policy", QByteArray(65, 'p')}}, "policy=- retry=-"},
    {"ruleWithoutItsHeadersIsLeftOut",
     {{"X-Rate-Limit-Rules", "Account,Ip,Ip,../etc"}, {"X-Rate-Limit-Ip", "1:1:1"}},
     "policy=- retry=- | Ip 1:1:1 / "},
    {"hundredsOfRulesKeepTheFirstEight",
     [] {
         // Three hundred rules, each with its own header, still keep only R0 to R7. Fifty windows
         // likewise keep the first eight. In the next row, one 600-digit entry empties the whole
         // limits value while the state value is still read.
         Headers h{{"X-Rate-Limit-Rules", repeated("R#", 300, ',')}};
         for (int i = 0; i < 300; ++i)
             h.append({"X-Rate-Limit-R" + QByteArray::number(i), "1:1:1"});
         return h;
     }(),
     "policy=- retry=- | R0 1:1:1 /  | R1 1:1:1 /  | R2 1:1:1 /  | R3 1:1:1 /  | R4 1:1:1 /  | R5 1:1:1 /  | "
     "R6 1:1:1 /  | R7 1:1:1 / "},
    {"manyWindowsKeepTheFirstEight",
     {{"X-Rate-Limit-Rules", "Ip"}, {"X-Rate-Limit-Ip", repeated("#:1:1", 50, ',')}},
     "policy=- retry=- | Ip 0:1:1,1:1:1,2:1:1,3:1:1,4:1:1,5:1:1,6:1:1,7:1:1 / "},
    {"overlongValueIsLeftOut",
     {{"X-Rate-Limit-Rules", "Ip"},
      {"X-Rate-Limit-Ip", "1:1:1," + QByteArray(600, '9') + ":1:1"},
      {"X-Rate-Limit-Ip-State", "1:1:0"}},
     "policy=- retry=- | Ip  / 1:1:0"},
    {"nothingAtAll", {}, "policy=- retry=-"},
};

INSTANTIATE_TEST_SUITE_P(RateLimitHeaders, RateLimitHeaderParsing, ::testing::ValuesIn(headerCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A state window's third number is an active restriction, and 0 means none is active, so "3:10:0"
// asks for no wait. In the last call the candidates are 2 s, 30 s and 60 s, and the result is 60
// s.
TEST(RateLimitHeaders, TheWaitAskedIsTheLongerOfRetryAfterAndAnActiveRestriction)
{
    const auto asked = [](Headers h) { return RateLimitHeaders::parse(h).waitAsked(); };
    EXPECT_EQ(asked({}), std::nullopt);
    EXPECT_EQ(asked({{"X-Rate-Limit-Rules", "Ip"}, {"X-Rate-Limit-Ip-State", "3:10:0"}}), std::nullopt);
    EXPECT_EQ(asked({{"Retry-After", "2"}}), 2s);
    EXPECT_EQ(asked({{"Retry-After", "2"},
                     {"X-Rate-Limit-Rules", "Account,Ip"},
                     {"X-Rate-Limit-Account-State", "1:10:0,4:60:30"},
                     {"X-Rate-Limit-Ip-State", "9:10:60"}}),
              60s);
}

// --- the governor ---------------------------------------------------------------------

using TimePoint = RateLimitGovernor::TimePoint;

// Steps form a scripted timeline in milliseconds after the test's start. Answer steps carry no
// kind, because they go to the oldest request still in flight.
struct Step
{
    enum Op
    {
        Send,     // a request of the kind goes out
        Answer,   // the oldest request in flight gets its answer, with these headers
        Restrict, // the kind's policy is restricted until atMs + forMs
        Decide    // the decision for the kind: wait forMs (refused when refused)
    } op;
    qint64 atMs;
    QString kind;
    Headers headers = {};
    qint64 forMs = 0;
    bool refused = false;
};

Step send(const QString &kind, qint64 at)
{
    return {Step::Send, at, kind};
}
// Builds headers for the single rule Ip. A null policy leaves the policy header out entirely.
Step answer(qint64 at, const char *policy, const QByteArray &limits, const QByteArray &state)
{
    Headers h{{"X-Rate-Limit-Rules", "Ip"}, {"X-Rate-Limit-Ip", limits}, {"X-Rate-Limit-Ip-State", state}};
    if (policy)
        h.prepend({"X-Rate-Limit-Policy", policy});
    return {Step::Answer, at, {}, h};
}
// An answer with no rate-limit headers at all.
Step bareAnswer(qint64 at)
{
    return {Step::Answer, at, {}};
}
Step restrict(const QString &kind, qint64 at, qint64 forMs)
{
    return {Step::Restrict, at, kind, {}, forMs};
}
Step expectWait(const QString &kind, qint64 at, qint64 waitMs)
{
    return {Step::Decide, at, kind, {}, waitMs, false};
}
// For a refusal, forMs is the time still left, not a wait.
Step expectRefused(const QString &kind, qint64 at, qint64 leftMs)
{
    return {Step::Decide, at, kind, {}, leftMs, true};
}

struct GovernorCase
{
    const char *name;
    QList<Step> steps;
};

void PrintTo(const GovernorCase &c, std::ostream *os)
{
    *os << c.name;
}

class RateLimitGovernorDecisions : public ::testing::TestWithParam<GovernorCase>
{
};

TEST_P(RateLimitGovernorDecisions, WaitOnlyAsLongAsTheRulesNeed)
{
    // An arbitrary start, so no decision leans on the clock's zero.
    const TimePoint start = TimePoint(1000h);
    const auto at = [start](qint64 ms) { return start + std::chrono::milliseconds(ms); };
    RateLimitGovernor governor;
    // Request ids are kept in send order, and each Answer takes the front one, so answers are
    // matched to sends first-in, first-out.
    QList<quint64> inFlight;
    int stepNumber = 0;
    for (const Step &step : GetParam().steps) {
        ++stepNumber;
        switch (step.op) {
        case Step::Send:
            inFlight.append(governor.sent(step.kind, at(step.atMs)));
            break;
        case Step::Answer:
            // Stops the case if the script answers more requests than it has sent.
            ASSERT_FALSE(inFlight.isEmpty()) << "step " << stepNumber;
            governor.answered(inFlight.takeFirst(), at(step.atMs), RateLimitHeaders::parse(step.headers));
            break;
        case Step::Restrict:
            // restrict() takes an absolute end time, so the step's start and duration are added
            // here.
            governor.restrict(step.kind, at(step.atMs + step.forMs));
            break;
        case Step::Decide: {
            const RateLimitGovernor::Decision decision = governor.decide(step.kind, at(step.atMs));
            EXPECT_EQ(decision.wait.count(), step.forMs) << "step " << stepNumber;
            // From the long-restriction case: at 50'009, with 10'001 ms left, the request is
            // refused; at 50'010, with 10'000 ms left, it becomes a wait. So a refusal needs more
            // than ten seconds left.
            EXPECT_EQ(decision.refused, step.refused) << "step " << stepNumber;
            break;
        }
        }
    }
}

// The margin is added to waits that come from a full window, not to waits for an active
// restriction. For example, the short-restriction case waits exactly until 5010.
constexpr qint64 margin = RateLimitGovernor::safetyMargin.count();

// A hit counts from the answer's time, not the send. With 2 per 4 s, the oldest hit at 10 leaves
// at 4010, plus the margin. A request still in flight counts as a hit now. State hits beyond the
// governor's own requests count from their announcement. With a bare answer, the old limits stay
// (3 per 4 s), and hits at 10, 30 and 50 fill the window at 60. Limits with 0 hits or a 0 period
// are ignored.
const GovernorCase governorCases[] = {
    {"theFirstRequestOfAKindGoesAtOnce", {expectWait(u"search"_s, 0, 0)}},
    {"underTheLimitSendsAtOnce",
     {send(u"search"_s, 0), answer(10, "p", "2:4:60", "1:4:0"), expectWait(u"search"_s, 20, 0)}},
    {"atTheLimitWaitsUntilTheOldestHitLeavesTheWindow",
     {send(u"search"_s, 0), answer(10, "p", "2:4:60", "1:4:0"), send(u"search"_s, 20),
      answer(30, "p", "2:4:60", "2:4:0"), expectWait(u"search"_s, 40, 10 + 4000 + margin - 40),
      expectWait(u"search"_s, 4010 + margin, 0)}},
    {"aRequestInFlightCountsAsSentNow",
     {send(u"search"_s, 0), answer(10, "p", "2:4:60", "1:4:0"), send(u"search"_s, 20),
      expectWait(u"search"_s, 25, 10 + 4000 + margin - 25)}},
    {"hitsTheSiteCountedElsewhereCountFromTheAnnouncement",
     {send(u"search"_s, 0), answer(10, "p", "2:4:60", "2:4:0"),
      expectWait(u"search"_s, 100, 4010 + margin - 100)}},
    {"ownRequestsThatLeftTheWindowAreNotTheCountedOnes",
     {send(u"search"_s, 0), answer(10, "p", "2:10:60", "1:10:0"), send(u"search"_s, 20'000),
      answer(20'010, "p", "2:10:60", "1:10:0"), expectWait(u"search"_s, 20'020, 0)}},
    {"aLongWindowIsWaitedOutNotRefused",
     {send(u"search"_s, 0), answer(10, "p", "3:4:60,4:60:120", "1:4:0,4:60:0"),
      expectWait(u"search"_s, 20, 60'010 + margin - 20)}},
    {"aShortActiveRestrictionIsWaitedOut",
     {send(u"search"_s, 0), answer(10, "p", "2:4:5", "3:4:5"), expectWait(u"search"_s, 20, 5010 - 20)}},
    {"aLongActiveRestrictionRefusesWithTheTimeLeft",
     {send(u"search"_s, 0), answer(10, "p", "2:4:60", "3:4:60"), expectRefused(u"search"_s, 20, 59'990),
      expectRefused(u"search"_s, 50'009, 10'001), expectWait(u"search"_s, 50'010, 10'000),
      expectWait(u"search"_s, 60'010, 0)}},
    {"retryAfterRestrictsAKindWhoseAnswersNameNoPolicy",
     {send(u"search"_s, 0), bareAnswer(10), restrict(u"search"_s, 10, 60'000),
      expectRefused(u"search"_s, 1000, 59'010), expectWait(u"fetch"_s, 1000, 0)}},
    {"anotherPolicyIsNotHeldUp",
     {send(u"search"_s, 0), answer(10, "search-limit", "1:4:60", "1:4:0"), send(u"fetch"_s, 20),
      answer(30, "fetch-limit", "5:4:60", "1:4:0"), expectWait(u"search"_s, 40, 4010 + margin - 40),
      expectWait(u"fetch"_s, 40, 0)}},
    {"kindsUnderOnePolicyShareItsLimits",
     {send(u"search"_s, 0), answer(10, "shared", "2:4:60", "1:4:0"), send(u"fetch"_s, 20),
      answer(30, "shared", "2:4:60", "2:4:0"), expectWait(u"search"_s, 40, 4010 + margin - 40)}},
    {"anAnswerWithoutHeadersKeepsTheLimitsAndCountsItsRequest",
     {send(u"search"_s, 0), answer(10, "p", "3:4:60", "1:4:0"), send(u"search"_s, 20), bareAnswer(30),
      expectWait(u"search"_s, 40, 0), send(u"search"_s, 40), bareAnswer(50),
      expectWait(u"search"_s, 60, 10 + 4000 + margin - 60)}},
    {"meaninglessRulesAreIgnored",
     {send(u"search"_s, 0), answer(10, "p", "0:4:60,5:0:60", "3:4:0,9:0:0"), expectWait(u"search"_s, 20, 0)}},
};

INSTANTIATE_TEST_SUITE_P(RateLimitGovernor, RateLimitGovernorDecisions, ::testing::ValuesIn(governorCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Every answer names a new policy. The limit of 1000000 per hour is never reached and no state
// header is sent, so the decision stays the default: no wait and not refused.
TEST(RateLimitGovernor, RemembersABoundedNumberOfRequestsAndPolicies)
{
    RateLimitGovernor governor;
    const TimePoint start = TimePoint(1000h);
    // A service that names a new policy in every answer, and a flood of requests.
    for (int i = 0; i < 5000; ++i) {
        const auto at = start + std::chrono::milliseconds(i);
        const quint64 request = governor.sent(u"search"_s, at);
        governor.answered(request, at,
                          RateLimitHeaders::parse({{"X-Rate-Limit-Policy", "p" + QByteArray::number(i)},
                                                   {"X-Rate-Limit-Rules", "Ip"},
                                                   {"X-Rate-Limit-Ip", "1000000:3600:60"}}));
    }
    // The policy of a kind follows its most recent answer.
    EXPECT_EQ(governor.policyOf(u"search"_s), u"p4999");
    // Still answers, and what it keeps is capped (the decision stays cheap).
    EXPECT_EQ(governor.decide(u"search"_s, start + 6000ms), RateLimitGovernor::Decision{});
    // Memory stays capped even after 5000 requests, and at most two policies are kept.
    EXPECT_LE(governor.rememberedRequests(), RateLimitGovernor::maxRememberedRequests);
    EXPECT_LE(governor.rememberedPolicies(), 2);
}

} // namespace
