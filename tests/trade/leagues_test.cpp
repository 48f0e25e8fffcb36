// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "runtask.h"
#include "trade/apierror.h"
#include "trade/leaguerepository.h"
#include "trade/leagueselection.h"
#include "trade/mockleaguerepository.h"
#include "trade/poetradeapi.h"
#include "tradeclienttest.h"
#include "tradetesthelpers.h"

#include <QJsonDocument>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Builds a RemoteLeague whose rules carry only an id. For example, league("B", {"NoParties"}) has
// one rule with id "NoParties" and no event flag.
RemoteLeague league(const QString &id, QStringList rules = {}, std::optional<bool> event = std::nullopt)
{
    RemoteLeague l{id, event, {}};
    for (const QString &rule : rules)
        l.rules.append({rule});
    return l;
}

QStringList ids(const QList<LeagueOption> &options)
{
    QStringList out;
    for (const LeagueOption &o : options)
        out.append(o.id);
    return out;
}

// Each option gets true as its second field. The normalize test below expects the same flag on
// every league it keeps.
QList<LeagueOption> options(const QStringList &ids)
{
    QList<LeagueOption> out;
    for (const QString &id : ids)
        out.append({id, true});
    return out;
}

// Expected survivors are A, C, E and G. "Hardcore" is dropped by name, B by NoParties, D and F by
// HardMode without a true event flag, and the non-Latin name as well. E stays because HardMode
// with event true is kept, and G because Ruthless alone is not filtered. The default among A, C, E
// and G is C. An empty input gives an empty list.
TEST(LeagueRepository, NormalizeDropsSoloAndHardcoreButKeepsHardcoreEventsInOrder)
{
    const QList<LeagueOption> normalized = LeagueRepository::normalize({
        league(u"A"_s),
        league(u"Hardcore"_s),
        league(u"B"_s, {u"NoParties"_s}),
        league(u"C"_s),
        league(u"D"_s, {u"HardMode"_s}),
        league(u"E"_s, {u"HardMode"_s}, true),
        league(u"F"_s, {u"HardMode"_s}, false),
        league(u"專家模式"_s),
        league(u"G"_s, {u"Ruthless"_s}),
    });
    EXPECT_EQ(ids(normalized), QStringList({u"A"_s, u"C"_s, u"E"_s, u"G"_s}));
    EXPECT_TRUE(
        std::all_of(normalized.cbegin(), normalized.cend(), [](const auto &o) { return o.isPopular; }));
    EXPECT_EQ(LeagueSelectionPolicy::defaultLeagueId(normalized), u"C");
    EXPECT_TRUE(LeagueRepository::normalize({}).isEmpty());
}

// The good input carries an extra "realm" key and a rule "name", and both are ignored. Each broken
// input must fail with a description naming where the fault is: a missing rules array at "[0]", a
// rule without an id at "[1].rules[0]", a missing id at "[0]", an object instead of a list at "the
// top level", and a string event at "[0].event".
TEST(RemoteLeague, DecodesTheLeagueListStrictly)
{
    const QList<RemoteLeague> leagues = decodeRemoteLeagues(
        R"([{"id":"Mirage","realm":"pc","rules":[]},{"id":"Race","event":true,"rules":[{"id":"HardMode","name":"Hardcore"}]}])");
    EXPECT_EQ(leagues, QList<RemoteLeague>({league(u"Mirage"_s), league(u"Race"_s, {u"HardMode"_s}, true)}));

    const struct
    {
        const char *json;
        const char *path;
    } broken[] = {
        {R"([{"id":"Mirage"}])", "[0]"},
        {R"([{"id":"Mirage","rules":[]},{"id":"B","rules":[{"name":"Solo"}]}])", "[1].rules[0]"},
        {R"([{"rules":[]}])", "[0]"},
        {R"({"id":"Mirage","rules":[]})", "the top level"},
        {R"([{"id":"Mirage","rules":[],"event":"yes"}])", "[0].event"},
    };
    // Any input that decodes without throwing counts as a failure. A DecodingError must mention
    // the expected location.
    for (const auto &c : broken) {
        try {
            decodeRemoteLeagues(c.json);
            ADD_FAILURE() << "decoded " << c.json;
        } catch (const DecodingError &e) {
            EXPECT_TRUE(e.description().contains(QLatin1StringView(c.path))) << e.description().toStdString();
        }
    }
}

