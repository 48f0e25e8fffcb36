// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "trade/remoteleague.h"

#include "platform/jsonread.h"

using namespace Qt::StringLiterals;

QList<RemoteLeague> decodeRemoteLeagues(QByteArrayView json)
{
    // The top level must be an array. Paths start from an empty root, and JsonRead names them in
    // its errors.
    const QJsonArray array = JsonRead::toArray(JsonRead::parse(json), {});
    QList<RemoteLeague> leagues;
    leagues.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString path = JsonRead::indexPath({}, i);
        const QJsonObject o = JsonRead::toObject(array.at(i), path);
        RemoteLeague league;
        league.id = JsonRead::requireString(o, u"id", path);
        // A missing "event" stays nullopt, while "rules" must be present, though it may be empty.
        league.event = JsonRead::optionalBool(o, u"event", path);
        const QString rulesPath = JsonRead::childPath(path, u"rules");
        const QJsonArray rules = JsonRead::requireArray(o, u"rules", path);
        for (qsizetype r = 0; r < rules.size(); ++r) {
            const QString rulePath = JsonRead::indexPath(rulesPath, r);
            // Each rule must be an object with a string "id". One bad rule fails the whole decode
            // rather than being skipped.
            league.rules.append(
                {JsonRead::requireString(JsonRead::toObject(rules.at(r), rulePath), u"id", rulePath)});
        }
        leagues.append(std::move(league));
    }
    return leagues;
}
