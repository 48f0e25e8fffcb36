// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "cli/clicommon.h"
#include "cli/commands.h"
#include "cli/tradewait.h"
#include "platform/jsonwriter.h"
#include "trade/leaguerepository.h"
#include "trade/leagueselection.h"

using namespace Qt::StringLiterals;

int runLeagues(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Lists the leagues you can search in, from the trade service. The league a "
        u"new search uses when none is chosen is marked \"(default)\"."_s);
    Cli::addCommonOptions(parser); // --data-dir is accepted like everywhere, though no game data is needed
    parser.addOption(
        {u"json"_s, u"Print JSON: {\"leagues\": [{\"id\", \"isPopular\"}...], \"defaultLeagueId\"}."_s});
    if (const auto exit = Cli::parseArguments(parser, u"leagues"_s, arguments))
        return *exit;
    // Any positional argument is refused, and only the first is named in the message.
    if (!parser.positionalArguments().isEmpty()) {
        Cli::err() << u"tessivar-cli leagues: unexpected argument \"%1\"\n"_s.arg(
            parser.positionalArguments().constFirst());
        Cli::err().flush();
        return Cli::Usage;
    }

    // Without a league list there is nothing to print, so the command exits with 5.
    const std::optional<QList<LeagueOption>> leagues = Cli::awaitTrade(
        [](CancellationToken token) { return LeagueRepository::shared()->loadLeagues(token); });
    if (!leagues)
        return Cli::TradeServiceError;
    // The same default id marks the plain listing and fills "defaultLeagueId", so both formats
    // agree.
    const QString defaultId = LeagueSelectionPolicy::defaultLeagueId(*leagues);

    if (parser.isSet(u"json"_s)) {
        JsonWriter json;
        // Each league becomes {"id","isPopular"} in the order the repository returned them,
        // followed by the default id.
        json.beginObject().key(u"leagues").beginArray();
        for (const LeagueOption &league : *leagues)
            json.beginObject().member(u"id", league.id).member(u"isPopular", league.isPopular).endObject();
        json.endArray().member(u"defaultLeagueId", defaultId).endObject();
        Cli::out() << QString::fromUtf8(json.data()) << u'\n';
    } else {
        // Prints one id per line. When the list is empty, it says which league the policy falls
        // back to.
        for (const LeagueOption &league : *leagues)
            Cli::out() << league.id << (league.id == defaultId ? u"  (default)"_s : QString()) << u'\n';
        if (leagues->isEmpty())
            Cli::out() << u"No leagues listed; searches use %1.\n"_s.arg(defaultId);
    }
    Cli::out().flush();
    return Cli::Ok;
}