// A private id must end exactly in "(PL" followed by digits and ")". A trailing space, a character
// after it, missing digits or a lower-case "pl" all fail, while "(PL7)" on its own passes.
// "Ruthless" counts anywhere in the id but only with that capitalisation.
TEST(LeagueIdentifier, TellsPrivateAndRuthlessLeagues)
{
    const struct
    {
        QString id;
        bool isPrivate;
    } cases[] = {
        {u"My League (PL12345)"_s, true},
        {u"My League (PL12345) "_s, false},
        {u"My League (PL12345)x"_s, false},
        {u"My League (PL)"_s, false},
        {u"Ruthless Mirage"_s, true},
        {u"SSF Ruthless"_s, true},
        {u"ruthless mirage"_s, false},
        {u"Mirage"_s, false},
        {u"(PL7)"_s, true},
        {u"My League (pl12345)"_s, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LeagueIdentifier::isPrivate(c.id), c.isPrivate) << c.id.toStdString();
}

// With no leagues the default is "Standard", and in a list starting with Standard the default is
// Mirage. A selected id is kept when it is listed or private; otherwise it falls back to the
// default, which is Mirage here and Standard with an empty list. customLeagueId returns the id
// only when it is not in the list.
TEST(LeagueSelectionPolicy, ChoosesTheLeagueToSearchIn)
{
    EXPECT_EQ(LeagueSelectionPolicy::defaultLeagueId({}), u"Standard");
    EXPECT_EQ(LeagueSelectionPolicy::defaultLeagueId(options({u"Mirage"_s})), u"Mirage");
    EXPECT_EQ(LeagueSelectionPolicy::defaultLeagueId(options({u"Standard"_s, u"Mirage"_s, u"X"_s})),
              u"Mirage");

    const QList<LeagueOption> listed = options({u"Standard"_s, u"Mirage"_s});
    EXPECT_EQ(LeagueSelectionPolicy::resolvedSelectedLeagueId(u"Standard"_s, listed), u"Standard");
    EXPECT_EQ(LeagueSelectionPolicy::resolvedSelectedLeagueId(u"My League (PL12345)"_s, listed),
              u"My League (PL12345)");
    EXPECT_EQ(LeagueSelectionPolicy::resolvedSelectedLeagueId(u"Old League"_s, listed), u"Mirage");
    EXPECT_EQ(LeagueSelectionPolicy::resolvedSelectedLeagueId(u"Old League"_s, {}), u"Standard");

    EXPECT_EQ(LeagueSelectionPolicy::customLeagueId(u"My League (PL12345)"_s, listed),
              u"My League (PL12345)");
    EXPECT_EQ(LeagueSelectionPolicy::customLeagueId(u"Mirage"_s, listed), std::nullopt);
    EXPECT_EQ(LeagueSelectionPolicy::customLeagueId(u"Old League"_s, listed), u"Old League");
}

class LeagueRepositoryTest : public TradeClientTest
{
};

TEST_F(LeagueRepositoryTest, LoadsAndFiltersTheServicesLeagues)
{
    LeagueRepository repository(std::make_shared<PoETradeAPI>(&network(), fastRetries));
    const auto outcome = runTask(repository.loadLeagues({}));
    ASSERT_TRUE(outcome.value.has_value()) << outcome.errorText().toStdString();
    EXPECT_EQ(ids(*outcome.value),
              QStringList({u"Standard"_s, u"Mirage"_s, u"Ruthless Mirage"_s, u"Gauntlet Race (E042)"_s}));
}

// One repository handles both scripts, so the first failure does not affect the second call. A
// league without rules surfaces as the client's DecodingError. Four rate limits exceed the three
// retries, and the rateLimited APIError passes through unchanged.
TEST_F(LeagueRepositoryTest, PassesTheClientsErrorsOn)
{
    service().setScript(QJsonDocument::fromJson(R"({"leagues": {"list": [{"id": "Mirage"}]}})").object());
    LeagueRepository repository(std::make_shared<PoETradeAPI>(&network(), fastRetries));
    EXPECT_TRUE(runTask(repository.loadLeagues({})).errorAs<DecodingError>().has_value());

    service().setScript(QJsonDocument::fromJson(R"({"leagues": {"rateLimited": 4}})").object());
    const auto limited = runTask(repository.loadLeagues({})).errorAs<APIError>();
    ASSERT_TRUE(limited.has_value());
    EXPECT_EQ(limited->kind(), APIError::Kind::rateLimited);
}

// The mock answers after about 500 ms; 450 leaves room for timer slack. A failing mock rethrows
// its error, whose description becomes the error text. Cancelling at 50 ms, well before the
// answer, ends the call with CancelledError.
TEST(MockLeagueRepository, AnswersAfterHalfASecondUnlessCancelled)
{
    MockLeagueRepository leagues(options({u"Mirage"_s}));
    auto outcome = runTask(leagues.loadLeagues({}));
    ASSERT_TRUE(outcome.value.has_value());
    EXPECT_EQ(ids(*outcome.value), QStringList{u"Mirage"_s});
    EXPECT_GE(outcome.elapsedMs, 450);

    MockLeagueRepository failing(
        std::make_exception_ptr(APIError::httpError(503, u"Down for maintenance"_s)));
    EXPECT_EQ(runTask(failing.loadLeagues({})).errorText(), u"Down for maintenance");

    CancellationToken token;
    QTimer::singleShot(50, [&] { token.cancel(); });
    EXPECT_TRUE(runTask(leagues.loadLeagues(token)).errorAs<CancelledError>().has_value());
}

} // namespace
