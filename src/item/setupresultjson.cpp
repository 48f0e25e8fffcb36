// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "item/setupresultjson.h"

#include "parsing/parseditemjson.h"
#include "platform/jsonwriter.h"

#include <QStringList>

void writeJson(JsonWriter &w, const ItemSetupUseCase::SetupResult &result)
{
    w.beginObject();
    w.key(u"item");
    writeJson(w, result.item);
    w.member(u"useItemLevel", result.useItemLevel);
    w.optionalMember(u"itemLevelMin", result.itemLevelMin);
    w.optionalMember(u"itemLevelMax", result.itemLevelMax);
    w.member(u"useQuality", result.useQuality);
    w.optionalMember(u"qualityMin", result.qualityMin);
    w.optionalMember(u"qualityMax", result.qualityMax);
    w.member(u"useCorrupted", result.useCorrupted);
    w.member(u"useSockets", result.useSockets);
    w.member(u"useWhiteSockets", result.useWhiteSockets);
    w.member(u"useMapTier", result.useMapTier);
    w.optionalMember(u"mapTierMin", result.mapTierMin);
    w.optionalMember(u"mapTierMax", result.mapTierMax);
    QStringList ids(result.disabledModifierTradeIds.cbegin(), result.disabledModifierTradeIds.cend());
    ids.sort();
    w.member(u"disabledModifierTradeIds", ids);
    w.member(u"shouldAutoSearch", result.shouldAutoSearch);
    w.endObject();
}

QByteArray toJson(const ItemSetupUseCase::SetupResult &result)
{
    JsonWriter w;
    writeJson(w, result);
    return w.take();
}
